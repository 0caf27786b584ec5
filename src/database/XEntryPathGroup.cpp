/*
 * Collects a group's paths in call order, which fixes their sub indexes, sharing one base line.
 */
#include "database/XEntryPathGroup.h"

#include <utility>

XEntryPathGroup::XEntryPathGroup(int groupId, int baseY) : m_groupId(groupId), m_baseY(baseY) {}

void XEntryPathGroup::AddEntryPath(XEntryPathInfo::Path entryPathLeft) {
    m_pathInfoList.push_back(std::make_unique<XEntryPathInfo>(std::move(entryPathLeft), m_baseY));
}
