#include <gtest/gtest.h>

#include "app/SceneTable.h"
#include "database/XDatabase.h"
#include "database/XDatabaseEntryPath.h"
#include "global/XGlobal.h"
#include "play/XGameManager.h"
#include "support/GlobalStateGuard.h"
#include "support/TestHost.h"

// Until the title exists a run starts in the Game scene: stage 1 of episode 1 in the role-playing
// mode without the tutorial, whatever the stored slot says.
TEST(SceneTable, ARunStartsInTheGameSceneAtTheFirstStageWithoutTheTutorial) {
    GlobalStateGuard guard;
    XGlobal::m_bInitialized = false;
    XDatabase::m_episodeList.clear();
    XDatabase::m_levelExpList.clear();
    XDatabaseEntryPath::m_pathGroupList.clear();
    {
        TestHost t;
        t.prefs().SetInt("Slot0_Episode", 3);
        t.prefs().SetInt("Slot0_bShowTutorial", 1);
        const SceneTable table = SceneTable::Game();
        table.RegisterAll(t.host());
        ASSERT_TRUE(t.host().Start(table.first()));
        EXPECT_EQ(t.host().currentSceneName(), "Game");
        EXPECT_TRUE(XGlobal::m_bInitialized);
        EXPECT_TRUE(XGlobal::IsRPGMode());
        EXPECT_EQ(XGlobal::m_episode, 0);
        EXPECT_EQ(XGlobal::m_stage, 0);
        EXPECT_FALSE(XGlobal::m_bShowTutorial);
        auto* game = dynamic_cast<XGameManager*>(t.host().currentManager());
        ASSERT_NE(game, nullptr);
        EXPECT_EQ(game->Tutorial(), nullptr);
        for (int i = 0; i < 60; ++i) t.host().RunFrame();
        t.host().Shutdown();
    }
    XDatabase::m_episodeList.clear();
    XDatabase::m_levelExpList.clear();
    XDatabaseEntryPath::m_pathGroupList.clear();
}
