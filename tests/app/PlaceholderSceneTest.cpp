/*
 * Runs the placeholder scene for sixty frames on the built assets and checks its clock, its
 * sprites and its music.
 */
#include <gtest/gtest.h>

#include "app/PlaceholderScene.h"
#include "framework/JAudioManager.h"
#include "platform/sdl/SndfileDecoder.h"
#include "support/TestHost.h"

// The first scene on the built stand-in assets: what a player sees and hears after a second.
TEST(PlaceholderScene, ShowsTheStandInArtAndPlaysTheTitleMusic) {
    TestHost t;
    // The asset folder and the sound decoder are set before Start, so they are in place when the
    // scene first asks for a picture or a clip.
    t.host().resources().SetAssetRoot(VORLU_BINARY_DIR "/assets");
    t.host().resources().SetClipDecoder(SndfileDecoder::AsClipDecoder());
    t.host().RegisterScene(PlaceholderScene::NAME, &PlaceholderScene::Build);
    ASSERT_TRUE(t.host().Start(PlaceholderScene::NAME));
    for (int i = 0; i < 60; ++i) t.host().RunFrame();

    auto* scene = static_cast<PlaceholderScene*>(t.host().currentManager());
    // Sixty frames of 1/60 s add up to one second, apart from rounding.
    EXPECT_NEAR(scene->clock().Time(), 1.0, 1e-4);
    EXPECT_NE(scene->hero().Quad(), HostSpriteLayer::kNoQuad);
    const HostObject* chara = t.host().scene().Find("SpriteManager_GameChara");
    ASSERT_TRUE(chara && chara->spriteLayer);
    EXPECT_GE(chara->spriteLayer->QuadCount(), 6u) << "the hero and five enemies";
    EXPECT_FALSE(chara->spriteLayer->material().mainTex->standIn) << "the built atlas was found";

    const JAudioManager& audio = *scene->AudioManager();
    ASSERT_EQ(audio.FindMusicIndex("Music/Title"), 0);
    // Index 0 alone would not prove that the title is playing, so the stopped flag is checked as
    // well.
    EXPECT_FALSE(audio.MusicStopped());
    EXPECT_EQ(audio.CurrentMusicIndex(), 0);
}
