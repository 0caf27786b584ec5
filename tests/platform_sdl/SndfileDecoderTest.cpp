/*
 * Writes small sound files into a scratch folder, decodes them and checks either the resulting
 * clip or the single log line that explains a refusal. Readable files must keep their rate,
 * channels and length; files with a bad header, type or content must give a null clip. One test
 * goes further and plays clips through the resources and the audio device, counting the frames
 * until they end. Two hand-made headers that declare far more audio than the file holds are also
 * decoded in a child process with limited memory.
 */
#include <gtest/gtest.h>
#include <sndfile.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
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
    // The process id keeps test processes that run at the same time out of each other's folder.
    // Clearing it first matters when an earlier run with the same id ended before its destructor
    // could remove the files.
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

// The ASSERT only leaves this helper, not the calling test, which then goes on to decode a file
// that was not written. With no samples the file is opened and closed without a write, which
// leaves a header and no audio.
void WriteSound(const std::string& file, int format, int rate, int channels, const std::vector<int16_t>& samples) {
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = channels;
    info.format = format;
    SNDFILE* out = sf_open(file.c_str(), SFM_WRITE, &info);
    ASSERT_NE(out, nullptr) << sf_strerror(nullptr);
    // sf_writef_short counts frames, not samples, hence the division: 300 samples in 3 channels
    // are 100 frames.
    if (!samples.empty()) sf_writef_short(out, samples.data(), static_cast<sf_count_t>(samples.size() / channels));
    sf_close(out);
}

// Samples climb by 37 from -10000 and wrap below 10000: index 540 gives 19980 - 10000 = 9980,
// index 541 gives 17 - 10000 = -9983. Neighbouring samples differ, so a shifted, swapped or
// dropped sample shows up in an exact comparison.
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
        // A quarter of a second per channel. The integer division comes first, so the count stays
        // a multiple of the channels: 22050 / 4 is 5512 frames, or 0.24998 s, which the tolerance
        // on the length below allows for.
        const auto samples = Ramp(static_cast<size_t>(c.rate / 4 * c.channels));
        WriteSound(folder.Path(c.file), c.format, c.rate, c.channels, samples);
        auto clip = SndfileDecoder::Decode(folder.Path(c.file));
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->sampleRate, c.rate);
        EXPECT_EQ(clip->channels, c.channels);
        EXPECT_FALSE(clip->standIn);
        EXPECT_NEAR(clip->lengthSeconds(), 0.25f, 0.001f);
        // Vorbis is lossy, so its samples are not compared, only the rate, channels and length. A
        // float holds every 16-bit value exactly, so the float file must come back unchanged.
        if (c.exact) {
            EXPECT_EQ(clip->samples, samples);
        }
    }
}

TEST(SndfileDecoder, RefusesWhatIsNoPlayableSoundWithTheReason) {
    ScratchFolder folder;
    {
        // The inner scope closes the stream, so the bytes are on disk before anything decodes
        // them.
        std::ofstream garbage(folder.Path("garbage.wav"), std::ios::binary);
        garbage << "RIFF this is not a sound at all";
    }
    WriteSound(folder.Path("empty.wav"), SF_FORMAT_WAV | SF_FORMAT_PCM_16, 44100, 1, {});
    WriteSound(folder.Path("three.wav"), SF_FORMAT_WAV | SF_FORMAT_PCM_16, 44100, 3, Ramp(300));
    for (const char* name : {"garbage.wav", "empty.wav", "three.wav", "absent.wav"}) {
        SCOPED_TRACE(name);
        // A new capture for each name, so the count of one line below covers this refusal alone.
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
        // The cap of 600 updates, 10 s of device time, turns a clip that never ends into a failed
        // expectation instead of a hang.
        while (source.isPlaying() && frames < 600) {
            device->Update(1.0f / 60.0f);
            ++frames;
        }
        EXPECT_NEAR(frames, c.frames, 1);
    }
}

// A FLAC stream header alone, 42 bytes: "fLaC", the last-metadata-block STREAMINFO header and
// its 34 bytes (block sizes 4096, frame sizes unknown, then 20 bits of rate, 3 of channels - 1,
// 5 of bits - 1 and 36 of frames, and an empty MD5). There is no audio after it.
std::string FlacHeaderOnly(const std::array<unsigned char, 8>& rateChannelsBitsFrames) {
    // 4 bytes of tag, 14 of fixed fields, 8 from the caller and 16 zero bytes make the 42 that the
    // test asserts.
    std::string bytes = "fLaC";
    for (const unsigned char b : {0x80, 0x00, 0x00, 0x22, 0x10, 0x00, 0x10, 0x00, 0, 0, 0, 0, 0, 0})
        bytes.push_back(static_cast<char>(b));
    for (const unsigned char b : rateChannelsBitsFrames) bytes.push_back(static_cast<char>(b));
    bytes.append(16, '\0');
    return bytes;
}

// 655350 Hz, 2 channels, 16 bits, 393,209,990 frames: 600 s, 1.5 GB of 16-bit samples.
const std::array<unsigned char, 8> kHugeRate = {0x9f, 0xff, 0x62, 0xf0, 0x17, 0x6f, 0xe8, 0x86};
// 44100 Hz, 2 channels, 16 bits, 26,000,000 frames: 590 s, 104 MB that are not there.
const std::array<unsigned char, 8> kEmptyPromise = {0x0a, 0xc4, 0x42, 0xf0, 0x01, 0x8c, 0xba, 0x80};

