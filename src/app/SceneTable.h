#pragma once
#include <string>
#include <vector>

#include "platform/Host.h"

// The scenes the game knows, by name, in the order they were added; the first one starts at
// launch.
class SceneTable {
public:
    struct Entry {
        std::string name;
        Host::SceneBuilder builder;
    };

    // The game's own table.
    static SceneTable Game();

    // False (and nothing added) for an empty name, a name already in the table or no builder.
    bool Add(std::string name, Host::SceneBuilder builder);
    bool empty() const { return m_entries.empty(); }
    // The launch scene; empty when the table is.
    std::string first() const { return m_entries.empty() ? std::string() : m_entries.front().name; }
    const std::vector<Entry>& entries() const { return m_entries; }

    void RegisterAll(Host& host) const;

private:
    std::vector<Entry> m_entries;
};
