/*
 * Plays clips through OpenAL, on an output device where one opens and otherwise by rendering the
 * mix into memory. A voice owns one source and registers itself with the device, which can then
 * hold it or cut it loose; a clip's samples are uploaded once and the buffer is shared by the
 * voices that play it. AL calls act on whichever context is current, so the device's own is made
 * current before a source or buffer is touched. Update moves time on for the loopback device only,
 * since an output device runs by its own clock.
 */
#include "platform/sdl/OpenAlAudioDevice.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "platform/HostAudioClip.h"
#include "platform/HostLog.h"
#include "platform/IAudioVoice.h"
#include "platform/NullAudioDevice.h"

namespace {
// Frames rendered per call. A frame is one sample for each channel, so the scratch buffer holds
// 1024 * 2 = 2048 values.
constexpr int kScratchFrames = 1024;
constexpr int kLoopbackChannels = 2;
// A frame time beyond this is not a frame (a debugger stop, a clock jump); rendering it would
// only stall the game, so it is cut.
constexpr double kMaxRenderSeconds = 1.0;

// Entry points of OpenAL extensions, null until looked up at run time. These three may be called
// only once LoadLoopbackFunctions has returned true.
LPALCLOOPBACKOPENDEVICESOFT g_loopbackOpen = nullptr;
LPALCISRENDERFORMATSUPPORTEDSOFT g_renderFormatSupported = nullptr;
LPALCRENDERSAMPLESSOFT g_renderSamples = nullptr;
// This pair is looked up by the constructor for an output device; m_devicePauseSupported tells
// whether both were found.
LPALCDEVICEPAUSESOFT g_devicePause = nullptr;
LPALCDEVICERESUMESOFT g_deviceResume = nullptr;

// Asks with a null device because no device is open yet at this point; the loopback device itself
// can only be opened through a function found here.
bool LoadLoopbackFunctions() {
    if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) return false;
    g_loopbackOpen =
        reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    g_renderFormatSupported = reinterpret_cast<LPALCISRENDERFORMATSUPPORTEDSOFT>(
        alcGetProcAddress(nullptr, "alcIsRenderFormatSupportedSOFT"));
    g_renderSamples = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
    return g_loopbackOpen && g_renderFormatSupported && g_renderSamples;
}

// Leaves the new context current on success. On failure the context is cleaned up but the device
// is not: closing it stays with the caller.
ALCcontext* MakeContext(ALCdevice* device, const ALCint* attributes) {
    ALCcontext* context = alcCreateContext(device, attributes);
    if (!context) return nullptr;
    if (!alcMakeContextCurrent(context)) {
        alcDestroyContext(context);
        return nullptr;
    }
    // Voices are flat: the listener stays at the origin and distance never lowers a volume.
    alDistanceModel(AL_NONE);
    return context;
}
}  // namespace

class OpenAlAudioDevice::Voice : public IAudioVoice {
public:
    // A voice that gets no source keeps m_source at 0 and never enters m_voices; Usable then turns
    // its calls into no-ops, so callers need not check for it.
    explicit Voice(OpenAlAudioDevice* device) : m_device(device) {
        m_device->MakeCurrent();
        // OpenAL keeps an error until it is read, so an older one is cleared first, or it would be
        // blamed on alGenSources.
        alGetError();
        alGenSources(1, &m_source);
        if (alGetError() != AL_NO_ERROR) {
            m_source = 0;
            HostLog::Write("[host] audio: no more sound sources, this voice stays silent");
            return;
        }
        alSourcei(m_source, AL_SOURCE_RELATIVE, AL_TRUE);
        alSource3f(m_source, AL_POSITION, 0.0f, 0.0f, 0.0f);
        alSourcef(m_source, AL_ROLLOFF_FACTOR, 0.0f);
        alSourcei(m_source, AL_LOOPING, AL_FALSE);
        m_device->m_voices.push_back(this);
    }

