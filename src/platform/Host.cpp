#include "platform/Host.h"

#include <cstdlib>

#include "platform/HostLog.h"

namespace {
Host* g_current = nullptr;
}

Host::Host(std::unique_ptr<IPrefStore> prefs) : m_prefs(std::move(prefs)) {
    if (g_current) {
        HostLog::Write("[host] a second host was created; the first one stays current");
        return;
    }
    g_current = this;
}

Host::~Host() {
    if (g_current == this) g_current = nullptr;
}

Host& Host::Current() {
    if (!g_current) {
        HostLog::Write("[host] no host exists");
        std::abort();
    }
    return *g_current;
}

bool Host::Exists() { return g_current != nullptr; }
