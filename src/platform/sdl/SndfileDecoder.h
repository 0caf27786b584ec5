#pragma once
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

    // Clips longer than this are refused: nothing the game plays comes close, and a broken
    // header could otherwise ask for gigabytes.
    static constexpr double MAX_SECONDS = 600.0;
};
