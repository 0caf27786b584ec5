#pragma once
#include <cstddef>
#include <vector>

class JScreenObj;
class XRangTarget;

// The boomerangs' collision list: the targets in list order, with their screen objects in the
// same order for the swept move, so that a hit object leads back to its target without a cast.
class XRangTargetList {
public:
    void Clear();
    // A null target is ignored.
    void Add(XRangTarget* target);
    template <class List>
    void AddAll(const List& list) {
        for (const auto& t : list) Add(&*t);
    }

    const std::vector<JScreenObj*>& Objects() const { return m_objects; }
    const std::vector<XRangTarget*>& Targets() const { return m_targets; }
    // The target whose screen object that is; null for an object not in the list.
    XRangTarget* TargetOf(const JScreenObj* obj) const;
    std::size_t size() const { return m_targets.size(); }
    bool empty() const { return m_targets.empty(); }

private:
    std::vector<XRangTarget*> m_targets;
    std::vector<JScreenObj*> m_objects;
};
