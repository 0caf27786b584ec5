#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>

#include "database/ENEMYTYPE.h"
#include "enemies/XEnemyBase.h"
#include "enemies/XEnemyManager.h"
#include "game/XMainChara.h"
#include "platform_sdl/ReferencePicture.h"
#include "play/XGameManager.h"
#include "support/PlayFixture.h"

namespace {

// The five families of enemy kinds, by the way they attack.
int FamilyOf(ENEMYTYPE type) {
    switch (type) {
        case ENEMYTYPE::STARFISH:
        case ENEMYTYPE::RABBIT:
        case ENEMYTYPE::MUSHROOM:
        case ENEMYTYPE::BUTTERFLY:
        case ENEMYTYPE::SEAURCHIN: return 0;  // divers
        case ENEMYTYPE::SNAIL:
        case ENEMYTYPE::SNAIL_RED:
        case ENEMYTYPE::BAT:
        case ENEMYTYPE::SQUID: return 1;  // step descenders
        case ENEMYTYPE::DRAGONFLY:
        case ENEMYTYPE::HONEYBEE: return 2;  // hoppers
        case ENEMYTYPE::OWL:
        case ENEMYTYPE::PENGUIN: return 3;  // home returners
        case ENEMYTYPE::JELLYFISH:
        case ENEMYTYPE::JELLYFISH_KING: return 4;
        default: return -1;
    }
}

// The families with an enemy in sight: flying, not waiting or dying, inside the design screen.
std::set<int> FamiliesOnScreen(XGameManager& game) {
    std::set<int> families;
    for (XEnemyBase* enemy : game.EnemyManager()->EnemyList()) {
        const int state = enemy->State();
        if (!enemy->Shown() || state == XEnemyBase::HIDDEN || state == XEnemyBase::STANDBY ||
            state == XEnemyBase::DEATH)
            continue;
        if (std::fabs(enemy->Pos().x) > 300.0f || std::fabs(enemy->Pos().y) > 540.0f) continue;
        families.insert(FamilyOf(enemy->Type()));
    }
    families.erase(-1);
    return families;
}

}  // namespace

// Stage 4-5 holds a kind of every family; the frame is taken the first moment one of each is in
// sight, drawn from the built stand-in art, so a kind drawn from the wrong region, at the wrong
// size or not at all changes the picture.
TEST(XEnemyStageFrame, AKindOfEveryFamilyOnScreenMatchesTheReferencePicture) {
    constexpr int kWidth = 320;
    constexpr int kHeight = 568;
    std::unique_ptr<SdlWindow> window;
    std::unique_ptr<GlRenderer> renderer;
    ASSERT_NO_FATAL_FAILURE(OpenHeadlessRenderer(kWidth, kHeight, window, renderer));
    {
        PlayOptions options;
        options.screenWidth = kWidth;
        options.screenHeight = kHeight;
        options.assetRoot = VORLU_BINARY_DIR "/assets";
        options.renderer = renderer.get();
        options.episode = 3;
        options.stage = 4;
        options.seed = 3;
        PlayFixture play(options);
        XGameManager& game = play.Game();
        ASSERT_GT(play.StepUntilState(XGameManager::PLAY, 120), 0);
        // The hero stays untouched, so the stage plays on however the enemies attack.
        game.MainChara()->ResetCollideCheckObjList();
        ASSERT_GT(play.StepUntil([&] { return FamiliesOnScreen(game).size() == 5; }, 60 * 90), 0)
            << "families in sight: " << FamiliesOnScreen(game).size();
        renderer->DrawFrame(play.host().scene(), play.host().screen());
        Frame f;
        ASSERT_TRUE(renderer->ReadFrame(f.rgba, f.width, f.height));
        ExpectMatchesReferencePicture(*renderer, f, "enemies_every_family");
    }
    renderer.reset();
    window.reset();
}
