/*
 * Turns lines of the sound table into samples and checks what can be measured about them: length,
 * loudness, the edges and the step across a loop. A line goes through SoundTable::Parse in Entry
 * and then through SoundSynth::Render, and the two stages refuse different mistakes. Voices depend
 * on an external speech program, so they are checked both without it and, where it is installed,
 * with it. The last test covers the WAVE encoder and decoder, including damaged headers.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "SoundSynth.h"
#include "SoundTable.h"

namespace {
// A failed parse is recorded by the EXPECT but does not stop the test, so an empty table has to
// give a default entry instead of an index past the end.
SoundEntry Entry(const std::string& line) {
    SoundTable table;
    std::string error;
    EXPECT_TRUE(table.Parse(line, "sounds", error)) << error;
    return table.entries().empty() ? SoundEntry{} : table.entries()[0];
}

// With espeak left empty no speech program is named, and a voice comes out silent. The process id
// in the scratch name keeps test processes running side by side from writing to the same file.
std::vector<int16_t> Render(const std::string& line, const std::string& espeak = {}) {
    std::vector<int16_t> samples;
    std::string error;
    const std::string scratch =
        (std::filesystem::temp_directory_path() / ("vorlu-speech-" + std::to_string(getpid()) + ".wav")).string();
    EXPECT_TRUE(SoundSynth::Render(Entry(line), espeak, scratch, samples, error)) << error;
    return samples;
}

// The subtraction is done in int, so even a jump from -32768 to 32767 does not overflow. Fewer
// than two samples give 0.
int MaxStep(const std::vector<int16_t>& s) {
    int most = 0;
    for (size_t i = 1; i < s.size(); ++i) most = std::max(most, std::abs(s[i] - s[i - 1]));
    return most;
}

// Values up to 100 of 32767 count as silence.
bool HasSound(const std::vector<int16_t>& s) {
    return std::any_of(s.begin(), s.end(), [](int16_t v) { return std::abs(v) > 100; });
}

// Without a PATH variable there are no directories to try, and the answer is false.
bool OnPath(const char* program) {
    std::istringstream path(std::getenv("PATH") ? std::getenv("PATH") : "");
    std::string dir;
    while (std::getline(path, dir, ':'))
        if (access((dir + "/" + program).c_str(), X_OK) == 0) return true;
    return false;
}

// Looping clips join their end to their start without a click: the step across the seam is no
// larger than the steps inside the clip.
TEST(SoundSynth, LoopingRecipesHaveNoSeam) {
    // 0.5 s at 220 Hz is 110 whole cycles, but 0.37 s at 97 Hz is 35.89, so simply cutting that
    // clip to length would leave it in the middle of a cycle.
    const char* lines[] = {
        "Sound/A hum seconds=0.5 freq=220 wave=sine",
        "Sound/A hum seconds=0.37 freq=97 wave=triangle",
        "Sound/A hum seconds=0.4 freq=90 wave=square",
        "Music/A music tempo=150 root=52 bars=2 mode=minor lead=saw",
        "Music/A music tempo=97 bars=1",
    };
    for (const char* line : lines) {
        SCOPED_TRACE(line);
        const auto s = Render(line);
        // Must come before front() and back(), which are undefined on an empty vector.
        ASSERT_GT(s.size(), 100u);
        ASSERT_TRUE(HasSound(s));
        EXPECT_LE(std::abs(s.front() - s.back()), MaxStep(s));
    }
    // A tune is a whole number of beats long.
    EXPECT_EQ(Render("Music/A music tempo=120 bars=3").size(), 3u * 4u * 11025u);
}

// One-shot clips start and end in silence and last as long as the table says.
TEST(SoundSynth, OneShotRecipesLengthAndQuietEdges) {
    struct Case {
        const char* line;
        size_t samples;
    };
    // The counts follow from 22050 samples a second: 0.25 s is 5512.5, rounded up to 5513. The
    // third arp note starts after two steps of 2205 and rings for 4410, 8820 in all.
    const Case cases[] = {
        {"Sound/A tone seconds=0.25 freq=880 wave=square", 5513},
        {"Sound/A sweep seconds=0.5 from=100 to=2000 wave=saw", 11025},
        {"Sound/A noise seconds=0.1 cutoff=0.9", 2205},
        {"Sound/A arp notes=\"60 64 67\" step=0.1 ring=0.2", 2 * 2205 + 4410},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const auto s = Render(c.line);
        EXPECT_EQ(s.size(), c.samples);
        EXPECT_TRUE(HasSound(s));
        EXPECT_LE(std::abs(s.front()), 200);
        EXPECT_LE(std::abs(s.back()), 200);
    }
}

TEST(SoundSynth, NoiseComesFromThePathAlone) {
    EXPECT_EQ(Render("Sound/Bang noise seconds=0.2"), Render("Sound/Bang noise seconds=0.2"));
    // The two lines differ in the path alone, so the path must feed the noise.
    EXPECT_NE(Render("Sound/Bang noise seconds=0.2"), Render("Sound/Boom noise seconds=0.2"));
}

TEST(SoundSynth, VoicesAreSpokenOrSilentWithoutTheSpeechProgram) {
    const auto silent = Render("Sound/VoiceX voice text=\"Get ready!\"");
    EXPECT_GT(silent.size(), 2205u);
    EXPECT_FALSE(HasSound(silent));
    // The skip leaves the test at this point, so the silent half above is checked on every
    // machine.
    if (!OnPath("espeak-ng")) GTEST_SKIP() << "espeak-ng is not installed";
    const auto spoken = Render("Sound/VoiceX voice text=\"Get ready!\"", "espeak-ng");
    EXPECT_GT(spoken.size(), 5000u);
    EXPECT_TRUE(HasSound(spoken));
}

TEST(SoundSynth, TableAndRecipeMistakes) {
    struct Case {
        const char* line;
        const char* expected;
    };
    // These are refused while the table is parsed; the recipe options in the second list are only
    // examined when the clip is rendered.
    const Case parse[] = {
        {"Noise/A tone seconds=1", "is not Sound/<name> or Music/<name>"},
        {"Sound/ tone seconds=1", "is not Sound/<name>"},
        {"Sound/A-b tone seconds=1", "is not Sound/<name>"},
        {"Sound/A whistle seconds=1", "unknown recipe \"whistle\""},
        {"Sound/A tone\nSound/A sweep", "sounds:2: Sound/A is listed twice (first on line 1)"},
        {"Sound/A", "expected PATH RECIPE"},
    };
    for (const Case& c : parse) {
        SCOPED_TRACE(c.line);
        SoundTable table;
        std::string error;
        EXPECT_FALSE(table.Parse(c.line, "sounds", error));
        EXPECT_NE(error.find(c.expected), std::string::npos) << error;
    }
    // "nan" needs its own attention because it compares false with both ends of a range, and "0,5"
    // because a number reader may stop at the comma and accept the 0.
    const Case render[] = {
        {"Sound/A tone freq=440", "Sound/A: seconds= is needed"},
        {"Sound/A tone seconds=0.1 wave=pulse", "wave=pulse is none of"},
        {"Sound/A tone seconds=100", "seconds=100 is not a number from"},
        {"Sound/A tone seconds=nan", "seconds=nan is not a number"},
        {"Sound/A tone seconds=0,5", "is not a number"},
        {"Sound/A sweep seconds=0.1 from=100", "to= is needed"},
        {"Sound/A arp notes=\"60 x\"", "notes= holds MIDI note numbers"},
        {"Sound/A arp", "notes= is needed"},
        {"Sound/A voice", "text= is needed"},
        {"Music/A music lead=organ", "lead=organ"},
    };
    for (const Case& c : render) {
        SCOPED_TRACE(c.line);
        std::vector<int16_t> samples;
        std::string error;
        // The scratch path cannot be written, but the errors expected here are about the table
        // line, not the file.
        EXPECT_FALSE(SoundSynth::Render(Entry(c.line), {}, "/nonexistent/scratch.wav", samples, error));
        EXPECT_NE(error.find(c.expected), std::string::npos) << error;
    }
}

TEST(SoundSynth, WaveFilesRoundTripAndBrokenOnesAreRefused) {
    // Both ends of the 16-bit range and small values of either sign reveal a wrong byte order or a
    // lost sign.
    const std::vector<int16_t> samples = {0, 1, -1, 32767, -32768, 1234};
    std::vector<int16_t> back;
    int rate = 0;
    std::string error;
    const std::string wav = SoundSynth::EncodeWav(samples);
    ASSERT_TRUE(SoundSynth::DecodeWav(wav, back, rate, error)) << error;
    EXPECT_EQ(back, samples);
    EXPECT_EQ(rate, SoundSynth::RATE);

    // The offsets are those of a plain 44-byte WAVE header: 20 is the format tag, 34 the bits per
    // sample, 16 to 19 the size of the format chunk and 40 to 43 the size of the data. A chunk
    // size of 0xffffffff must not wrap the read position round.
    std::string eightBit = wav;
    eightBit[34] = 8;
    std::string compressed = wav;
    compressed[20] = 3;
    std::string hugeChunk = wav;
    hugeChunk[16] = hugeChunk[17] = hugeChunk[18] = hugeChunk[19] = static_cast<char>(0xff);
    const std::pair<std::string, const char*> broken[] = {
        {"RIFF", "not a WAVE file"},
        {eightBit, "not 16-bit"},
        {compressed, "not plain PCM"},
        {wav.substr(0, 36), "no sound data"},
        {hugeChunk, "no sound data"},
    };
    for (const auto& [bytes, expected] : broken) {
        SCOPED_TRACE(expected);
        EXPECT_FALSE(SoundSynth::DecodeWav(bytes, back, rate, error));
        EXPECT_NE(error.find(expected), std::string::npos) << error;
    }
    // Streamed speech output may claim more data than there is: what is there is read.
    std::string open = wav;
    // The header now claims 16777215 bytes while only 12 follow.
    open[40] = open[41] = open[42] = static_cast<char>(0xff);
    ASSERT_TRUE(SoundSynth::DecodeWav(open, back, rate, error));
    EXPECT_EQ(back, samples);
}
}  // namespace
