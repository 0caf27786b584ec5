#include <gtest/gtest.h>

#include <cmath>

#include "bosses/XEffectLaserFlash.h"
#include "framework/JSprite.h"
#include "framework/JTools.h"
#include "game/XBulletLightning.h"
#include "hud/XGameEventLevelUp.h"
#include "hud/XGameEventManager.h"
#include "play/XGameManager.h"
#include "support/PlayFixture.h"
#include "widgets/XBubbleSprite.h"

namespace {
using G = XGameManager;
using LU = XGameEventLevelUp;

struct LevelUpTest : ::testing::Test {
    PlayFixture play;
    G& game = play.Game();
    LU& levelUp = *game.GameEventManager()->GameEventLevelUp();

    void SetUp() override { ASSERT_GT(play.StepUntilState(G::PLAY, 120), 0); }
};
}  // namespace

// Driven by its own update in whole phases: the hero from below the screen to 60, up 15 px a
// second while waiting, then out above it; the caption along the band; the fade and the band.
TEST_F(LevelUpTest, PositionsThroughThePhases) {
    levelUp.Start();
    EXPECT_FLOAT_EQ(levelUp.HeroBody()->Pos().y, -792.0f);
    EXPECT_FLOAT_EQ(levelUp.Caption()->Pos().x, 481.5f);
    EXPECT_FLOAT_EQ(levelUp.Band()->Scale().y, 0.0f);

    levelUp.Update(0.15f);
    EXPECT_EQ(levelUp.State(), LU::FADE_IN);
    EXPECT_NEAR(levelUp.Fade()->GetAlpha(), 0.3f, 1e-5f);
    EXPECT_NEAR(levelUp.Band()->Scale().y, 0.5f, 1e-5f);
    EXPECT_NEAR(levelUp.HeroBody()->Pos().y, -792.0f + 852.0f * std::sin(3.14159265f / 4.0f), 0.01f);
    EXPECT_NEAR(levelUp.Tile(0, 0)->GetAlpha(), 0.45f, 1e-5f);
    EXPECT_NEAR(levelUp.Tile(2, 5)->GetAlpha(), 0.25f, 1e-5f);

    levelUp.Update(0.15f);
    EXPECT_EQ(levelUp.State(), LU::WAIT);
    EXPECT_FLOAT_EQ(levelUp.HeroBody()->Pos().y, 60.0f);
    EXPECT_FLOAT_EQ(levelUp.Caption()->Pos().x, 30.0f);

    levelUp.Update(3.0f);
    EXPECT_EQ(levelUp.State(), LU::FADE_OUT);
    EXPECT_NEAR(levelUp.HeroBody()->Pos().y, 105.0f, 1e-3f);
    EXPECT_FLOAT_EQ(levelUp.Caption()->Pos().x, -30.0f);

    levelUp.Update(0.3f);
    EXPECT_EQ(levelUp.State(), LU::HIDDEN);
    EXPECT_FLOAT_EQ(levelUp.HeroBody()->Pos().y, 888.0f);
    EXPECT_FLOAT_EQ(levelUp.Caption()->Pos().x, -481.5f);
    EXPECT_FLOAT_EQ(levelUp.Fade()->GetAlpha(), 0.0f);
    EXPECT_FALSE(levelUp.HeroBody()->Shown());
    EXPECT_FALSE(levelUp.Tile(1, 3)->Shown());
}

