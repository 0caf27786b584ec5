/*
 * Starts a small scene on a test host and runs one frame to see what scene start does to the
 * objects meant for debugging. An ordinary layer stands beside the debug layers as a control, to
 * show that the rest is left alone.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "framework/JGlobal.h"
#include "framework/JSceneManager.h"
#include "platform/HostMaterial.h"
#include "platform/HostObject.h"
#include "platform/HostScene.h"
#include "platform/HostText.h"
#include "support/TestHost.h"

// With every debug switch off, a scene that ships the debug objects shows none of them: the
// report text is switched off and the debug layers draw nothing, while other layers stay on.
TEST(JSceneManagerDebug, DebugObjectsAreSwitchedOffAtSceneStart) {
    // The expectations hold only with these switches off, so turning one on stops the build here
    // instead of failing at run time.
    static_assert(!JGlobal::DISPLAY_OUTPUT && !JGlobal::DISPLAY_COLLIDEOBJ && !JGlobal::DISPLAY_DEBUGCIRCLE);
    TestHost t;
    JSceneManager* manager = nullptr;
    t.host().RegisterScene("Debug", [&manager](Host& host) {
        host.CreateMainCamera();
        for (const char* name : {JGlobal::SPRITEMANAGER_DEBUGCIRCLE, JGlobal::SPRITEMANAGER_DEBUGBOX,
                                 "SpriteManager_GameChara"}) {
            HostMaterial material;
            material.name = name;
            host.CreateSpriteLayer(name, std::move(material));
        }
        HostScene& scene = host.scene();
        scene.Get(scene.Create(JGlobal::OBJECT_DEBUGOUTPUT))->text = std::make_unique<HostText>();
        auto s = std::make_unique<JSceneManager>();
        // Ownership passes to the host on return; the raw pointer is kept so the test can call the
        // manager afterwards.
        manager = s.get();
        return s;
    });
    t.host().Start("Debug");
    t.host().RunFrame();

    HostScene& scene = t.host().scene();
    EXPECT_FALSE(scene.Find(JGlobal::SPRITEMANAGER_DEBUGCIRCLE)->rendererEnabled);
    EXPECT_FALSE(scene.Find(JGlobal::SPRITEMANAGER_DEBUGBOX)->rendererEnabled);
    EXPECT_TRUE(scene.Find("SpriteManager_GameChara")->rendererEnabled);
    const HostText& report = *scene.Find(JGlobal::OBJECT_DEBUGOUTPUT)->text;
    EXPECT_FALSE(report.enabled);
    ASSERT_NE(manager, nullptr);
    // With the report text off, a message must not pile up unseen in it.
    manager->DebugOutput("nothing shows");
    EXPECT_TRUE(report.text.empty());
}
