/*
 * Turns one sound entry into 16-bit mono samples and converts between samples and WAVE bytes.
 * Render reads the entry's options through Options, fills a buffer of doubles according to the
 * recipe, and hands it to ToPcm for gain, clamping and rounding. Bad options do not stop the work:
 * Options keeps the first complaint, rendering goes on with fallback values, and Render fails at
 * the end. Randomness is seeded from the entry's path, so a synthesized sound comes out the same
 * on each run. The voice recipe instead runs a speech program that writes a scratch file, which
 * DecodeWav reads back.
 */
#include "SoundSynth.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "TableLine.h"

extern char** environ;

namespace {
constexpr double kPi = 3.14159265358979323846;

// Reads the options of one entry, remembering the first bad one.
class Options {
public:
    explicit Options(const SoundEntry& entry) : m_entry(entry) {}

    // A missing key gives the fallback, which is not itself held against the range. A bad value is
    // recorded and also gives the fallback, so the caller always has a number to go on with.
    double Number(const std::string& key, double fallback, double low, double high) {
        auto it = m_entry.options.find(key);
        if (it == m_entry.options.end()) return fallback;
        double value = 0;
        if (!TableLine::ToDouble(it->second, value) || value < low || value > high) {
            Fail(key + "=" + it->second + " is not a number from " + Text(low) + " to " + Text(high));
            return fallback;
        }
        return value;
    }
    // When the key is missing this records the error and still returns low, so later divisions,
    // such as by seconds, do not meet a zero.
    double Required(const std::string& key, double low, double high) {
        if (!m_entry.options.count(key)) Fail(key + "= is needed");
        return Number(key, low, low, high);
    }
    std::string String(const std::string& key, const std::string& fallback) const {
        auto it = m_entry.options.find(key);
        return it == m_entry.options.end() ? fallback : it->second;
    }
    void Fail(const std::string& why) {
        // Later errors are dropped: the first is the one the user sees.
        if (m_error.empty()) m_error = why;
    }
    const std::string& error() const { return m_error; }

private:
    static std::string Text(double v) {
        std::ostringstream s;
        s << v;
        return s.str();
    }
    // A reference, so the entry must outlive this object.
    const SoundEntry& m_entry;
    std::string m_error;
};

// FNV-1a over the bytes of the text. A result of 0 is replaced by 1, because xorshift started at 0
// would yield 0 forever.
uint32_t Seed(const std::string& text) {
    uint32_t h = 2166136261u;
    for (unsigned char c : text) h = (h ^ c) * 16777619u;
    return h ? h : 1u;
}

// xorshift32: small, and the same on every machine.
class Random {
public:
    explicit Random(uint32_t seed) : m_state(seed) {}
    uint32_t Next() {
        m_state ^= m_state << 13;
        m_state ^= m_state >> 17;
        m_state ^= m_state << 5;
        return m_state;
    }
    // Uses the upper 24 bits: the largest value is 16777215 / 16777216, just below 1.
    double Unit() { return (Next() >> 8) / 16777216.0; }  // [0, 1)

private:
    uint32_t m_state;
};

// Phase counts cycles, not radians, and only its fraction matters, so callers may let it grow. The
// triangle starts at its peak: p = 0 gives 1, 0.25 gives 0, 0.5 gives -1. Square and saw are
// scaled down to 0.6 and 0.7. A name not tested here falls through to the sine.
double Wave(const std::string& wave, double phase) {
    const double p = phase - std::floor(phase);
    if (wave == "square") return p < 0.5 ? 0.6 : -0.6;
    if (wave == "triangle") return 4.0 * std::fabs(p - 0.5) - 1.0;
    if (wave == "saw") return (2.0 * p - 1.0) * 0.7;
    return std::sin(2.0 * kPi * p);
}

bool KnownWave(const std::string& wave) {
    return wave == "sine" || wave == "square" || wave == "triangle" || wave == "saw";
}

// Note 69 is 440 Hz and 12 notes make an octave, so 57 gives 220 Hz and 81 gives 880 Hz.
double MidiToHz(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }

size_t SampleCount(double seconds) { return static_cast<size_t>(std::lround(seconds * SoundSynth::RATE)); }

// Short fades at both ends keep one-shot sounds from clicking.
void EdgeFades(std::vector<double>& s) {
    // At most 5 ms, and at most half the sound, so the two ramps never cross. With 0 or 1 samples
    // fade is 0 and the loop, with its division, does not run.
    const size_t fade = std::min(s.size() / 2, static_cast<size_t>(SoundSynth::RATE / 200));
    for (size_t i = 0; i < fade; ++i) {
        const double g = static_cast<double>(i) / fade;
        s[i] *= g;
        s[s.size() - 1 - i] *= g;
    }
}

// Mixed notes can add up beyond 1, so values are clamped before the cast; without that they would
// not fit 16 bits. Full scale maps to 32767 and -32767.
void ToPcm(const std::vector<double>& in, double gain, std::vector<int16_t>& out) {
    out.resize(in.size());
    for (size_t i = 0; i < in.size(); ++i) {
        const double v = std::clamp(in[i] * gain, -1.0, 1.0);
        out[i] = static_cast<int16_t>(std::lround(v * 32767.0));
    }
}

// A note of the tune: an attack, a decay to the end of its length, nothing beyond.
void AddNote(std::vector<double>& s, size_t start, size_t length, double hz, const std::string& wave, double level) {
    double phase = 0;
    const double step = hz / SoundSynth::RATE;
    const size_t attack = std::max<size_t>(1, SoundSynth::RATE / 100);
    // Stops at the end of the buffer, so a note that is too long is cut rather than written past
    // it. Samples are added, not set, which is what lets notes sound together.
    for (size_t i = 0; i < length && start + i < s.size(); ++i) {
        // The ramp up takes 10 ms while the second factor falls evenly over the note: halfway
        // through, with the attack over, the envelope is 0.5.
        const double env = std::min(1.0, static_cast<double>(i) / attack) * (1.0 - static_cast<double>(i) / length);
        s[start + i] += level * env * Wave(wave, phase);
        phase += step;
    }
}

// Starts the program directly, looked up on PATH, and waits for it. No shell takes part, so a text
// with blanks or quotes arrives as one argument. A program ended by a signal counts as failed,
// like a nonzero exit code.
bool RunSpeech(const std::string& program, const std::vector<std::string>& args, std::string& error) {
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    // The argument list must end in a null pointer; the others point into program and args, which
    // outlive the call.
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0) {
        error = program + " could not be started";
        return false;
    }
    int status = 0;
    if (waitpid(pid, &status, 0) < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        error = program + " failed";
        return false;
    }
    return true;
}

