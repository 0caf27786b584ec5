#include <gtest/gtest.h>

#include "play/XGameManager.h"
#include "support/PlayFixture.h"

TEST(XGameManagerStart, StartsCoveredAndPlaysOnceTheFadeInIsDone) {
    PlayFixture play;
    ASSERT_TRUE(play.InGame());
    EXPECT_EQ(play.State(), XGameManager::FADEIN);
    EXPECT_GT(play.StepUntilState(XGameManager::PLAY, 120), 0);
}
