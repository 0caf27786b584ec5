#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "SoundTable.h"

// Renders the recipes of the sound table into 16-bit mono samples: tones, sweeps, noise bursts,
// arpeggios, seamless hums for looping sounds, a small looping tune, and spoken lines through
// espeak-ng. Everything is computed from the table alone (noise and tunes from a seed made of the
// clip path), so the same table gives the same samples.
class SoundSynth {
public:
    static constexpr int RATE = 22050;

    // espeakProgram: the speech program to run, empty when there is none (voices are then
    // silent). scratchFile: where the speech program may write its output.
    static bool Render(const SoundEntry& entry, const std::string& espeakProgram, const std::string& scratchFile,
                       std::vector<int16_t>& samples, std::string& error);

    // A RIFF WAVE file of 16-bit mono samples at RATE.
    static std::string EncodeWav(const std::vector<int16_t>& samples);
    // The 16-bit samples of a PCM WAVE file (mono, or stereo mixed down) and its rate.
    static bool DecodeWav(const std::string& bytes, std::vector<int16_t>& samples, int& rate, std::string& error);
};
