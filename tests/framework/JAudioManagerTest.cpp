/*
 * Runs the shared parameterised audio cases for one device entry, and starts a small scene of its
 * own to check where the sound sources are placed.
 */
#include "support/JAudioManagerCases.h"

INSTANTIATE_TEST_SUITE_P(NullDevice, JAudioManagerOn, ::testing::Values(AudioDevice{"NullDevice", {}}),
                         AudioDeviceName);

// Every source is a clone of the template, and the template sits where the main camera is.
TEST(JAudioManager, SourcesSitAtTheMainCamera) {
    TestHost t;
    t.host().resources().RegisterClip("Sound/Shot", Clip(0.2f));
    t.host().resources().RegisterClip("Music/Game", Clip(1.0f));
    JSceneManager* scene = nullptr;
    t.host().RegisterScene("Audio", [&scene](Host& host) {
        host.CreateMainCamera();
        // The camera is moved before the scene manager is made, so the template can take up the
        // new position. The position is away from the origin, so a source left at a default place
        // would fail the check below.
        host.scene().Find("Main Camera")->transform.position = Vector3(3, -4, -10);
        auto s = std::make_unique<JSceneManager>();
        scene = s.get();
        return s;
    });
    t.host().Start("Audio");
    ASSERT_EQ(scene->AudioManager()->AddSound("Sound/Shot", false), 0);
    ASSERT_EQ(scene->AudioManager()->AddMusic("Music/Game", true), 0);
    int sources = 0;
    t.host().scene().ForEach([&](const HostObject& obj) {
        if (!obj.soundSource) return;
        ++sources;
        EXPECT_EQ(obj.transform.position, Vector3(3, -4, -10)) << obj.name();
    });
    EXPECT_EQ(sources, 3) << "the template and one clone per clip";
}
