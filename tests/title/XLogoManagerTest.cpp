#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "support/PlayFixture.h"
#include "title/XLogoManager.h"
#include "title/XSpriteLogo.h"
#include "title/XTitleManager.h"

namespace {
constexpr float kFrame = PlayFixture::FRAME;

PlayOptions LogoOptions(bool bSoundOn) {
    PlayOptions options;
    options.startScene = XLogoManager::SCENE_NAME;
    options.bSoundOn = bSoundOn;
    return options;
}

struct Timeline {
    std::vector<float> stateStart;  // scene time at which each logo state began, by STATE
    float titleAt = -1.0f;          // scene time of the frame after which "Title" ran
    std::vector<std::pair<float, std::string>> sounds;
};

// Runs the logo to its end, noting when each state began and each sound started; touches all the
// way through must change nothing.
Timeline RunLogo(PlayFixture& play, bool bTouch) {
    Timeline t;
    t.stateStart.assign(XSpriteLogo::FINISHED + 1, -1.0f);
    t.stateStart[XSpriteLogo::WAIT_0] = 0.0f;
    size_t seen = 0;
    for (int frame = 1; frame <= 60 * 8; ++frame) {
        if (bTouch) {
            if (frame % 20 == 0) play.TouchDown({0.0f, 0.0f});
            if (frame % 20 == 5) play.TouchUp({0.0f, 0.0f});
            if (frame % 30 == 0) play.PressKey(HostInput::Key::Escape);
        }
        play.Step();
        if (play.SceneName() != XLogoManager::SCENE_NAME) {
            t.titleAt = static_cast<float>(frame) * kFrame;
            break;
        }
        const XSpriteLogo& logo = *play.Logo().SpriteLogo();
        const float now = play.Logo().SceneTime();
        if (t.stateStart[logo.State()] < 0.0f) t.stateStart[logo.State()] = now;
        const auto played = play.SoundsPlayed();
        for (; seen < played.size(); ++seen) t.sounds.emplace_back(now, played[seen]);
    }
    return t;
}
}  // namespace

// Each state lasts its time, lengthened by at most the frame that crosses it; the sounds come with
// the fade-in and the hold only while sound is on; touches and keys do nothing; the title follows
// the screen's fade-out and opens on its main menu.
TEST(XLogoManager, StatesKeepTheirTimesAndTheSoundsFollowTheSwitch) {
    struct Case {
        bool bSoundOn;
        bool bTouch;
    };
    for (const Case c : {Case{true, false}, Case{false, false}, Case{true, true}}) {
        SCOPED_TRACE(testing::Message() << "sound " << c.bSoundOn << ", touches " << c.bTouch);
        PlayFixture play(LogoOptions(c.bSoundOn));
        XGlobal::m_bShowStageSelect = true;
        const Timeline t = RunLogo(play, c.bTouch);
        const float durations[] = {XSpriteLogo::WAIT0_DURATION, XSpriteLogo::FADEIN_DURATION,
                                   XSpriteLogo::WAIT1_DURATION, XSpriteLogo::FADEOUT_DURATION,
                                   XSpriteLogo::WAIT2_DURATION};
        for (int s = XSpriteLogo::FADEIN; s <= XSpriteLogo::FINISHED; ++s) {
            const float length = t.stateStart[s] - t.stateStart[s - 1];
            EXPECT_GE(length, durations[s - 1] - 1e-4f) << "state " << s - 1;
            EXPECT_LE(length, durations[s - 1] + kFrame + 1e-4f) << "state " << s - 1;
        }
        EXPECT_NEAR(t.stateStart[XSpriteLogo::FINISHED], 4.0f, 6 * kFrame);

        if (c.bSoundOn) {
            ASSERT_EQ(t.sounds.size(), 2u);
            EXPECT_EQ(t.sounds[0].second, XSpriteLogo::AUDIO_BASE);
            EXPECT_FLOAT_EQ(t.sounds[0].first, t.stateStart[XSpriteLogo::FADEIN]);
            EXPECT_EQ(t.sounds[1].second, XSpriteLogo::AUDIO_VOICE);
            EXPECT_FLOAT_EQ(t.sounds[1].first, t.stateStart[XSpriteLogo::WAIT_1]);
        } else {
            EXPECT_TRUE(t.sounds.empty()) << t.sounds.front().second;
        }

        // The fader's cover closes after FINISHED, and only then does the title load.
        ASSERT_GT(t.titleAt, 0.0f);
        EXPECT_GT(t.titleAt, t.stateStart[XSpriteLogo::FINISHED] + 0.25f);
        EXPECT_LT(t.titleAt, t.stateStart[XSpriteLogo::FINISHED] + 0.5f);
        EXPECT_EQ(play.SceneName(), XTitleManager::SCENE_NAME);
        EXPECT_FALSE(XGlobal::m_bShowStageSelect) << "the title opens on the main menu";
        EXPECT_FALSE(play.host().quitRequested());
    }
}

// The slow zoom and tilt run over 3.8 s and then hold, 0.2 s before the logo is finished; the
// fade-in starts as a wide flat line.
TEST(XLogoManager, ZoomAndTiltEndAtTheirTargetsAtThreePointEightSeconds) {
    PlayFixture play(LogoOptions(true));
    const XSpriteLogo& logo = *play.Logo().SpriteLogo();
    ASSERT_GT(play.StepUntil([&] { return logo.State() == XSpriteLogo::FADEIN; }), 0);
    play.Step();
    EXPECT_GT(logo.Scale().x, 15.0f);
    EXPECT_LT(logo.Scale().y, 0.1f);
    EXPECT_LT(logo.GetAlpha(), 0.5f);

    ASSERT_GT(play.StepUntil([&] { return logo.LocalTime() >= 3.7f; }), 0);
    EXPECT_LT(logo.ScaleOffset().x, 1.0f);
    const float rot = logo.Rot() > 180.0f ? logo.Rot() - 360.0f : logo.Rot();
    EXPECT_LT(rot, 3.0f);
    EXPECT_GT(rot, 2.5f);
    EXPECT_NE(logo.State(), XSpriteLogo::FINISHED);

    ASSERT_GT(play.StepUntil([&] { return logo.LocalTime() >= XSpriteLogo::TOTAL_DURATION; }), 0);
    for (int i = 0; i < 2; ++i) {
        EXPECT_FLOAT_EQ(logo.ScaleOffset().x, 1.0f);
        EXPECT_FLOAT_EQ(logo.ScaleOffset().y, 1.0f);
        EXPECT_NEAR(logo.Rot(), 3.0f, 1e-4f);
        EXPECT_EQ(logo.Scale(), Vector2::one());
        EXPECT_NE(logo.State(), XSpriteLogo::FINISHED) << "the hold outlasts the zoom by 0.2 s";
        play.StepSeconds(0.1f);
    }
    ASSERT_GT(play.StepUntil([&] { return logo.IsFinished(); }), 0);
    EXPECT_NEAR(logo.Rot(), 3.0f, 1e-4f);
    EXPECT_FLOAT_EQ(logo.GetAlpha(), 0.0f);
}
