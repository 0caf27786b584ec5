#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <AL/alc.h>

#include "platform/IAudioDevice.h"

// Sound output through OpenAL Soft: one AL source per voice, every voice played flat (relative to
// the listener at the origin, no attenuation). When no output device can be opened the device
// renders into OpenAL Soft's loopback device instead, one frame's worth of samples per Update, so
// that playing flags and clip ends follow the frame clock exactly.
class OpenAlAudioDevice : public IAudioDevice {
public:
    // The output device, or the loopback device when there is none (logged once). Null only when
    // OpenAL cannot even give a loopback device (logged); callers then use a silent device.
    static std::unique_ptr<OpenAlAudioDevice> Create();
    // Create(), falling back to the null device when OpenAL is unusable.
    static std::unique_ptr<IAudioDevice> CreateOrNull();

    ~OpenAlAudioDevice() override;
    OpenAlAudioDevice(const OpenAlAudioDevice&) = delete;
    OpenAlAudioDevice& operator=(const OpenAlAudioDevice&) = delete;

    std::unique_ptr<IAudioVoice> CreateVoice() override;
    void Update(float deltaTime) override;
    void SetAllPaused(bool paused) override;
    std::string Name() const override { return m_name; }

    bool isLoopback() const { return m_loopback; }
    // The loudest sample of each output channel in the last Update (loopback only), so that the
    // mix itself can be checked: volumes, and 2D voices sitting in the middle.
    struct Levels {
        int left = 0;
        int right = 0;
    };
    Levels lastLevels() const { return m_lastLevels; }
    // Samples per second the loopback device renders at.
    static constexpr int LOOPBACK_RATE = 44100;

private:
    class Voice;
    friend class Voice;
    struct ClipBuffer {
        std::weak_ptr<HostAudioClip> clip;
        uint32_t buffer = 0;
    };

    OpenAlAudioDevice(ALCdevice* device, ALCcontext* context, bool loopback, std::string name);
    void MakeCurrent() const;
    // The AL buffer holding the clip's samples, uploaded on first use; 0 when the clip cannot be
    // played (logged).
    uint32_t BufferFor(const std::shared_ptr<HostAudioClip>& clip);
    void ReleaseUnusedBuffers();
    void RenderLoopback(double seconds);

    ALCdevice* m_device;
    ALCcontext* m_context;
    bool m_loopback;
    std::string m_name;
    bool m_allPaused = false;
    bool m_devicePauseSupported = false;
    std::vector<Voice*> m_voices;
    std::map<const HostAudioClip*, ClipBuffer> m_buffers;
    // Loopback rendering: the scratch buffer is sized once, and the fraction of a sample left
    // over by one frame is carried into the next so that no time is lost.
    std::vector<int16_t> m_scratch;
    double m_pendingSamples = 0.0;
    Levels m_lastLevels;
};
