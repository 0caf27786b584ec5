/*
 * Test cases for JAudioManager and its sources: registration, forced and delayed play, fades,
 * music switching, mute, pause and release. Each case builds an AudioFixture on the device it is
 * given, starts a scene with four registered clips, gives orders through audio() and moves time on
 * with Frames. Delays and fades advance only while frames run, so a check made straight after a
 * call sees that call's immediate effect. Many checks set a source's own volume against the one on
 * its host source, because a fade changes only the latter.
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

#include "framework/JAudioManager.h"
#include "framework/JSceneManager.h"
#include "framework/JTools.h"
#include "platform/HostAudioClip.h"
#include "platform/HostSoundSource.h"
#include "support/LogCapture.h"
#include "support/TestHost.h"

#include <functional>

// The cases run on every audio device a program instantiates them with: the null device here,
// OpenAL's frame-clocked loopback device in the SDL tests.
using AudioDeviceFactory = std::function<std::unique_ptr<IAudioDevice>()>;

// A device by a name, which names the test cases too: printing the factory itself would put its
// bytes, pointers included, into every case's name, and those change from build to build.
struct AudioDevice {
    // Only the pointer is kept, so the text must outlive the tests, as a string literal does.
    const char* name;
    AudioDeviceFactory make;
    friend void PrintTo(const AudioDevice& device, std::ostream* os) { *os << device.name; }
};

// GoogleTest needs these names to be unique and made of letters, digits and underscores.
inline std::string AudioDeviceName(const ::testing::TestParamInfo<AudioDevice>& info) { return info.param.name; }

namespace {
using STATE = JAudioSource::STATE;

// Builds silence of a given length: at 1000 samples a second, 0.2 s becomes 200 zero samples.
std::shared_ptr<HostAudioClip> Clip(float seconds) {
    auto clip = std::make_shared<HostAudioClip>();
    clip->sampleRate = 1000;
    clip->samples.assign(static_cast<size_t>(seconds * 1000.0f), 0);
    return clip;
}

// A scene with "Sound/Shot" (0.2 s), "Sound/Loop" (looping) and two music tracks registered.
struct AudioFixture {
    TestHost t;
    // The host owns the manager; this pointer is set by the scene factory while Start runs and is
    // null before that.
    JSceneManager* scene = nullptr;
    // -1 is also what registration returns for a missing clip, so an index never set behaves like
    // an unknown sound.
    int shot = -1, loop = -1, game = -1, boss = -1;

    // An empty factory must not be called, since an empty std::function throws, so a null device
    // is passed on instead.
    explicit AudioFixture(const AudioDevice& device) : t(640, 1136, device.make ? device.make() : nullptr) {
        // Clips are registered before the scene starts, because adding a path without a clip gives
        // -1.
        t.host().resources().RegisterClip("Sound/Shot", Clip(0.2f));
        t.host().resources().RegisterClip("Sound/Loop", Clip(0.1f));
        t.host().resources().RegisterClip("Music/Game", Clip(10.0f));
        t.host().resources().RegisterClip("Music/Boss", Clip(10.0f));
        t.host().RegisterScene("Audio", [this](Host& host) {
            host.CreateMainCamera();
            auto s = std::make_unique<JSceneManager>();
            scene = s.get();
            return s;
        });
        t.host().Start("Audio");
        // Sounds and music are numbered separately from 0, so shot and game are both 0, and loop
        // and boss both 1.
        shot = audio().AddSound("Sound/Shot", false);
        loop = audio().AddSound("Sound/Loop", true);
        game = audio().AddMusic("Music/Game", true);
        boss = audio().AddMusic("Music/Boss", true);
    }
    JAudioManager& audio() { return *scene->AudioManager(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) t.host().RunFrame();
    }
    // The volume now set on the host source, fade included, unlike Volume(), which a fade leaves
    // alone.
    float HostVolume(const JAudioSource* s) { return s->HostSource()->volume(); }
};
}  // namespace

class JAudioManagerOn : public ::testing::TestWithParam<AudioDevice> {};

TEST_P(JAudioManagerOn, RegistrationAndMissingClips) {
    AudioFixture f(GetParam());
    EXPECT_EQ(f.shot, 0);
    EXPECT_EQ(f.loop, 1);
    EXPECT_EQ(f.boss, 1);
    EXPECT_EQ(f.audio().AddSound("Sound/Shot", false), 0) << "a path registered twice keeps its index";
    EXPECT_EQ(f.audio().AddSound("Sound/Nowhere", false), -1);
    EXPECT_EQ(f.audio().FindSoundIndex("Sound/Nowhere"), -1);
    // Everything done with -1 or an unknown path is ignored.
    f.audio().PlaySound(-1, true, 0);
    f.audio().PlaySound("Sound/Nowhere", true, 0);
    // Only sounds 0 and 1 exist, so 7 tests an index past the end, next to the negative one.
    f.audio().SetSoundVolume(7, 0.5f);
    f.audio().FadeOutSound(-1, 1);
    // A sound that does not exist counts as stopped, so code waiting for its end does not hang.
    EXPECT_TRUE(f.audio().SoundStopped(-1));
    EXPECT_TRUE(f.audio().AllSoundStopped());
}

TEST_P(JAudioManagerOn, OneShotEndsAndLoopStays) {
    AudioFixture f(GetParam());
    f.audio().PlaySound(f.shot, false, 0);
    f.audio().PlaySound(f.loop, false, 0);
    f.Frames(1);
    EXPECT_FALSE(f.audio().AllSoundStopped());
    f.Frames(13);  // 14 frames = 0.233 s > 0.2 s
    EXPECT_TRUE(f.audio().SoundStopped(f.shot));
    EXPECT_EQ(f.audio().Sound(f.loop)->State(), STATE::PLAY);
    // One looping sound is enough to keep this false; it ends only when it is stopped.
    EXPECT_FALSE(f.audio().AllSoundStopped());
    f.audio().StopSoundAll();
    EXPECT_TRUE(f.audio().AllSoundStopped());
}

TEST_P(JAudioManagerOn, ForcedAndUnforcedPlay) {
    AudioFixture f(GetParam());
    f.audio().PlaySound(f.shot, false, 0);
    // Six frames are 0.1 s, half of the clip, so the sound is still playing when it is played
    // again.
    f.Frames(6);
    // A restart would set the host volume back to the source's own volume.
    f.audio().Sound(f.shot)->HostSource()->SetVolume(0.2f);
    f.audio().PlaySound(f.shot, false, 0);
    EXPECT_FLOAT_EQ(f.HostVolume(f.audio().Sound(f.shot)), 0.2f) << "an unforced play of a playing sound does nothing";
    f.audio().PlaySound(f.shot, true, 0);
    EXPECT_FLOAT_EQ(f.HostVolume(f.audio().Sound(f.shot)), 1.0f) << "a forced play restarts at the source's volume";
    f.audio().PlaySound(f.shot, true, 0.3f);
    EXPECT_EQ(f.audio().Sound(f.shot)->State(), STATE::PLAY_WAIT);
    EXPECT_FALSE(f.audio().Sound(f.shot)->HostSource()->isPlaying()) << "the delayed start stops the clip at once";
    int startedAt = -1;
    // Stops at the first frame in PLAY. If none comes within 20 frames, startedAt stays -1 and the
    // lower bound below fails.
    for (int frame = 1; frame <= 20 && startedAt < 0; ++frame) {
        f.Frames(1);
        if (f.audio().Sound(f.shot)->State() == STATE::PLAY) startedAt = frame;
    }
    // The first update whose summed frame times reach 0.3 s (18 frames, give or take rounding).
    EXPECT_GE(startedAt, 18);
    EXPECT_LE(startedAt, 19);
}

TEST_P(JAudioManagerOn, FadeLowersOnlyTheHostVolume) {
    AudioFixture f(GetParam());
    // With 0.05 s a frame, 10 frames are half of the 1 s fade, so 0.6 has fallen to 0.3; 20 frames
    // complete it.
    f.t.host().SetFixedFrameTime(0.05f);
    f.audio().SetSoundVolume(f.loop, 0.6f);
    f.audio().PlaySound(f.loop, false, 0);
    f.audio().FadeOutSound(f.loop, 1.0f);
    f.Frames(10);
    const JAudioSource* s = f.audio().Sound(f.loop);
    EXPECT_NEAR(f.HostVolume(s), 0.3f, 1e-4f);
    EXPECT_FLOAT_EQ(s->Volume(), 0.6f);
    f.Frames(10);
    EXPECT_EQ(s->State(), STATE::STOP);
    f.audio().PlaySound(f.loop, false, 0);
    // The source's own 0.6 survived the fade, so the next play starts from it and not from
    // silence.
    EXPECT_FLOAT_EQ(f.HostVolume(s), 0.6f);
}

TEST_P(JAudioManagerOn, FadeWhileWaitingStopsAndVolumesClamp) {
    AudioFixture f(GetParam());
    f.audio().PlaySound(f.shot, false, 1.0f);
    // A source still waiting has nothing audible to lower, so the fade cancels the start at once,
    // without a frame in between. Repeating it on a stopped source changes nothing.
    f.audio().FadeOutSound(f.shot, 1.0f);
    EXPECT_EQ(f.audio().Sound(f.shot)->State(), STATE::STOP);
    f.audio().FadeOutSound(f.shot, 1.0f);
    EXPECT_EQ(f.audio().Sound(f.shot)->State(), STATE::STOP);
    f.audio().SetSoundVolume(f.shot, 1.5f);
    EXPECT_EQ(f.audio().Sound(f.shot)->Volume(), 1.0f);
    f.audio().SetSoundVolume(f.shot, -1.0f);
    EXPECT_EQ(f.audio().Sound(f.shot)->Volume(), 0.0f);
}

TEST_P(JAudioManagerOn, MusicSwitchTimeline) {
    AudioFixture f(GetParam());
    std::vector<std::string> lines;
    {
        // The capture covers just the two PlayMusic calls and the frames between them, and its
        // lines are copied out before it ends.
        LogCapture log;
        f.audio().PlayMusic("Music/Game");
        f.Frames(30);
        f.audio().PlayMusic("Music/Boss");
        lines = log.Lines();
    }
    // Each call by path logs two lines, the path and then the index found for it.
    EXPECT_EQ(lines,
              (std::vector<std::string>{"PlayMusic(Music/Game", "PlayMusic(0", "PlayMusic(Music/Boss", "PlayMusic(1"}));

    const JAudioSource* g = f.audio().Music(f.game);
    const JAudioSource* b = f.audio().Music(f.boss);
    // The switch is under way before any frame runs: the old track fades while the new one waits.
    EXPECT_EQ(g->State(), STATE::FADEOUT);
    EXPECT_EQ(b->State(), STATE::PLAY_WAIT);
    bool together = false;
    for (int i = 0; i < 40 && b->State() != STATE::PLAY; ++i) {
        f.Frames(1);
        // Overwritten each frame, so it ends with the value of the last one: true only if the old
        // track has stopped by the frame in which the new one is first seen playing.
        together = g->State() == STATE::STOP && b->State() == STATE::PLAY;
    }
    EXPECT_TRUE(together) << "the new track starts in the update in which the old one stops";
    EXPECT_FLOAT_EQ(f.HostVolume(b), 1.0f);
    f.audio().PlayMusic("Music/Boss");
    EXPECT_EQ(b->State(), STATE::PLAY) << "the current track is not restarted";
    EXPECT_FALSE(f.audio().MusicStopped());
}

TEST_P(JAudioManagerOn, FadeOutMusicThenPlayRestartsAtOnce) {
    AudioFixture f(GetParam());
    f.audio().PlayMusic(f.game);
    f.Frames(5);
    f.audio().FadeOutMusic(0.5f);
    // Five frames are about 0.08 s of the 0.5 s fade, so the track is still fading when it is
    // asked for again. It must restart at full volume, without waiting for its own fade.
    f.Frames(5);
    f.audio().PlayMusic(f.game);
    const JAudioSource* g = f.audio().Music(f.game);
    EXPECT_EQ(g->State(), STATE::PLAY);
    EXPECT_FLOAT_EQ(f.HostVolume(g), 1.0f);
}

TEST_P(JAudioManagerOn, MuteKeepsWhatPlaysAndBlocksNewStarts) {
    AudioFixture f(GetParam());
    f.audio().PlaySound(f.loop, false, 0);
    f.audio().MuteSound(true);
    f.audio().MuteMusic(true);
    f.audio().PlaySound(f.shot, false, 0);
    f.audio().PlayMusic(f.game);
    EXPECT_EQ(f.audio().Sound(f.loop)->State(), STATE::PLAY);
    EXPECT_TRUE(f.audio().SoundStopped(f.shot));
    // A start blocked by mute is not remembered as the current track, so there is nothing to fade
    // out when the boss music starts later.
    EXPECT_EQ(f.audio().CurrentMusicIndex(), -1);
    f.audio().MuteMusic(false);
    f.audio().PlayMusic(f.boss);
    EXPECT_EQ(f.audio().Music(f.boss)->State(), STATE::PLAY) << "no track was current, so no fade";
    f.audio().SetMusicVolume(0, 0.25f);
    EXPECT_FLOAT_EQ(f.audio().Music(f.game)->Volume(), 0.25f) << "every music source takes the volume";
    EXPECT_FLOAT_EQ(f.audio().Music(f.boss)->Volume(), 0.25f);
}

TEST_P(JAudioManagerOn, PausedSourcesResumeWhereTheyWere) {
    AudioFixture f(GetParam());
    f.t.host().SetFixedFrameTime(0.05f);
    f.audio().PlaySound(f.shot, false, 0.5f);
    f.Frames(4);
    // Sound gives read-only access, while Pause changes the source, hence the cast.
    auto* s = const_cast<JAudioSource*>(f.audio().Sound(f.shot));
    s->Pause(true);
    EXPECT_EQ(s->State(), STATE::PAUSE);
    EXPECT_FALSE(f.audio().AllSoundStopped());
    // Twenty frames are 1 s, longer than the whole 0.5 s delay, so a pause that let time count
    // would be over by now.
    f.Frames(20);
    s->Pause(false);
    EXPECT_EQ(s->State(), STATE::PLAY_WAIT);
    // 0.2 s before the pause plus 0.25 s makes 0.45 s, still short of 0.5 s; two more frames make
    // 0.55 s. A delay begun anew would stand at only 0.35 s.
    f.Frames(5);
    EXPECT_EQ(s->State(), STATE::PLAY_WAIT);
    f.Frames(2);
    EXPECT_EQ(s->State(), STATE::PLAY) << "the delay went on from 0.2 s instead of starting again";
}

TEST_P(JAudioManagerOn, FramesSkippedByTheDebugPauseHoldTheStateMachines) {
    AudioFixture f(GetParam());
    f.audio().PlaySound(f.shot, false, 0.1f);
    f.t.backend().SetInputScript([](uint64_t frame, HostInput& in) {
        if (frame == 0) in.PressKey(HostInput::Key::P);
    });
    // Thirty frames are 0.5 s, far past the 0.1 s delay, so a source still waiting shows that its
    // clock stood still.
    f.Frames(30);
    EXPECT_EQ(f.audio().Sound(f.shot)->State(), STATE::PLAY_WAIT);
}

TEST_P(JAudioManagerOn, SceneEndReleasesEverySource) {
    AudioFixture f(GetParam());
    f.audio().PlaySound(f.loop, false, 0);
    // Taken before Destroy, so that the handle can be checked against the scene afterwards.
    const ObjectHandle templ = f.audio().GetAudioSourceTemplate();
    f.audio().Destroy();
    EXPECT_FALSE(f.t.host().scene().IsValid(templ));
    // Index 0 was valid until now; after Destroy the lookup gives null rather than a pointer to a
    // released source.
    EXPECT_EQ(f.audio().Sound(0), nullptr);
    int sources = 0;
    // Looks through all objects of the scene, not just the manager's own, and adds 1 for each that
    // still carries a sound source.
    f.t.host().scene().ForEach([&](const HostObject& obj) { sources += obj.soundSource != nullptr; });
    EXPECT_EQ(sources, 0);
}
