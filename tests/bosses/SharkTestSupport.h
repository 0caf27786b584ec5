#pragma once
#include <vector>

#include "bosses/BossTestSupport.h"
#include "bosses/XBossShark.h"
#include "bosses/XEffectLaserCharge.h"
#include "bosses/XEffectLaserFlash.h"
#include "game/XBullet.h"
#include "game/XBulletManager.h"
#include "game/XBulletSmall.h"

namespace boss_test {
// A shark on a started Game scene whose stage has no boss of its own, driven by hand.
class SharkTest : public ::testing::Test {
protected:
    SharkTest() : game(play.Game()), shark(&game) { shark.Create(); }
    ~SharkTest() override { shark.Destroy(); }

    // Runs until the attack state is that one (entered in the last frame); the frames, or -1.
    int RunTo(int attackState, int maxFrames = 60 * 120) {
        return RunUntil(
            shark, [&] { return shark.AttackState() == attackState; }, maxFrames);
    }
    // The attack begun, then WAIT_HIDDEN entered for the n-th time and waited out: the move of
    // script row n has just begun. The frames waited, or -1.
    int EnterRow(int n) {
        StartAttack(shark);
        shark.SetAttackStateCount(XBossShark::WAIT_HIDDEN, n - 1);
        shark.SetAttackState(XBossShark::WAIT_HIDDEN);
        return RunUntil(
            shark, [&] { return shark.AttackState() != XBossShark::WAIT_HIDDEN; }, 60 * 10);
    }
    // Small bullets that were free before the last frames and fly now.
    std::vector<const XBulletSmall*> NewBullets(std::vector<bool>& shownBefore) const {
        std::vector<const XBulletSmall*> fresh;
        const auto& list = game.BulletManager()->SmallFrontList();
        shownBefore.resize(list.size(), false);
        for (size_t i = 0; i < list.size(); ++i) {
            if (list[i]->Shown() && !shownBefore[i]) fresh.push_back(list[i]);
            shownBefore[i] = list[i]->Shown();
        }
        return fresh;
    }
    bool AnyLaserPartShown() const {
        for (int i = 0; i < XBossShark::NUM_CANNONS; ++i)
            if (shark.Beam(i)->Shown() || shark.Flash(i)->Shown() || shark.Charge(i)->Shown()) return true;
        return false;
    }

    PlayFixture play;
    XGameManager& game;
    XBossShark shark;
};
}  // namespace boss_test
