#pragma once
#include <memory>
#include <vector>

#include "database/XEntryPathInfo.h"

// The paths of one group of an entry type; a path's position in the list is its sub index.
class XEntryPathGroup {
public:
    XEntryPathGroup(int groupId, int baseY);
    XEntryPathGroup(const XEntryPathGroup&) = delete;
    XEntryPathGroup& operator=(const XEntryPathGroup&) = delete;

    void AddEntryPath(XEntryPathInfo::Path entryPathLeft);

    int m_groupId = -1;
    int m_baseY = 0;  // the line FLIPY mirrors about, in map cells
    std::vector<std::unique_ptr<XEntryPathInfo>> m_pathInfoList;
};