#ifndef __SANITIZE_ADDRESS__
// In a child process: decodes with only 64 MB more than the process has mapped now, and exits
// with 0 when the file was refused.
[[noreturn]] void RefuseWithLittleRoom(const std::string& file) {
    // The first number in statm is the size of the whole address space in pages, the same quantity
    // RLIMIT_AS limits. The limit cannot be taken back by an unprivileged process, so this must
    // run in a child.
    std::ifstream statm("/proc/self/statm");
    unsigned long long pages = 0;
    statm >> pages;
    const rlim_t limit = static_cast<rlim_t>(pages) * static_cast<rlim_t>(::sysconf(_SC_PAGESIZE)) + (64u << 20);
    const rlimit room{limit, limit};
    ::setrlimit(RLIMIT_AS, &room);
    // _Exit skips static destructors and exit handlers, which belong to the parent test program
    // and would run under the limit here.
    std::_Exit(SndfileDecoder::Decode(file) == nullptr ? 0 : 1);
}
#endif

TEST(SndfileDecoder, HeaderThatPromisesGigabytesIsRefusedBeforeAnythingIsAllocated) {
    ScratchFolder folder;
    struct Case {
        const char* file;
        std::array<unsigned char, 8> header;
        const char* why;
    };
    // Each header gets past a different check. The first stays 10 frames short of 600 s, so its
    // rate is the reason to refuse it. The second has an ordinary rate, 2 channels and less than
    // 600 s, so the refusal can only come when reading finds no audio.
    const Case cases[] = {
        {"flac-in-wave.wav", kHugeRate, "a sample rate of 655350 Hz"},
        {"empty-promise.wav", kEmptyPromise, "no samples could be read"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string bytes = FlacHeaderOnly(c.header);
        ASSERT_EQ(bytes.size(), 42u);
        // The temporary stream is closed at the end of the statement, before Decode opens the
        // file. The bytes are FLAC despite the name, since libsndfile recognises the format by
        // content.
        std::ofstream(folder.Path(c.file), std::ios::binary) << bytes;

        HostLogCapture log;
        EXPECT_EQ(SndfileDecoder::Decode(folder.Path(c.file)), nullptr);
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_NE(log.Lines()[0].find(c.why), std::string::npos) << log.Lines()[0];

#ifndef __SANITIZE_ADDRESS__
        // With 64 MB of room: decoding what the header declares would need gigabytes. (The
        // address sanitizer maps terabytes of shadow memory and cannot run under a limit.)
        EXPECT_EXIT(RefuseWithLittleRoom(folder.Path(c.file)), ::testing::ExitedWithCode(0), "");
#endif
    }
}

TEST(SndfileDecoder, HeaderCheckRefusesShapesNoClipHas) {
    struct Case {
        int rate;
        int channels;
        int64_t frames;
        const char* why;  // empty: accepted
    };
    // The limits are tested on both sides: 44100 * 600 frames are exactly 600 s and pass, one
    // frame more is refused. INT64_MAX frames in two channels must still be reported as too long,
    // so the length check may not overflow.
    const Case cases[] = {
        {44100, 2, 44100 * 600, ""},
        {SndfileDecoder::MIN_SAMPLE_RATE, 1, 1, ""},
        {SndfileDecoder::MAX_SAMPLE_RATE, 2, SndfileDecoder::MAX_SAMPLE_RATE * 600LL, ""},
        {SndfileDecoder::MAX_SAMPLE_RATE + 1, 1, 1, "sample rate of 192001 Hz"},
        {SndfileDecoder::MIN_SAMPLE_RATE - 1, 1, 1, "sample rate of 999 Hz"},
        {0, 1, 1, "no sample rate"},
        {-44100, 1, 1, "no sample rate"},
        {44100, 0, 1, "0 channels"},
        {44100, 3, 1, "3 channels"},
        {44100, 1, 0, "no samples"},
        {44100, 1, -5, "no samples"},
        {44100, 1, 44100 * 600 + 1, "longer than 600 s"},
        {44100, 2, INT64_MAX, "longer than 600 s"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.rate) + " Hz, " + std::to_string(c.channels) + " ch, " +
                     std::to_string(c.frames));
        const std::string why = SndfileDecoder::CheckHeader(c.rate, c.channels, c.frames);
        // Searching for an empty string succeeds in any text, so accepted shapes need their own
        // check that no reason came back.
        if (*c.why == '\0') {
            EXPECT_TRUE(why.empty()) << why;
        } else {
            EXPECT_NE(why.find(c.why), std::string::npos) << why;
        }
    }
}

TEST(SndfileDecoder, FilesThatAreNoRegularFilesAreRefusedWithoutWaiting) {
    ScratchFolder folder;
    ASSERT_EQ(::mkfifo(folder.Path("fifo.wav").c_str(), 0644), 0);
    fs::create_directories(folder.Path("folder.wav"));
    // Opening a FIFO for reading normally blocks until a writer appears, and /dev/zero never
    // reaches an end. A decoder that tried to read either would hang this test rather than fail
    // it.
    for (const std::string& path : {folder.Path("fifo.wav"), folder.Path("folder.wav"), std::string("/dev/zero")}) {
        SCOPED_TRACE(path);
        HostLogCapture log;
        EXPECT_EQ(SndfileDecoder::Decode(path), nullptr);
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_NE(log.Lines()[0].find("\"" + path + "\" not read: it is a"), std::string::npos) << log.Lines()[0];
    }
}
}  // namespace