    // Leaves the list before anything else, so the device never walks over a dead voice. A null
    // m_device means that Detach has already released the source and the device may be gone.
    ~Voice() override {
        if (!m_device) return;
        auto& voices = m_device->m_voices;
        voices.erase(std::remove(voices.begin(), voices.end(), this), voices.end());
        ReleaseSource();
    }

    // The device is going away before this voice: from now on the voice is silent.
    void Detach() {
        // Must come before the pointer is cleared, as releasing the source needs the device's
        // context.
        ReleaseSource();
        m_device = nullptr;
    }

    // The order matters: a source has to be stopped before its buffer can be changed, and the old
    // buffer has to be off the source before m_clip lets go of the old clip, because BufferFor may
    // then delete that buffer and OpenAL refuses to delete one still attached. A null clip leaves
    // the voice empty, and Play does nothing.
    void SetClip(std::shared_ptr<HostAudioClip> clip) override {
        if (!Usable()) return;
        alSourceStop(m_source);
        alSourcei(m_source, AL_BUFFER, 0);
        m_clip = std::move(clip);
        m_heldBySuspend = false;
        const ALuint buffer = m_clip ? m_device->BufferFor(m_clip) : 0;
        if (buffer != 0) alSourcei(m_source, AL_BUFFER, static_cast<ALint>(buffer));
        m_hasBuffer = buffer != 0;
    }
    void SetLoop(bool loop) override {
        if (Usable()) alSourcei(m_source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    }
    void SetVolume(float volume) override {
        if (!Usable()) return;
        if (!std::isfinite(volume)) {
            HostLog::Write("[host] audio: volume that is not a number refused");
            return;
        }
        alSourcef(m_source, AL_GAIN, std::clamp(volume, 0.0f, 1.0f));
    }
    void SetPitch(float pitch) override {
        if (!Usable()) return;
        // Written as a negation so that NaN, which compares false with everything, is refused here
        // too; the second test is for infinity.
        if (!(pitch > 0.0f) || !std::isfinite(pitch)) {
            HostLog::Write("[host] audio: pitch " + std::to_string(pitch) + " refused, it must be above 0");
            return;
        }
        alSourcef(m_source, AL_PITCH, pitch);
    }
    void Play() override {
        if (!Usable() || !m_hasBuffer) return;
        // Clearing the mark keeps ReleaseFromSuspend from starting the clip a second time.
        m_heldBySuspend = false;
        // Rewinding first: playing a paused source would resume it instead of starting over.
        alSourceRewind(m_source);
        alSourcePlay(m_source);
    }
    void Stop() override {
        if (!Usable()) return;
        // Without this, a voice stopped while held would start again when the app comes back.
        m_heldBySuspend = false;
        alSourceStop(m_source);
    }
    void Pause() override {
        if (!Usable()) return;
        // A held source is already AL_PAUSED, so dropping the mark is enough to turn the hold into
        // a pause of the game's own, which outlasts the return to the foreground.
        m_heldBySuspend = false;
        if (State() == AL_PLAYING) alSourcePause(m_source);
    }
    void Resume() override {
        if (!Usable()) return;
        m_heldBySuspend = false;
        // Only a paused source goes on; one that was stopped or ran to its end is not started
        // again.
        if (State() == AL_PAUSED) alSourcePlay(m_source);
    }
    bool IsPlaying() const override { return Usable() && (State() == AL_PLAYING || m_heldBySuspend); }

    // Holding and releasing every voice while the app is in the background, for devices that
    // cannot pause as a whole. A held voice still counts as playing.
    void HoldForSuspend() {
        if (Usable() && State() == AL_PLAYING) {
            // Only playing sources are paused and marked, so a voice the game had paused itself
            // stays paused after ReleaseFromSuspend.
            alSourcePause(m_source);
            m_heldBySuspend = true;
        }
    }
    void ReleaseFromSuspend() {
        if (Usable() && m_heldBySuspend) {
            m_heldBySuspend = false;
            alSourcePlay(m_source);
        }
    }

private:
    // The gate in front of the AL calls below. It also makes the device's context current, so
    // State has to be called after it, never before; IsPlaying relies on && for that order.
    bool Usable() const {
        if (!m_device || m_source == 0) return false;
        m_device->MakeCurrent();
        return true;
    }
    ALint State() const {
        // This value stands if the query fails, so the voice then counts as stopped.
        ALint state = AL_STOPPED;
        alGetSourcei(m_source, AL_SOURCE_STATE, &state);
        return state;
    }
    // Sets the id to 0 at the end, which makes a second call return at once.
    void ReleaseSource() {
        if (m_source == 0) return;
        m_device->MakeCurrent();
        alSourceStop(m_source);
        alSourcei(m_source, AL_BUFFER, 0);
        alDeleteSources(1, &m_source);
        m_source = 0;
    }

    // Not owned; null once the device has detached the voice.
    OpenAlAudioDevice* m_device;
    ALuint m_source = 0;
    // Holding the clip keeps its entry in m_buffers from expiring, so ReleaseUnusedBuffers leaves
    // the attached buffer alone.
    std::shared_ptr<HostAudioClip> m_clip;
    bool m_hasBuffer = false;
    bool m_heldBySuspend = false;
};

// Tries the default output device first. If it opens but gives no context, it is closed and the
// loopback device is tried as well, just as when nothing opened.
std::unique_ptr<OpenAlAudioDevice> OpenAlAudioDevice::Create() {
    if (ALCdevice* device = alcOpenDevice(nullptr)) {
        if (ALCcontext* context = MakeContext(device, nullptr)) {
            const char* deviceName = alcGetString(device, ALC_DEVICE_SPECIFIER);
            const std::string name = std::string("OpenAL ") + (deviceName ? deviceName : "device");
            return std::unique_ptr<OpenAlAudioDevice>(new OpenAlAudioDevice(device, context, false, name));
        }
        alcCloseDevice(device);
    }
    HostLog::Write("[host] audio: no sound device could be opened, playing into the loopback device");

    if (!LoadLoopbackFunctions()) {
        HostLog::Write("[host] audio: OpenAL has no loopback device either");
        return nullptr;
    }
    ALCdevice* device = g_loopbackOpen(nullptr);
    if (!device) {
        HostLog::Write("[host] audio: the loopback device could not be opened");
        return nullptr;
    }
    // HRTF off whatever the user's OpenAL settings say: the loopback mix is the same everywhere.
    const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_SHORT_SOFT,
                                 ALC_FREQUENCY, LOOPBACK_RATE, ALC_HRTF_SOFT, ALC_FALSE, 0};
    ALCcontext* context = nullptr;
    // Asked before a context is made; an unsupported format and a failed context both leave
    // context null and share the one exit that closes the device.
    if (g_renderFormatSupported(device, LOOPBACK_RATE, ALC_STEREO_SOFT, ALC_SHORT_SOFT))
        context = MakeContext(device, attributes);
    if (!context) {
        HostLog::Write("[host] audio: the loopback device refused 16-bit stereo output");
        alcCloseDevice(device);
        return nullptr;
    }
    return std::unique_ptr<OpenAlAudioDevice>(new OpenAlAudioDevice(device, context, true, "OpenAL loopback"));
}