bool Speak(const SoundEntry& entry, Options& o, const std::string& program, const std::string& scratch,
           std::vector<double>& s, std::string& error) {
    const std::string text = o.String("text", "");
    if (text.empty()) o.Fail("text= is needed");
    const int speed = static_cast<int>(o.Number("speed", 150, 80, 400));
    const int pitch = static_cast<int>(o.Number("pitch", 50, 0, 99));
    // True although nothing was made: the error sits in o, and Render reports it after the recipe.
    // False is kept for a speech program or its output failing.
    if (!o.error().empty()) return true;
    // An empty program name is not an error. Ten characters of text give 0.2 + 0.07 * 10 = 0.9
    // seconds of silence.
    if (program.empty()) {
        // No speech program on this machine: the line stays silent, as long as a short phrase.
        s.assign(SampleCount(0.2 + 0.07 * static_cast<double>(text.size())), 0.0);
        return true;
    }
    // Removes a leftover first, so that old output cannot be taken for this entry's speech.
    std::remove(scratch.c_str());
    if (!RunSpeech(program, {"-v", "en", "-s", std::to_string(speed), "-p", std::to_string(pitch), "-w", scratch, text},
                   error)) {
        error = entry.path + ": " + error;
        return false;
    }
    std::ifstream in(scratch, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    in.close();
    std::remove(scratch.c_str());
    std::vector<int16_t> pcm;
    int rate = 0;
    if (!SoundSynth::DecodeWav(bytes.str(), pcm, rate, error)) {
        error = entry.path + ": speech output: " + error;
        return false;
    }
    // Resampled to the table's rate by linear steps (speech comes at 22050 Hz already).
    const double ratio = static_cast<double>(rate) / SoundSynth::RATE;
    // Counts the output positions that fall on or before the last input sample. With 3 samples at
    // half the table's rate, ratio is 0.5 and floor(2 / 0.5) + 1 = 5 positions: 0, 0.5, 1, 1.5 and
    // 2. The empty case is split off because size() - 1 would wrap.
    const size_t count = pcm.empty() ? 0 : static_cast<size_t>(std::floor((pcm.size() - 1) / ratio)) + 1;
    s.resize(count);
    for (size_t i = 0; i < count; ++i) {
        const double at = i * ratio;
        const size_t k = static_cast<size_t>(at);
        const double f = at - k;
        // At the last sample there is no right neighbour, so it stands in for its own.
        const double a = pcm[k] / 32768.0, b = pcm[std::min(k + 1, pcm.size() - 1)] / 32768.0;
        s[i] = a + (b - a) * f;
    }
    if (s.empty()) s.assign(SampleCount(0.5), 0.0);
    return true;
}
}  // namespace

