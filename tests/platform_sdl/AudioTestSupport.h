#pragma once
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/HostAudioClip.h"
#include "support/LogCapture.h"

// OpenAL Soft reads its driver list on first use. A name that is no driver leaves it without any
// output device, so every test plays into the loopback device, rendered from the frame clock,
// whatever sound hardware the machine has.
inline const bool kAudioTestsUseLoopback = (setenv("ALSOFT_DRIVERS", "none", 1), true);

// A 440 Hz tone of the given length.
inline std::shared_ptr<HostAudioClip> MakeToneClip(float seconds, int rate = 44100, int channels = 1) {
    auto clip = std::make_shared<HostAudioClip>();
    clip->path = "Sound/TestTone";
    clip->sampleRate = rate;
    clip->channels = channels;
    const int frames = static_cast<int>(std::lround(seconds * static_cast<float>(rate)));
    clip->samples.resize(static_cast<size_t>(frames) * static_cast<size_t>(channels));
    for (int i = 0; i < frames; ++i) {
        const auto value = static_cast<int16_t>(8000.0 * std::sin(2.0 * 3.14159265358979 * 440.0 * i / rate));
        for (int ch = 0; ch < channels; ++ch) clip->samples[static_cast<size_t>(i * channels + ch)] = value;
    }
    return clip;
}