std::unique_ptr<IAudioDevice> OpenAlAudioDevice::CreateOrNull() {
    if (auto device = Create()) return device;
    HostLog::Write("[host] audio: sound is off, using the silent device");
    return std::make_unique<NullAudioDevice>();
}

OpenAlAudioDevice::OpenAlAudioDevice(ALCdevice* device, ALCcontext* context, bool loopback, std::string name)
    : m_device(device), m_context(context), m_loopback(loopback), m_name(std::move(name)) {
    if (m_loopback) {
        m_scratch.assign(static_cast<size_t>(kScratchFrames) * kLoopbackChannels, 0);
    } else if (alcIsExtensionPresent(m_device, "ALC_SOFT_pause_device")) {
        g_devicePause = reinterpret_cast<LPALCDEVICEPAUSESOFT>(alcGetProcAddress(m_device, "alcDevicePauseSOFT"));
        g_deviceResume = reinterpret_cast<LPALCDEVICERESUMESOFT>(alcGetProcAddress(m_device, "alcDeviceResumeSOFT"));
        m_devicePauseSupported = g_devicePause && g_deviceResume;
    }
}

// Tears down from the users inward: sources first, because an attached buffer cannot be deleted,
// then buffers while the context still exists, then the context, and the device last.
OpenAlAudioDevice::~OpenAlAudioDevice() {
    MakeCurrent();
    // Voices normally die first (the host destroys its scene before the backend); any that are
    // left are cut loose so that they never reach a destroyed context.
    if (!m_voices.empty())
        HostLog::Write("[host] audio: " + std::to_string(m_voices.size()) + " voices outlived their device");
    // A detached voice returns early from its destructor, so it never looks for itself in this
    // list later.
    for (Voice* voice : std::exchange(m_voices, {})) voice->Detach();
    for (auto& [clip, entry] : m_buffers) {
        ALuint buffer = entry.buffer;
        alDeleteBuffers(1, &buffer);
        // The clip may live on elsewhere, so the id of the deleted buffer is taken out of it.
        if (auto alive = entry.clip.lock()) alive->deviceBuffer = 0;
    }
    m_buffers.clear();
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(m_context);
    alcCloseDevice(m_device);
}