// On failure samples is left as it was, since ToPcm runs last. The program and the scratch file
// matter to the voice recipe alone.
bool SoundSynth::Render(const SoundEntry& entry, const std::string& espeakProgram, const std::string& scratchFile,
                        std::vector<int16_t>& samples, std::string& error) {
    Options o(entry);
    std::vector<double> s;
    const std::string wave = o.String("wave", "sine");
    if (!KnownWave(wave)) o.Fail("wave=" + wave + " is none of sine, square, triangle, saw");
    const double gain = o.Number("gain", 0.5, 0.0, 1.0);
    const std::string& r = entry.recipe;
    Random random(Seed(entry.path));

    if (r == "tone" || r == "sweep") {
        const double seconds = o.Required("seconds", 0.01, 30);
        const double from = r == "tone" ? o.Number("freq", 440, 20, 10000) : o.Required("from", 20, 10000);
        // For a tone both ends are equal, so the power below is 1 and the pitch stays put. A sweep
        // from 200 to 800 Hz passes 400 Hz, not 500, at half time.
        const double to = r == "tone" ? from : o.Required("to", 20, 10000);
        const double decay = o.Number("decay", r == "tone" ? 4 : 2, 0, 100);
        s.resize(SampleCount(seconds));
        double phase = 0;
        for (size_t i = 0; i < s.size(); ++i) {
            const double t = static_cast<double>(i) / RATE;
            // Exponential glide: the pitch moves evenly on the musical scale.
            const double hz = from * std::pow(to / from, t / seconds);
            s[i] = Wave(wave, phase) * std::exp(-decay * t);
            // Phase is summed step by step because the frequency changes; multiplying the current
            // frequency by the elapsed time would bend the glide.
            phase += hz / RATE;
        }
        EdgeFades(s);
    } else if (r == "noise") {
        const double seconds = o.Required("seconds", 0.01, 30);
        const double cutoff = o.Number("cutoff", 0.3, 0.001, 1.0);
        const double decay = o.Number("decay", 6, 0, 100);
        s.resize(SampleCount(seconds));
        double low = 0;
        for (size_t i = 0; i < s.size(); ++i) {
            const double t = static_cast<double>(i) / RATE;
            // A one-pole low-pass: low moves towards each new random value by the share cutoff. At
            // 1 the noise passes unchanged; smaller values sound duller.
            low += cutoff * ((random.Unit() * 2.0 - 1.0) - low);
            // Smoothing also makes the noise quieter, and the division makes up for it: a cutoff
            // of 0.25 doubles the level.
            s[i] = low * std::exp(-decay * t) / std::sqrt(cutoff);
        }
        EdgeFades(s);
    } else if (r == "arp") {
        std::istringstream notes(o.String("notes", ""));
        std::vector<double> pitches;
        std::string word;
        while (notes >> word) {
            double n = 0;
            // A bad note is still stored; that does no harm, as the recorded error makes Render
            // discard the buffer.
            if (!TableLine::ToDouble(word, n) || n < 20 || n > 110) o.Fail("notes= holds MIDI note numbers 20 to 110");
            pitches.push_back(n);
        }
        if (pitches.empty()) o.Fail("notes= is needed");
        const double step = o.Number("step", 0.08, 0.01, 2);
        const double ring = o.Number("ring", step * 3, 0.01, 5);
        const size_t stepSamples = SampleCount(step), ringSamples = SampleCount(ring);
        // Room for the last note to ring out: 3 notes with step 0.08 and ring 0.24 take 2 * 0.08 +
        // 0.24 = 0.4 seconds. The empty case must be split off, or size() - 1 would wrap.
        s.assign(stepSamples * (pitches.empty() ? 0 : pitches.size() - 1) + ringSamples, 0.0);
        for (size_t k = 0; k < pitches.size(); ++k)
            AddNote(s, k * stepSamples, ringSamples, MidiToHz(pitches[k]), wave, 0.8);
        EdgeFades(s);
    } else if (r == "hum") {
        // Loops seamlessly: whole cycles of the tone and of its tremolo.
        const double freq = o.Number("freq", 110, 20, 10000);
        const double seconds = o.Required("seconds", 0.05, 30);
        // The length gives way to the pitch: 0.5 seconds at 111 Hz is 55.5 cycles, rounded to 56,
        // so the loop lasts about 0.505 seconds.
        const double cycles = std::max(1.0, std::round(seconds * freq));
        const size_t count = static_cast<size_t>(std::lround(cycles / freq * RATE));
        // Since count was rounded to whole samples, the frequency is adjusted slightly so that
        // exactly cycles periods fit it.
        const double exactFreq = cycles * RATE / static_cast<double>(count);
        s.resize(count);
        for (size_t i = 0; i < count; ++i) {
            const double p = static_cast<double>(i) / count;
            // Four tremolo swings span the loop, between 0.6 and 1.0 of the level. There are no
            // edge fades here, as they would be heard as a dip at each repeat.
            s[i] = Wave(wave, exactFreq * static_cast<double>(i) / RATE) * (0.8 + 0.2 * std::sin(2 * kPi * 4 * p));
        }
    } else if (r == "music") {
        // Bass, chords and a melody over a four-chord round; the tune is a whole number of bars and
        // every note ends inside it, so it loops without a seam.
        const double tempo = o.Number("tempo", 120, 40, 240);
        const double root = o.Number("root", 57, 24, 84);
        const int bars = static_cast<int>(o.Number("bars", 8, 1, 64));
        const std::string lead = o.String("lead", "square");
        if (!KnownWave(lead)) o.Fail("lead=" + lead + " is none of sine, square, triangle, saw");
        const bool minor = o.String("mode", "major") == "minor";
        // Rounded to whole samples once; bars, chords and notes are all placed in multiples of it,
        // so they stay aligned however long the tune is.
        const size_t beat = SampleCount(60.0 / tempo);
        s.assign(beat * 4 * static_cast<size_t>(bars), 0.0);
        static const int kMajorRound[4] = {0, 7, 9, 5};
        static const int kMinorRound[4] = {0, 8, 3, 10};
        static const int kMajorScale[5] = {0, 2, 4, 7, 9};
        static const int kMinorScale[5] = {0, 3, 5, 7, 10};
        const int* round = minor ? kMinorRound : kMajorRound;
        const int* scale = minor ? kMinorScale : kMajorScale;
        for (int bar = 0; bar < bars; ++bar) {
            const double chord = root + round[bar % 4];
            const size_t barStart = static_cast<size_t>(bar) * 4 * beat;
            // Picks the chords that take a minor third: the first of the minor round, and the
            // third of the major round, the one 9 semitones above the root.
            const bool chordMinor = minor ? (bar % 4 == 0) : (bar % 4 == 2);
            for (int b = 0; b < 4; ++b) AddNote(s, barStart + b * beat, beat, MidiToHz(chord - 12), "triangle", 0.5);
            for (double interval : {0.0, chordMinor ? 3.0 : 4.0, 7.0})
                AddNote(s, barStart, 4 * beat, MidiToHz(chord + interval), "sine", 0.12);
            for (int e = 0; e < 8; ++e) {
                // A quarter of the eighth-note slots are rests. The melody follows from the order
                // of the random draws, so adding, removing or moving one changes the tunes.
                if (random.Unit() < 0.25) continue;
                const int degree = static_cast<int>(random.Next() % 5);
                const int octave = random.Unit() < 0.3 ? 24 : 12;
                // Multiplied before halving, so with an odd beat the even slots still fall exactly
                // on the beat.
                AddNote(s, barStart + e * beat / 2, beat / 2, MidiToHz(root + scale[degree] + octave), lead, 0.18);
            }
        }
    } else if (r == "voice") {
        if (!Speak(entry, o, espeakProgram, scratchFile, s, error)) return false;
    }
    // The single place where bad options turn into a failure, so a new recipe needs only to call
    // Fail.
    if (!o.error().empty()) {
        error = entry.path + ": " + o.error();
        return false;
    }
    // Voice is doubled, so the default gain of 0.5 leaves speech at its own level; higher gains
    // may be clamped.
    ToPcm(s, gain * (r == "voice" ? 2.0 : 1.0), samples);
    return true;
}

