#pragma once
#include <memory>

#include "platform/Host.h"
#include "platform/MemoryPrefStore.h"
#include "platform/NullBackend.h"

// A host for unit tests: the null backend (fixed 1/60 s frames, scripted input, recorded sound)
// and an in-memory preference store.
class TestHost {
public:
    explicit TestHost(int screenWidth = 640, int screenHeight = 1136, std::unique_ptr<IAudioDevice> audio = nullptr)
        : m_host(std::make_unique<NullBackend>(screenWidth, screenHeight, std::move(audio)),
                 std::make_unique<MemoryPrefStore>()) {
        m_host.SetFixedFrameTime(1.0f / 60.0f);
        m_host.SetPacing(false);
    }

    Host& host() { return m_host; }
    MemoryPrefStore& prefs() { return static_cast<MemoryPrefStore&>(m_host.Prefs()); }
    NullBackend& backend() { return static_cast<NullBackend&>(m_host.backend()); }

private:
    Host m_host;
};
