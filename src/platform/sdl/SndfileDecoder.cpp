#include "platform/sdl/SndfileDecoder.h"

#include <sndfile.h>

#include <algorithm>
#include <new>

#include "platform/HostAudioClip.h"
#include "platform/HostFile.h"
#include "platform/HostLog.h"
#include "platform/SafeText.h"

namespace {
// Decoded a piece at a time, so that a header promising more than the file holds costs no more
// than what is really there.
constexpr sf_count_t kChunkFrames = 1 << 16;

void Refuse(const std::string& filePath, const std::string& why) {
    HostLog::Write("[host] audio: sound file " + SafeText::QuotePath(filePath) + " not read: " + why);
}

// The samples of the file, at most frames of them; empty when none could be read.
void ReadSamples(SNDFILE* file, sf_count_t frames, int channels, std::vector<int16_t>& samples) {
    sf_count_t done = 0;
    while (done < frames) {
        const sf_count_t want = std::min(kChunkFrames, frames - done);
        samples.resize(static_cast<size_t>(done + want) * static_cast<size_t>(channels));
        const sf_count_t got = sf_readf_short(file, samples.data() + done * channels, want);
        if (got > 0) done += got;
        // A file cut short keeps what could be read.
        if (got < want) break;
    }
    samples.resize(static_cast<size_t>(done) * static_cast<size_t>(channels));
    samples.shrink_to_fit();
}
}  // namespace

std::string SndfileDecoder::CheckHeader(int sampleRate, int channels, int64_t frames) {
    if (channels != 1 && channels != 2) return std::to_string(channels) + " channels";
    if (sampleRate <= 0) return "no sample rate";
    if (sampleRate < MIN_SAMPLE_RATE || sampleRate > MAX_SAMPLE_RATE)
        return "a sample rate of " + std::to_string(sampleRate) + " Hz, outside " + std::to_string(MIN_SAMPLE_RATE) +
               " to " + std::to_string(MAX_SAMPLE_RATE);
    if (frames <= 0) return "no samples";
    if (static_cast<double>(frames) > MAX_SECONDS * sampleRate)
        return "longer than " + std::to_string(static_cast<int>(MAX_SECONDS)) + " s";
    if (static_cast<uint64_t>(frames) > HostAudioClip::kMaxBytes / sizeof(int16_t) / static_cast<uint64_t>(channels))
        return "more than the " + std::to_string(HostAudioClip::kMaxBytes) + " bytes of samples a clip may hold";
    return {};
}

std::shared_ptr<HostAudioClip> SndfileDecoder::Decode(const std::string& filePath) {
    // libsndfile would wait for a FIFO's writer or read a device for ever.
    if (const HostFile::Result probe = HostFile::Probe(filePath, HostResources::kMaxAssetBytes); !probe.ok()) {
        Refuse(filePath, "it " + probe.error);
        return nullptr;
    }
    SF_INFO info{};
    SNDFILE* file = sf_open(filePath.c_str(), SFM_READ, &info);
    if (!file) {
        Refuse(filePath, sf_strerror(nullptr));
        return nullptr;
    }
    std::shared_ptr<HostAudioClip> clip;
    if (const std::string why = CheckHeader(info.samplerate, info.channels, info.frames); !why.empty()) {
        Refuse(filePath, why);
    } else {
        try {
            clip = std::make_shared<HostAudioClip>();
            clip->sampleRate = info.samplerate;
            clip->channels = info.channels;
            ReadSamples(file, info.frames, info.channels, clip->samples);
            if (clip->samples.empty()) {
                Refuse(filePath, "no samples could be read");
                clip.reset();
            }
        } catch (const std::bad_alloc&) {
            Refuse(filePath, "not enough memory for its samples");
            clip.reset();
        }
    }
    sf_close(file);
    return clip;
}
