#include <gtest/gtest.h>
#include <sndfile.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/HostAudioClip.h"
#include "platform/HostResources.h"
#include "platform/HostSoundSource.h"
#include "platform/sdl/OpenAlAudioDevice.h"
#include "platform/sdl/SndfileDecoder.h"
#include "AudioTestSupport.h"

namespace fs = std::filesystem;

namespace {
// A scratch asset folder, removed afterwards.
class ScratchFolder {
public:
    ScratchFolder() : m_root(fs::temp_directory_path() / ("vorlu-sound-" + std::to_string(getpid()))) {
        fs::remove_all(m_root);
        fs::create_directories(m_root / "Sound");
    }
    ~ScratchFolder() { fs::remove_all(m_root); }
    std::string Path(const std::string& relative) const { return (m_root / relative).string(); }
    std::string Root() const { return m_root.string(); }

private:
    fs::path m_root;
};

void WriteSound(const std::string& file, int format, int rate, int channels, const std::vector<int16_t>& samples) {
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = channels;
    info.format = format;
    SNDFILE* out = sf_open(file.c_str(), SFM_WRITE, &info);
    ASSERT_NE(out, nullptr) << sf_strerror(nullptr);
    if (!samples.empty()) sf_writef_short(out, samples.data(), static_cast<sf_count_t>(samples.size() / channels));
    sf_close(out);
}

std::vector<int16_t> Ramp(size_t count) {
    std::vector<int16_t> samples(count);
    for (size_t i = 0; i < count; ++i) samples[i] = static_cast<int16_t>((i * 37) % 20000 - 10000);
    return samples;
}

TEST(SndfileDecoder, ReadsWaveAndOggIntoSixteenBitClips) {
    struct Case {
        const char* file;
        int format;
        int rate;
        int channels;
        bool exact;
    };
    const Case cases[] = {
        {"mono.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 22050, 1, true},
        {"stereo.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 44100, 2, true},
        {"float.wav", SF_FORMAT_WAV | SF_FORMAT_FLOAT, 44100, 1, true},
        {"mono.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS, 44100, 1, false},
    };
    ScratchFolder folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const auto samples = Ramp(static_cast<size_t>(c.rate / 4 * c.channels));
        WriteSound(folder.Path(c.file), c.format, c.rate, c.channels, samples);
        auto clip = SndfileDecoder::Decode(folder.Path(c.file));
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->sampleRate, c.rate);
        EXPECT_EQ(clip->channels, c.channels);
        EXPECT_FALSE(clip->standIn);
        EXPECT_NEAR(clip->lengthSeconds(), 0.25f, 0.001f);
        if (c.exact) {
            EXPECT_EQ(clip->samples, samples);
        }
    }
}

TEST(SndfileDecoder, RefusesWhatIsNoPlayableSoundWithTheReason) {
    ScratchFolder folder;
    {
        std::ofstream garbage(folder.Path("garbage.wav"), std::ios::binary);
        garbage << "RIFF this is not a sound at all";
    }
    WriteSound(folder.Path("empty.wav"), SF_FORMAT_WAV | SF_FORMAT_PCM_16, 44100, 1, {});
    WriteSound(folder.Path("three.wav"), SF_FORMAT_WAV | SF_FORMAT_PCM_16, 44100, 3, Ramp(300));
    for (const char* name : {"garbage.wav", "empty.wav", "three.wav", "absent.wav"}) {
        SCOPED_TRACE(name);
        HostLogCapture log;
        EXPECT_EQ(SndfileDecoder::Decode(folder.Path(name)), nullptr);
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_NE(log.Lines()[0].find(name), std::string::npos);
    }
}

// Through the resources and the loopback device: a missing or unreadable clip is a short silence
// that plays and ends like any clip.
TEST(SndfileDecoder, MissingOrUnreadableClipIsAStandInThatPlays) {
    ScratchFolder folder;
    {
        std::ofstream garbage(folder.Path("Sound/Broken.wav"), std::ios::binary);
        garbage << "not a sound";
    }
    WriteSound(folder.Path("Sound/Good.wav"), SF_FORMAT_WAV | SF_FORMAT_PCM_16, 22050, 1, Ramp(22050 / 2));
    HostResources resources(folder.Root());
    resources.SetClipDecoder(SndfileDecoder::AsClipDecoder());
    auto device = OpenAlAudioDevice::Create();
    ASSERT_NE(device, nullptr);

    struct Case {
        const char* path;
        bool standIn;
        int frames;
    };
    const Case cases[] = {{"Sound/Good", false, 30}, {"Sound/Missing", true, 6}, {"Sound/Broken", true, 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        auto clip = resources.LoadClipOrStandIn(c.path);
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->standIn, c.standIn);
        HostSoundSource source(device.get());
        source.SetClip(clip);
        source.Play();
        int frames = 0;
        while (source.isPlaying() && frames < 600) {
            device->Update(1.0f / 60.0f);
            ++frames;
        }
        EXPECT_NEAR(frames, c.frames, 1);
    }
}
}  // namespace
