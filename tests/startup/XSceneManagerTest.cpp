#include "startup/XSceneManager.h"

#include <gtest/gtest.h>

#include <memory>

#include "database/XDatabase.h"
#include "database/XDatabaseEntryPath.h"
#include "global/XGlobal.h"
#include "platform/Host.h"
#include "platform/HostObject.h"
#include "platform/HostScene.h"
#include "support/GlobalStateGuard.h"
#include "support/TestHost.h"

namespace {

class BareScene : public XSceneManager {
public:
    void SceneStart() override { StartScene(); }
    void SceneEnd() override { EndScene(); }
};

void ForgetTheRun() {
    XGlobal::m_bInitialized = false;
    XDatabase::m_episodeList.clear();
    XDatabase::m_levelExpList.clear();
    XDatabaseEntryPath::m_pathGroupList.clear();
}

}  // namespace

// The shared start initialises the run once, turns the debug layers off and makes the scene the
// leaderboard's report output; the shared end lets go of it, so that a later scene's log never
// reaches a manager that is gone.
TEST(XSceneManager, StartInitialisesOnceAndEndLetsTheLeaderboardGo) {
    GlobalStateGuard guard;
    ForgetTheRun();
    {
        TestHost t;
        t.host().RegisterScene("Bare", [](Host& host) -> std::unique_ptr<HostSceneComponent> {
            host.CreateSpriteLayer(XGlobal::SPRITEMANAGER_DEBUGLETTERBOX, {});
            host.CreateSpriteLayer(XGlobal::SPRITEMANAGER_DEBUGGRID, {});
            return std::make_unique<BareScene>();
        });
        ASSERT_TRUE(t.host().Start("Bare"));
        auto* scene = dynamic_cast<BareScene*>(t.host().currentManager());
        ASSERT_NE(scene, nullptr);
        EXPECT_TRUE(XGlobal::m_bInitialized);
        const size_t episodes = XDatabase::m_episodeList.size();
        EXPECT_GT(episodes, 0u);
        EXPECT_EQ(XGlobal::Leaderboard().SceneManager(), scene);
        for (const char* name : {XGlobal::SPRITEMANAGER_DEBUGLETTERBOX, XGlobal::SPRITEMANAGER_DEBUGGRID}) {
            const HostObject* layer = t.host().scene().Find(name);
            ASSERT_NE(layer, nullptr) << name;
            EXPECT_FALSE(layer->rendererEnabled) << name;
        }

        // A second scene of the run builds nothing again.
        ASSERT_TRUE(t.host().Start("Bare"));
        EXPECT_EQ(XDatabase::m_episodeList.size(), episodes);
        EXPECT_EQ(XGlobal::Leaderboard().SceneManager(), t.host().currentManager());
        t.host().Shutdown();
        EXPECT_EQ(XGlobal::Leaderboard().SceneManager(), nullptr);
    }
    ForgetTheRun();
}
