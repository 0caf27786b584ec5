#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/HostResources.h"

struct HostAudioClip;

// Reads sound files (.ogg, .wav and whatever else libsndfile knows) into 16-bit clips for
// HostResources. Mono and stereo only.
class SndfileDecoder {
public:
    // Null (logged with the reason) when the file cannot be read as sound.
    static std::shared_ptr<HostAudioClip> Decode(const std::string& filePath);
    static HostResources::ClipDecoder AsClipDecoder() { return &SndfileDecoder::Decode; }

    // Empty when a clip of this shape can be decoded and played, else the reason. A header is
    // checked before anything is allocated for it: a few bytes can declare gigabytes.
    static std::string CheckHeader(int sampleRate, int channels, int64_t frames);

    // Clips longer than this are refused: nothing the game plays comes close, and a broken
    // header could otherwise ask for gigabytes.
    static constexpr double MAX_SECONDS = 600.0;
    // Rates outside these are no sound file of this game (nor of any usual recording).
    static constexpr int MIN_SAMPLE_RATE = 1000;
    static constexpr int MAX_SAMPLE_RATE = 192000;
};
