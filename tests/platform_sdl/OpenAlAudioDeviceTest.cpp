/*
 * Drives the OpenAL device in loopback mode, where sound is rendered only as far as Update moves
 * time on, so playing times can be counted in frames instead of waited for. Tests play tones
 * through a HostSoundSource or through a voice taken straight from the device, step the device
 * frame by frame, and read back the playing flag, the mixed levels or the captured log lines.
 * Expected counts come from clip length divided by pitch at 60 frames a second, mostly with one
 * frame of slack. Log counts hold only because the log is cleared before the step under test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "platform/HostAudioClip.h"
#include "platform/HostSoundSource.h"
#include "platform/IAudioVoice.h"
#include "platform/sdl/OpenAlAudioDevice.h"
#include "AudioTestSupport.h"

namespace {
// At this step a 0.5 s clip at pitch 1 lasts 30 frames, the figure most expectations below start
// from.
constexpr float kFrame = 1.0f / 60.0f;

class OpenAlAudioDeviceTest : public ::testing::Test {
protected:
    void SetUp() override {
        device = OpenAlAudioDevice::Create();
        ASSERT_NE(device, nullptr);
        ASSERT_TRUE(device->isLoopback()) << "tests must not reach a real sound device";
        // Creating the loopback device logs a line of its own, which would otherwise be counted by
        // the tests that expect an exact number of lines.
        log.Clear();
    }

    // Frames run until the source stops, at most `limit`.
    int FramesUntilStopped(const HostSoundSource& source, int limit = 600) {
        // The device moves on before the flag is read, so the result is the number of the frame
        // that ended the sound. A source still playing after the limit gives -1, which lies
        // outside every range the callers accept and so fails them.
        for (int frame = 1; frame <= limit; ++frame) {
            device->Update(kFrame);
            if (!source.isPlaying()) return frame;
        }
        return -1;
    }
    void RunFrames(int frames) {
        for (int i = 0; i < frames; ++i) device->Update(kFrame);
    }

    // Declared before the device so that it is destroyed after it: the capture is in place for as
    // long as the device lives.
    HostLogCapture log;
    std::unique_ptr<OpenAlAudioDevice> device;
};

// Stands outside the fixture because SetUp clears the very log line that is checked here.
TEST(OpenAlAudioDeviceFallback, NoOutputDeviceGivesTheLoopbackDeviceWithOneLogLine) {
    HostLogCapture log;
    auto device = OpenAlAudioDevice::Create();
    ASSERT_NE(device, nullptr);
    EXPECT_TRUE(device->isLoopback());
    EXPECT_EQ(device->Name(), "OpenAL loopback");
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].find("loopback"), std::string::npos);
}

// A one-shot clip ends after its length divided by its pitch, counted in frames of 1/60 s.
TEST_F(OpenAlAudioDeviceTest, OneShotEndsAfterLengthOverPitch) {
    struct Case {
        float seconds;
        float pitch;
        int rate;
        int channels;
        float expectedEnd;
    };
    // Worked through for the first row: 0.5 s at pitch 2 ends at 0.25 s, which is 15 frames. The
    // rows also vary sample rate and channel count, which must not change the time a clip takes.
    const Case cases[] = {
        {0.5f, 2.0f, 44100, 1, 0.25f},
        {0.5f, 1.0f, 22050, 1, 0.5f},
        {0.25f, 0.5f, 44100, 2, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("clip " + std::to_string(c.seconds) + " s at pitch " + std::to_string(c.pitch));
        HostSoundSource source(device.get());
        source.SetClip(MakeToneClip(c.seconds, c.rate, c.channels));
        source.SetPitch(c.pitch);
        source.Play();
        EXPECT_TRUE(source.isPlaying()) << "playing right after Play, before any frame";
        const int frames = FramesUntilStopped(source);
        const int expected = static_cast<int>(std::ceil(c.expectedEnd * 60.0f));
        EXPECT_NEAR(frames, expected, 1);
    }
}

// What reaches the output: the volume scales it, and a flat voice is as loud left as right
// wherever the listener's default place would put a positioned one.
TEST_F(OpenAlAudioDeviceTest, VolumeScalesTheMixAndVoicesSitInTheMiddle) {
    struct Case {
        float volume;
        int channels;
    };
    // The full-volume mono row has to come first: its level is stored in fullMono and is the
    // yardstick for the mono rows after it.
    const Case cases[] = {{1.0f, 1}, {0.5f, 1}, {0.25f, 2}, {0.0f, 1}};
    int fullMono = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE("volume " + std::to_string(c.volume) + ", " + std::to_string(c.channels) + " channels");
        HostSoundSource source(device.get());
        source.SetClip(MakeToneClip(0.5f, 44100, c.channels));
        source.SetVolume(c.volume);
        source.Play();
        // Three frames are 0.05 s of a 0.5 s clip, so the tone is still sounding when its level is
        // read.
        RunFrames(3);
        const auto levels = device->lastLevels();
        EXPECT_NEAR(levels.left, levels.right, 2);
        if (c.volume == 1.0f) fullMono = levels.left;
        if (c.volume == 0.0f) {
            EXPECT_LE(levels.left, 2) << "silence, give or take the dither";
        } else if (c.channels == 1) {
            // Without this floor a mix that came out silent would pass, since zero times any
            // volume matches zero.
            EXPECT_GT(fullMono, 4000);
            EXPECT_NEAR(levels.left, fullMono * c.volume, fullMono * 0.03);
        } else {
            // Stereo clips go to their channels unpanned: the tone's own level times the volume.
            EXPECT_NEAR(levels.left, 8000 * c.volume, 8000 * 0.03);
        }
        // Stopping and rendering two more frames keeps this tone out of the levels measured for
        // the next row.
        source.Stop();
        RunFrames(2);
    }
}

TEST_F(OpenAlAudioDeviceTest, PausedTimeDoesNotCountAndResumeGoesOn) {
    HostSoundSource source(device.get());
    source.SetClip(MakeToneClip(0.5f));
    source.Play();
    RunFrames(10);
    source.Pause();
    EXPECT_FALSE(source.isPlaying());
    // Two seconds, four times the clip's length: if paused time counted, the clip would be long
    // over before UnPause.
    RunFrames(120);
    source.UnPause();
    EXPECT_TRUE(source.isPlaying());
    // 30 frames make the clip; 10 were played before the pause.
    EXPECT_NEAR(FramesUntilStopped(source), 20, 1);
}

TEST_F(OpenAlAudioDeviceTest, PlayAlwaysStartsFromTheBeginning) {
    HostSoundSource source(device.get());
    source.SetClip(MakeToneClip(0.5f));
    source.Play();
    RunFrames(20);
    // 20 of the 30 frames are gone by now. A call that merely carried on would end after 10 more,
    // a restart takes the full 30.
    source.Play();
    EXPECT_NEAR(FramesUntilStopped(source), 30, 1) << "a restart while playing";

    source.Play();
    RunFrames(20);
    source.Pause();
    source.Play();
    EXPECT_TRUE(source.isPlaying());
    EXPECT_NEAR(FramesUntilStopped(source), 30, 1) << "Play on a paused source restarts rather than resumes";
}

TEST_F(OpenAlAudioDeviceTest, LoopPlaysUntilStoppedOrUntilLoopIsTurnedOff) {
    HostSoundSource source(device.get());
    source.SetClip(MakeToneClip(0.1f));
    source.SetLoop(true);
    source.Play();
    RunFrames(60);
    EXPECT_TRUE(source.isPlaying());
    source.Stop();
    EXPECT_FALSE(source.isPlaying());

    source.Play();
    // Five whole passes of 6 frames take 30, so the loop is turned off about 3 frames into the
    // sixth pass, away from a clip boundary.
    RunFrames(33);
    source.SetLoop(false);
    // The pass under way finishes: at most one clip length (6 frames) more.
    const int frames = FramesUntilStopped(source);
    // At least one frame shows that turning the loop off does not cut the sound at once; the upper
    // bound of 7 is one pass plus a frame of slack.
    EXPECT_GE(frames, 1);
    EXPECT_LE(frames, 7);
}

TEST_F(OpenAlAudioDeviceTest, SuspendHoldsEveryVoice) {
    HostSoundSource source(device.get());
    source.SetClip(MakeToneClip(0.5f));
    source.Play();
    RunFrames(15);
    device->SetAllPaused(true);
    // The hold lasts far longer than the 15 frames left in the clip, so any time leaking through
    // would end it early.
    RunFrames(120);
    EXPECT_TRUE(source.isPlaying()) << "held, not ended";
    device->SetAllPaused(false);
    EXPECT_NEAR(FramesUntilStopped(source), 15, 1);
}

TEST_F(OpenAlAudioDeviceTest, PitchAtOrBelowZeroIsRefusedAndTheOldOneKept) {
    // NaN and infinity are refused in the same way as zero and negative values.
    const float refused[] = {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN(),
                             std::numeric_limits<float>::infinity()};
    for (float pitch : refused) {
        SCOPED_TRACE("pitch " + std::to_string(pitch));
        auto voice = device->CreateVoice();
        voice->SetClip(MakeToneClip(0.5f));
        // A pitch other than 1 shows which value survived: 0.5 s at pitch 2 ends after 15 frames,
        // while a fall back to pitch 1 would take 30.
        voice->SetPitch(2.0f);
        log.Clear();
        voice->SetPitch(pitch);
        EXPECT_EQ(log.Lines().size(), 1u);
        voice->Play();
        int frames = 0;
        // The frame limit keeps a voice that never ends from hanging the test.
        while (voice->IsPlaying() && frames < 600) {
            device->Update(kFrame);
            ++frames;
        }
        EXPECT_NEAR(frames, 15, 1);
    }
}

// Clips that cannot be played are logged and leave the voice silent; nothing crashes.
TEST_F(OpenAlAudioDeviceTest, UnplayableClipsLeaveTheVoiceSilent) {
    struct Case {
        const char* what;
        std::shared_ptr<HostAudioClip> clip;
        size_t logLines;
    };
    auto noSamples = std::make_shared<HostAudioClip>();
    auto sixChannels = MakeToneClip(0.1f, 44100, 2);
    // Only the field is changed; the samples are still those of a two-channel tone.
    sixChannels->channels = 6;
    auto noRate = MakeToneClip(0.1f);
    noRate->sampleRate = 0;
    // Having no clip at all is an ordinary state and logs nothing, while each broken clip is worth
    // exactly one line.
    const Case cases[] = {
        {"no clip", nullptr, 0},
        {"no samples", noSamples, 1},
        {"six channels", sixChannels, 1},
        {"no sample rate", noRate, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        log.Clear();
        auto voice = device->CreateVoice();
        voice->SetClip(c.clip);
        voice->Play();
        EXPECT_FALSE(voice->IsPlaying());
        RunFrames(2);
        // Counted after two frames as well, so a complaint repeated by Play or by every Update
        // would show up.
        EXPECT_EQ(log.Lines().size(), c.logLines);
    }
}

TEST_F(OpenAlAudioDeviceTest, HalfFrameAtTheEndOfAStereoClipIsDropped) {
    auto clip = MakeToneClip(0.25f, 44100, 2);
    // The extra sample makes the count odd, leaving a left value without its right one.
    clip->samples.push_back(0);
    auto voice = device->CreateVoice();
    voice->SetClip(clip);
    voice->Play();
    EXPECT_TRUE(voice->IsPlaying());
}

// A clip keeps the buffer id of the device it was first played on; a later device must not
// trust that id.
TEST(OpenAlAudioDeviceLifetime, ClipPlayedOnASecondDeviceAndVoiceOutlivingItsDevice) {
    HostLogCapture log;
    auto clip = MakeToneClip(0.5f);
    // Lives outside the block below, so this voice is still there once its device has been
    // destroyed.
    std::unique_ptr<IAudioVoice> orphan;
    {
        auto first = OpenAlAudioDevice::Create();
        ASSERT_NE(first, nullptr);
        auto voice = first->CreateVoice();
        voice->SetClip(clip);
        voice->Play();
        orphan = first->CreateVoice();
        orphan->SetClip(clip);
    }
    // The orphan's device is gone: it is silent and harmless.
    orphan->Play();
    orphan->SetVolume(0.5f);
    EXPECT_FALSE(orphan->IsPlaying());

    auto second = OpenAlAudioDevice::Create();
    ASSERT_NE(second, nullptr);
    auto voice = second->CreateVoice();
    voice->SetClip(clip);
    voice->SetPitch(2.0f);
    voice->Play();
    int frames = 0;
    while (voice->IsPlaying() && frames < 600) {
        second->Update(kFrame);
        ++frames;
    }
    // The clip already played on the first device must sound in full on the second: 0.5 s at pitch
    // 2 is 15 frames.
    EXPECT_NEAR(frames, 15, 1);
}

TEST_F(OpenAlAudioDeviceTest, FrameTimesThatAreNotFramesRenderNothingOrAreCut) {
    HostSoundSource source(device.get());
    source.SetClip(MakeToneClip(2.0f));
    source.Play();
    // None of these three may move the clock. Were the infinite one cut to a second like the huge
    // one below, the 2 s clip would have nothing left for the final count.
    device->Update(-1.0f);
    device->Update(std::numeric_limits<float>::quiet_NaN());
    device->Update(std::numeric_limits<float>::infinity());
    EXPECT_TRUE(source.isPlaying());
    log.Clear();
    device->Update(1000.0f);
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(source.isPlaying()) << "a huge frame is cut to one second";
    // The clip holds 120 frames and the cut frame used up 60 of them, so 60 remain.
    EXPECT_NEAR(FramesUntilStopped(source), 60, 1);
}
}  // namespace