// Values are written byte by byte, lowest first, so the result does not depend on the machine's
// byte order.
std::string SoundSynth::EncodeWav(const std::vector<int16_t>& samples) {
    std::string out;
    auto u32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i) out += static_cast<char>((v >> (8 * i)) & 0xff);
    };
    auto u16 = [&](uint16_t v) {
        out += static_cast<char>(v & 0xff);
        out += static_cast<char>(v >> 8);
    };
    const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
    out += "RIFF";
    // Counts what follows this field: 100 samples make 200 data bytes, so it holds 236 and the
    // whole file has 244 bytes.
    u32(36 + dataBytes);
    out += "WAVEfmt ";
    u32(16);
    u16(1);
    u16(1);
    u32(RATE);
    u32(RATE * 2);
    u16(2);
    u16(16);
    out += "data";
    u32(dataBytes);
    for (int16_t v : samples) u16(static_cast<uint16_t>(v));
    return out;
}

bool SoundSynth::DecodeWav(const std::string& bytes, std::vector<int16_t>& samples, int& rate, std::string& error) {
    // Neither reader checks bounds; the conditions before each use must ensure the bytes are
    // there.
    auto u32 = [&](size_t at) {
        uint32_t v = 0;
        for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
        return v;
    };
    auto u16 = [&](size_t at) {
        return static_cast<uint16_t>(static_cast<unsigned char>(bytes[at]) |
                                     (static_cast<unsigned char>(bytes[at + 1]) << 8));
    };
    if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0) {
        error = "not a WAVE file";
        return false;
    }
    int channels = 0, bits = 0;
    rate = 0;
    size_t at = 12;
    // Walks the chunks, skipping unknown ones. The format chunk has to come before the data,
    // otherwise channels is still 0 and the data is refused.
    while (at + 8 <= bytes.size()) {
        const std::string id = bytes.substr(at, 4);
        const uint32_t size = u32(at + 4);
        const size_t body = at + 8;
        if (id == "fmt " && size >= 16 && body + 16 <= bytes.size()) {
            if (u16(body) != 1) {
                error = "not plain PCM";
                return false;
            }
            channels = u16(body + 2);
            rate = static_cast<int>(u32(body + 4));
            bits = u16(body + 14);
        } else if (id == "data") {
            if (channels < 1 || channels > 2 || bits != 16 || rate <= 0) {
                error = "not 16-bit mono or stereo";
                return false;
            }
            // Streamed output may leave the size open: take what is there.
            const size_t available = bytes.size() - body;
            // Dividing by the bytes of one frame drops an incomplete frame at the end.
            const size_t length = std::min<size_t>(size, available) / (2 * channels);
            samples.resize(length);
            for (size_t i = 0; i < length; ++i) {
                int sum = 0;
                // Stereo is averaged to mono. The sum is an int because two samples can exceed 16
                // bits: 30000 and 20000 add to 50000 and give 25000.
                for (int c = 0; c < channels; ++c) sum += static_cast<int16_t>(u16(body + (i * channels + c) * 2));
                samples[i] = static_cast<int16_t>(sum / channels);
            }
            return true;
        }
        // Chunks are padded to an even size; a broken size cannot run past the end.
        const size_t next = body + size + (size & 1u);
        // Ends the walk if the addition wrapped around, which could otherwise loop forever.
        if (next <= at) break;
        at = next;
    }
    error = "no sound data";
    return false;
}
