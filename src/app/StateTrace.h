#pragma once
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

class Host;
class HostScene;
class NullAudioDevice;

// A record of a run for the replay tests: every `period` frames one line of what a player could
// see or the game could store, and at the end one line of the final state. Lines are plain text,
// one field per column, so that a checker can name the first frame and field that differ.
//
// The hashes are FNV-1a over bit patterns, not over rounded text: a float that moves in its last
// bit moves the hash. Floats that are printed are printed with enough digits to read back exactly.
class StateTrace {
public:
    static constexpr const char* HEADER = "# vorlu state trace 1";
    // The columns of a sample line, in order.
    static constexpr const char* COLUMNS =
        "frame scene state quads text camera rng sound exp score heroX heroY stage life time";
    static constexpr uint64_t kDefaultPeriod = 1;

    ~StateTrace();
    StateTrace(const StateTrace&) = delete;
    StateTrace& operator=(const StateTrace&) = delete;

    // Opens (truncates) the file and writes the header; null with a reason when it cannot.
    // `audio` is the silent device of a headless run, whose started clips the trace follows;
    // null leaves the sound column empty ("-").
    static std::unique_ptr<StateTrace> Open(const std::string& path, uint64_t period, const NullAudioDevice* audio,
                                            std::string& error);

    // After the frame numbered `frame` (counted from 0, as the input file counts) has run.
    void AfterFrame(Host& host, uint64_t frame) {
        if (frame % m_period == 0) WriteSample(host, frame);
    }
    // The final state after `frames` frames, before the host shuts down; false when the file
    // could not be written whole.
    bool Finish(Host& host, uint64_t frames);

    // Every sprite layer of the scene: its name, order, material and whether it is drawn, and per
    // quad in drawing order whether it is shown, its draw layer and, when shown, its four corners
    // with their UVs and colours.
    static uint64_t HashQuads(const HostScene& scene);

private:
    StateTrace(std::FILE* file, uint64_t period, const NullAudioDevice* audio);
    void WriteSample(Host& host, uint64_t frame);
    void FollowSound();

    std::FILE* m_file;
    uint64_t m_period;
    const NullAudioDevice* m_audio;
    // Every clip event so far, folded in as the device records them.
    uint64_t m_soundHash;
    size_t m_soundEventsSeen = 0;
};
