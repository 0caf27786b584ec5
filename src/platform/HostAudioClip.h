#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// A decoded sound clip: 16-bit PCM, interleaved. A stand-in clip (the file was missing or
// unreadable) is a short silence.
struct HostAudioClip {
    // The most sample bytes an audio device takes in one buffer (OpenAL counts them in an int).
    static constexpr size_t kMaxBytes = 0x7fffffff;

    std::string path;
    int sampleRate = 44100;
    int channels = 1;
    std::vector<int16_t> samples;
    bool standIn = false;
    // The audio device's buffer, once it has one.
    uint32_t deviceBuffer = 0;

    float lengthSeconds() const {
        if (sampleRate <= 0 || channels <= 0) return 0.0f;
        return static_cast<float>(samples.size() / static_cast<size_t>(channels)) / static_cast<float>(sampleRate);
    }
};
