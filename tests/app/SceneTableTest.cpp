/*
 * Runs the game's scene table on a test host from its first scene until the logo gives way to the
 * title. The initialised flag and the static lists are cleared beforehand, so that the logo has to
 * do the set-up itself.
 */
#include <gtest/gtest.h>

#include "app/SceneTable.h"
#include "database/XDatabase.h"
#include "database/XDatabaseEntryPath.h"
#include "global/XGlobal.h"
#include "support/GlobalStateGuard.h"
#include "support/TestHost.h"
#include "title/XLogoManager.h"

// A run starts with the logo, which initialises the game-wide state from the stored slot and
// hands over to the title.
TEST(SceneTable, ARunStartsWithTheLogoAndItsStoredSlot) {
    GlobalStateGuard guard;
    XGlobal::m_bInitialized = false;
    XDatabase::m_episodeList.clear();
    XDatabase::m_levelExpList.clear();
    XDatabaseEntryPath::m_pathGroupList.clear();
    {
        TestHost t;
        // Stored before Start, because the episode is expected to be read by the time Start
        // returns.
        t.prefs().SetInt("Slot0_Episode", 3);
        const SceneTable table = SceneTable::Game();
        table.RegisterAll(t.host());
        ASSERT_TRUE(t.host().Start(table.first()));
        EXPECT_EQ(t.host().currentSceneName(), "Logo");
        EXPECT_NE(XLogoManager::Of(dynamic_cast<JSceneManager*>(t.host().currentManager())), nullptr);
        EXPECT_TRUE(XGlobal::m_bInitialized);
        EXPECT_EQ(XGlobal::m_episode, 3);
        // Stops at the first frame that leaves the logo, and after 60 * 6 = 360 frames at the
        // latest, so a logo that never ends fails the next check instead of hanging.
        for (int i = 0; i < 60 * 6 && t.host().currentSceneName() == "Logo"; ++i) t.host().RunFrame();
        EXPECT_EQ(t.host().currentSceneName(), "Title");
        t.host().Shutdown();
    }
    XDatabase::m_episodeList.clear();
    XDatabase::m_levelExpList.clear();
    XDatabaseEntryPath::m_pathGroupList.clear();
}
