#pragma once
#include <cmath>

#include "bosses/BossTestSupport.h"
#include "bosses/XBossMudCrab.h"
#include "bosses/XMudCrabAntenna.h"
#include "bosses/XMudCrabBubble.h"
#include "bosses/XMudCrabClaw.h"
#include "bosses/XMudCrabLeg.h"
#include "framework/JTools.h"
#include "game/XRangManager.h"

namespace boss_test {
// An angle as the crab's rig reads it: in [-180, 180).
inline float Signed(float rot) { return JTools::NormalizeF(rot, -180.0f, 180.0f); }

// A mud crab on a started Game scene whose stage has no boss of its own, driven by hand.
class MudCrabTest : public ::testing::Test {
protected:
    MudCrabTest() : game(play.Game()), crab(&game) { crab.Create(); }
    ~MudCrabTest() override { crab.Destroy(); }

    // Runs until the attack state is that one (entered in the last frame); the frames, or -1.
    int RunTo(int attackState, int maxFrames = 60 * 120) {
        return RunUntil(
            crab, [&] { return crab.AttackState() == attackState; }, maxFrames);
    }
    // The attack begun, then IDLE entered for the n-th time: the crab stands where row n puts it.
    void EnterRow(int n) {
        StartAttack(crab);
        crab.SetAttackStateCount(XBossMudCrab::IDLE, n - 1);
        crab.SetAttackState(XBossMudCrab::IDLE);
    }
    // The boomerangs' power: status levels 0 to 4 give 3 to 7.
    void SetPowerLevel(int level) { XGlobal::m_statusRang[static_cast<size_t>(XGlobal::RANGSTATUS::POWER)] = level; }

    PlayFixture play;
    XGameManager& game;
    XBossMudCrab crab;
};
}  // namespace boss_test
