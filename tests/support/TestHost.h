#pragma once
#include <memory>

#include "platform/Host.h"
#include "platform/MemoryPrefStore.h"

// A host for unit tests: null backend, in-memory preference store.
class TestHost {
public:
    TestHost() : m_host(std::make_unique<MemoryPrefStore>()) {}

    Host& host() { return m_host; }
    MemoryPrefStore& prefs() { return static_cast<MemoryPrefStore&>(m_host.Prefs()); }

private:
    Host m_host;
};
