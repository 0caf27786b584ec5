#pragma once
#include <memory>
#include <vector>

#include "database/FLAG.h"
#include "framework/JIntVector2.h"

// One entry path: map cells in flight order, authored for the left side of the screen.
class XEntryPathInfo {
public:
    using Path = std::vector<JIntVector2>;
    // Shared so that a read without flags can hand out the stored list itself while a flagged
    // read hands out a list of its own; readers only read either.
    using PathRef = std::shared_ptr<const Path>;

    XEntryPathInfo(Path entryPath, int baseY);

    // No flags: the stored list. Any flags (unknown bits included): a new list with the
    // points reversed (REV), x negated (FLIPX) and y mirrored about the base line (FLIPY).
    PathRef GetPath(FLAG flags) const;

    PathRef m_entryPath;
    int m_baseY = 0;
};
