/*
 * Keeps two parallel arrays in step: entry i of one belongs to entry i of the other, so they must
 * be filled and cleared together.
 */
#include "game/XRangTargetList.h"

#include "framework/JScreenObj.h"
#include "game/XRangTarget.h"

void XRangTargetList::Clear() {
    m_targets.clear();
    m_objects.clear();
}

void XRangTargetList::Add(XRangTarget* target) {
    if (!target) return;
    m_targets.push_back(target);
    m_objects.push_back(&target->RangTargetObj());
}

XRangTarget* XRangTargetList::TargetOf(const JScreenObj* obj) const {
    for (size_t i = 0; i < m_objects.size(); ++i)
        if (m_objects[i] == obj) return m_targets[i];
    return nullptr;
}
