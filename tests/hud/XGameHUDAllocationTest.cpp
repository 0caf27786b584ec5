#include <gtest/gtest.h>

#include "framework/JAudioManager.h"
#include "game/XGameContext.h"
#include "global/XGlobal.h"
#include "hud/XGameHUDManager.h"
#include "hud/XGetReady.h"
#include "hud/XStageClear.h"
#include "platform_sdl/AllocationCounter.h"
#include "play/XGameManager.h"
#include "support/PlayFixture.h"

// The HUD and the banners run every frame of play: rolling numbers, the clock, pumping hearts,
// pop-ups coming and going and the boss bar must not allocate once built.
TEST(HUDAllocations, SteadyFramesAllocateNothing) {
    if (!AllocationCounting()) GTEST_SKIP() << "the sanitizer build counts no allocations";
    for (XGlobal::GAMEMODE mode :
         {XGlobal::GAMEMODE::RPG_MODE, XGlobal::GAMEMODE::SCOREATTACK_MODE, XGlobal::GAMEMODE::TIMEATTACK_MODE}) {
        SCOPED_TRACE(static_cast<int>(mode));
        PlayOptions options;
        options.mode = mode;
        options.stage = 11;  // the boss bar runs too in the role-playing mode
        PlayFixture play(options);
        XGameManager& game = play.Game();
        ASSERT_GT(play.StepUntilState(XGameManager::PLAY, 120), 0);
        XGameHUDManager& hud = *game.GameHUDManager();
        XGameContext& context = *XGameContext::Of(&game);
        hud.HUDTime()->StartTimer();
        // Starting a sound is the audio system's business (and allocates there).
        game.AudioManager()->MuteSound(true);
        constexpr float dt = PlayFixture::FRAME;
        const long before = AllocationCount();
        for (int i = 0; i < 600; ++i) {
            if (i % 7 == 0) {
                context.AddScore(130);
                XGlobal::m_statusExp += 13;
                context.AddPopup(i, i % 21 == 0);
            }
            if (i % 90 == 0) {
                XGlobal::m_life = 1 + (i / 90) % 3;
                context.StartHeartRingEffect(XGlobal::m_life - 1);
                game.GetReady()->Start();
                game.StageClear()->Start();
            }
            hud.Update(dt);
            game.GetReady()->Update(dt);
            game.StageClear()->Update(dt);
        }
        EXPECT_EQ(AllocationCount() - before, 0);
    }
}