void OpenAlAudioDevice::MakeCurrent() const {
    if (alcGetCurrentContext() != m_context) alcMakeContextCurrent(m_context);
}

std::unique_ptr<IAudioVoice> OpenAlAudioDevice::CreateVoice() { return std::make_unique<Voice>(this); }

// Looks the clip up by address and uploads it on a miss. An entry is made only after OpenAL has
// accepted the samples, so a refused clip is tried, and logged, again the next time a voice is
// given it.
uint32_t OpenAlAudioDevice::BufferFor(const std::shared_ptr<HostAudioClip>& clip) {
    // A clip's buffer id is only ours while our entry still points at this very clip: a freed
    // clip's address can come back for another one, and another device's ids mean nothing here.
    if (auto it = m_buffers.find(clip.get()); it != m_buffers.end()) {
        if (it->second.clip.lock() == clip) return it->second.buffer;
        ALuint stale = it->second.buffer;
        alDeleteBuffers(1, &stale);
        m_buffers.erase(it);
    }
    // Runs only on a miss: buffers of clips that have died are freed before a new one is added.
    ReleaseUnusedBuffers();

    const HostAudioClip& c = *clip;
    if ((c.channels != 1 && c.channels != 2) || c.sampleRate <= 0) {
        HostLog::Write("[host] audio: clip \"" + c.path + "\" has " + std::to_string(c.channels) + " channels at " +
                       std::to_string(c.sampleRate) + " Hz and cannot be played");
        return 0;
    }
    // A trailing half frame would make the whole upload fail.
    const size_t frames = c.samples.size() / static_cast<size_t>(c.channels);
    if (frames == 0) {
        HostLog::Write("[host] audio: clip \"" + c.path + "\" has no samples and cannot be played");
        return 0;
    }
    // Counted from whole frames: 2001 stereo samples give 1000 frames and 4000 bytes, and the odd
    // last sample stays out.
    const size_t bytes = frames * static_cast<size_t>(c.channels) * sizeof(int16_t);
    if (bytes > HostAudioClip::kMaxBytes) {
        HostLog::Write("[host] audio: clip \"" + c.path + "\" is too long to be played");
        return 0;
    }

    MakeCurrent();
    alGetError();
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    if (alGetError() != AL_NO_ERROR) {
        HostLog::Write("[host] audio: no buffer for clip \"" + c.path + "\"");
        return 0;
    }
    // OpenAL copies the samples during this call, so the buffer does not depend on c.samples
    // afterwards.
    alBufferData(buffer, c.channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, c.samples.data(),
                 static_cast<ALsizei>(bytes), c.sampleRate);
    if (alGetError() != AL_NO_ERROR) {
        HostLog::Write("[host] audio: clip \"" + c.path + "\" was refused by OpenAL");
        alDeleteBuffers(1, &buffer);
        return 0;
    }
    clip->deviceBuffer = buffer;
    m_buffers[clip.get()] = ClipBuffer{clip, buffer};
    return buffer;
}

