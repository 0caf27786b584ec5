#include "platform/sdl/SndfileDecoder.h"

#include <sndfile.h>

#include "platform/HostAudioClip.h"
#include "platform/HostLog.h"

namespace {
void Refuse(const std::string& filePath, const std::string& why) {
    HostLog::Write("[host] audio: sound file \"" + filePath + "\" not read: " + why);
}
}  // namespace

std::shared_ptr<HostAudioClip> SndfileDecoder::Decode(const std::string& filePath) {
    SF_INFO info{};
    SNDFILE* file = sf_open(filePath.c_str(), SFM_READ, &info);
    if (!file) {
        Refuse(filePath, sf_strerror(nullptr));
        return nullptr;
    }
    std::shared_ptr<HostAudioClip> clip;
    if (info.channels != 1 && info.channels != 2) {
        Refuse(filePath, std::to_string(info.channels) + " channels");
    } else if (info.samplerate <= 0) {
        Refuse(filePath, "no sample rate");
    } else if (info.frames <= 0) {
        Refuse(filePath, "no samples");
    } else if (static_cast<double>(info.frames) > MAX_SECONDS * info.samplerate) {
        Refuse(filePath, "longer than " + std::to_string(static_cast<int>(MAX_SECONDS)) + " s");
    } else {
        clip = std::make_shared<HostAudioClip>();
        clip->sampleRate = info.samplerate;
        clip->channels = info.channels;
        clip->samples.resize(static_cast<size_t>(info.frames) * static_cast<size_t>(info.channels));
        const sf_count_t read = sf_readf_short(file, clip->samples.data(), info.frames);
        // A file cut short keeps what could be read.
        clip->samples.resize(static_cast<size_t>(read) * static_cast<size_t>(info.channels));
        if (read <= 0) {
            Refuse(filePath, "no samples could be read");
            clip.reset();
        }
    }
    sf_close(file);
    return clip;
}