// The two muzzle flashes sit at the boomerangs' tips with the beams, four times their size, and
// fade in and out with the coronas and beams; they flicker while the overlay runs and leave with it.
TEST_F(LevelUpTest, TheFlashesRideTheMuzzlesAndFadeWithTheBeams) {
    const Vector2 muzzle[] = {{-196.0f, 99.0f}, {197.0f, 147.0f}};
    auto expectFlashes = [&](float alpha, const char* when) {
        SCOPED_TRACE(when);
        const Vector2 hero = levelUp.HeroBody()->PosFinal();
        for (int side = 0; side < 2; ++side) {
            const XEffectLaserFlash& flash = *levelUp.Flash(side);
            const Vector2 at{hero.x + muzzle[side].x, hero.y + muzzle[side].y};
            EXPECT_TRUE(flash.Shown());
            EXPECT_NEAR(flash.PosFinal().x, at.x, 1e-3f);
            EXPECT_NEAR(flash.PosFinal().y, at.y, 1e-3f);
            EXPECT_EQ(flash.PosFinal(), levelUp.Lightning(side)->PosFinal()) << "the flash sits on its beam's root";
            EXPECT_NEAR(flash.GetAlpha(), alpha, 1e-5f);
            EXPECT_NEAR(flash.GetAlpha(), levelUp.Lightning(side)->GetAlpha(), 1e-6f);
            for (const auto& child : flash.Children()) {
                EXPECT_EQ(child->PosFinal(), flash.PosFinal());
                EXPECT_FLOAT_EQ(child->Scale().x, 4.0f);
                EXPECT_NEAR(child->GetAlpha(), alpha, 1e-5f);
                EXPECT_TRUE(child->Shown());
            }
        }
    };
    JTools::SetSeed(11);
    levelUp.Start();
    expectFlashes(0.0f, "started");
    levelUp.Update(0.15f);
    expectFlashes(0.5f, "half faded in");
    levelUp.Update(0.15f);
    ASSERT_EQ(levelUp.State(), LU::WAIT);
    expectFlashes(1.0f, "waiting");
    EXPECT_EQ(levelUp.Flash(0)->PosFinal(), Vector2(-196.0f, 159.0f));
    EXPECT_EQ(levelUp.Flash(1)->PosFinal(), Vector2(197.0f, 207.0f));

    const float rotBefore = levelUp.Flash(1)->Children()[0]->Rot();
    levelUp.Update(1.0f);
    EXPECT_NE(levelUp.Flash(1)->Children()[0]->Rot(), rotBefore) << "the blaze flickers anew every frame";
    expectFlashes(1.0f, "a second later, the hero 15 px higher");

    levelUp.Update(2.0f);
    ASSERT_EQ(levelUp.State(), LU::FADE_OUT);
    levelUp.Update(0.225f);
    expectFlashes(0.25f, "three quarters faded out");
    levelUp.Update(0.1f);
    ASSERT_EQ(levelUp.State(), LU::HIDDEN);
    for (int side = 0; side < 2; ++side) {
        EXPECT_FALSE(levelUp.Flash(side)->Shown());
        for (const auto& child : levelUp.Flash(side)->Children()) EXPECT_FALSE(child->Shown());
    }
}

// The layers stream at 500, 200 and 80 texels a second and wrap every 128; every tile of a
// layer takes its first tile's offset.
TEST_F(LevelUpTest, TheBackLayersScrollAndWrap) {
    levelUp.Start();
    levelUp.Update(0.1f);
    const float after[] = {50.0f, 20.0f, 8.0f};
    for (int i = 0; i < LU::NUM_BACKLAYERS; ++i) {
        for (int j = 0; j < LU::NUM_BACKTILES; ++j) EXPECT_NEAR(levelUp.Tile(i, j)->UVOffset().y, after[i], 1e-3f);
        EXPECT_NEAR(levelUp.Tile(i, 0)->UVOffset().x, static_cast<float>(i) * 320.0f * 0.333f, 1e-3f);
    }
    levelUp.Update(0.2f);
    EXPECT_NEAR(levelUp.Tile(0, 4)->UVOffset().y, 150.0f - 128.0f, 1e-3f);
    EXPECT_NEAR(levelUp.Tile(1, 0)->UVOffset().y, 60.0f, 1e-3f);
    EXPECT_NEAR(levelUp.Tile(0, 0)->Pos().x, -160.0f, 1e-3f);
    EXPECT_NEAR(levelUp.Tile(0, 5)->Pos().y, 378.66666f, 1e-3f);
}

// In the scene: 3.6 s from the level-up to the upgrade, the voice 1.6 s in, and nothing of the
// game's state or the store written meanwhile.
TEST_F(LevelUpTest, TimingsInTheSceneAndNoStateWritten) {
    XGlobal::m_statPoints = 0;
    const int level = XGlobal::m_statusLevel;
    const auto rangs = XGlobal::m_statusRang;
    const uint64_t writes = play.Store().WriteCount();
    game.ShowLevelUpEvent();
    play.Step();
    ASSERT_EQ(game.State(), G::LEVELUP);
    EXPECT_EQ(play.CountPlayed(LU::AUDIO_LEVELUP_BACK), 1);
    play.StepSeconds(1.55f);
    EXPECT_EQ(play.CountPlayed(LU::AUDIO_VOICE_LEVELUP), 0);
    EXPECT_EQ(play.CountPlayed(LU::AUDIO_LEVELUP), 1) << "0.3 s into the wait";
    play.StepSeconds(0.1f);
    EXPECT_EQ(play.CountPlayed(LU::AUDIO_VOICE_LEVELUP), 1);
    const int frames = play.StepUntilState(G::UPGRADE, 400);
    EXPECT_NEAR(static_cast<float>(frames) * PlayFixture::FRAME + 1.65f, 3.6f, 0.05f);
    EXPECT_EQ(XGlobal::m_statusLevel, level);
    EXPECT_EQ(XGlobal::m_statusRang, rangs);
    EXPECT_EQ(play.Store().WriteCount(), writes);
}