void OpenAlAudioDevice::ReleaseUnusedBuffers() {
    // A clip nobody holds any more is attached to no source (voices keep their clip alive).
    for (auto it = m_buffers.begin(); it != m_buffers.end();) {
        if (it->second.clip.expired()) {
            ALuint buffer = it->second.buffer;
            alDeleteBuffers(1, &buffer);
            // Erasing invalidates the iterator, so the loop goes on from the one handed back.
            it = m_buffers.erase(it);
        } else {
            ++it;
        }
    }
}

void OpenAlAudioDevice::Update(float deltaTime) {
    if (!m_loopback || m_allPaused) return;
    // The finite test comes first because NaN would pass a plain comparison with zero and spoil
    // m_pendingSamples for good.
    if (!std::isfinite(deltaTime) || deltaTime <= 0.0f) return;
    double seconds = deltaTime;
    if (seconds > kMaxRenderSeconds) {
        HostLog::Write("[host] audio: a frame of " + std::to_string(seconds) + " s is rendered as " +
                       std::to_string(kMaxRenderSeconds) + " s");
        seconds = kMaxRenderSeconds;
    }
    RenderLoopback(seconds);
}

void OpenAlAudioDevice::RenderLoopback(double seconds) {
    // At 44100 samples a second, a frame of 1/60 s is 735 samples. One of 1/144 s is about 306.25:
    // 306 are rendered and the quarter waits here until the quarters add up to one more.
    m_pendingSamples += seconds * LOOPBACK_RATE;
    auto whole = static_cast<long long>(m_pendingSamples);
    m_pendingSamples -= static_cast<double>(whole);
    // The levels cover this call only; a frame too short for a whole sample leaves both at 0.
    m_lastLevels = {};
    while (whole > 0) {
        // A frame of 1/30 s, 1470 samples, is rendered as 1024 and then 446, so the scratch buffer
        // never has to grow.
        const int chunk = static_cast<int>(std::min<long long>(whole, kScratchFrames));
        g_renderSamples(m_device, m_scratch.data(), chunk);
        for (int i = 0; i < chunk; ++i) {
            // Samples alternate left and right, so frame i sits at 2i and 2i + 1. As an int,
            // -32768 becomes 32768, which 16 bits could not hold.
            m_lastLevels.left = std::max(m_lastLevels.left, std::abs(static_cast<int>(m_scratch[2 * i])));
            m_lastLevels.right = std::max(m_lastLevels.right, std::abs(static_cast<int>(m_scratch[2 * i + 1])));
        }
        whole -= chunk;
    }
}

void OpenAlAudioDevice::SetAllPaused(bool paused) {
    if (paused == m_allPaused) return;
    m_allPaused = paused;
    // The loopback device simply stops being rendered.
    if (m_loopback) return;
    // Pausing the whole device leaves the sources in their playing state, so the voices need no
    // mark to count as playing.
    if (m_devicePauseSupported) {
        if (paused)
            g_devicePause(m_device);
        else
            g_deviceResume(m_device);
        return;
    }
    for (Voice* voice : m_voices) {
        if (paused)
            voice->HoldForSuspend();
        else
            voice->ReleaseFromSuspend();
    }
}
