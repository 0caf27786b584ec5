#pragma once
#include <memory>

#include "platform/IPrefStore.h"

// The game-engine host: the one object through which game code reaches the platform. Exactly one
// exists at a time (the app's, or a test's); Current() returns it.
class Host {
public:
    explicit Host(std::unique_ptr<IPrefStore> prefs);
    ~Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    static Host& Current();
    static bool Exists();

    IPrefStore& Prefs() { return *m_prefs; }

private:
    std::unique_ptr<IPrefStore> m_prefs;
};
