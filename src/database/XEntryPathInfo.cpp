/*
 * Stores one path and builds its reversed or mirrored variants on request, leaving the stored
 * points unchanged.
 */
#include "database/XEntryPathInfo.h"

#include <utility>

XEntryPathInfo::XEntryPathInfo(Path entryPath, int baseY)
    : m_entryPath(std::make_shared<const Path>(std::move(entryPath))), m_baseY(baseY) {}

XEntryPathInfo::PathRef XEntryPathInfo::GetPath(FLAG flags) const {
    if (flags == FLAG::NONE) return m_entryPath;
    const bool reverse = HasFlag(flags, FLAG::REV);
    const bool flipX = HasFlag(flags, FLAG::FLIPX);
    const bool flipY = HasFlag(flags, FLAG::FLIPY);
    const Path& source = *m_entryPath;
    const size_t n = source.size();
    auto path = std::make_shared<Path>();
    path->reserve(n);
    for (size_t i = 0; i < n; ++i) {
        const JIntVector2& point = source[reverse ? n - 1 - i : i];
        path->emplace_back(flipX ? -point.x : point.x, flipY ? 2 * m_baseY - point.y : point.y);
    }
    return path;
}
