/*
 * Passes one call on to a group of screen objects, in the order of their entries. An entry covers
 * one or more slots and carries flags for the calls that reach it, plus a table of functions that
 * count, fetch and release what the slots hold. Empty slots are skipped, so parts may be absent.
 */
#include "framework/JPartList.h"

void JPartList::Show(bool bShow) const {
    ForEach(SHOW, [bShow](JScreenObj& part) { part.Show(bShow); });
}

void JPartList::Transform() const {
    ForEach(TRANSFORM, [](JScreenObj& part) { part.Transform(); });
}

void JPartList::Update(float deltaTime) const {
    ForEach(UPDATE, [deltaTime](JScreenObj& part) { part.Update(deltaTime); });
}

void JPartList::SetAlpha(float alpha) const {
    for (const Entry& e : m_entries) {
        // The flag alone is not enough: an entry whose table has no such function is passed over.
        if (!(e.reach & ALPHA) || !e.ops->setAlpha) continue;
        const std::size_t n = e.ops->count(e.slots);
        for (std::size_t i = 0; i < n; ++i)
            if (JScreenObj* part = e.ops->at(e.slots, i)) e.ops->setAlpha(*part, alpha);
    }
}

void JPartList::SetColor(float R, float G, float B) const {
    for (const Entry& e : m_entries) {
        if (!(e.reach & COLOR) || !e.ops->setColor) continue;
        const std::size_t n = e.ops->count(e.slots);
        for (std::size_t i = 0; i < n; ++i)
            if (JScreenObj* part = e.ops->at(e.slots, i)) e.ops->setColor(*part, R, G, B);
    }
}

void JPartList::StartHitEffect(float effectDuration) const {
    for (const Entry& e : m_entries) {
        if (!(e.reach & HIT) || !e.ops->startHit) continue;
        const std::size_t n = e.ops->count(e.slots);
        for (std::size_t i = 0; i < n; ++i)
            if (JScreenObj* part = e.ops->at(e.slots, i)) e.ops->startHit(*part, effectDuration);
    }
}

// Ignores the reach flags, so parts that join no other call are released too. The entries
// themselves stay in the list.
void JPartList::Destroy() {
    for (const Entry& e : m_entries) e.ops->release(e.slots);
}

// Counts the parts that exist now, not the slots: three slots with one empty give 2.
std::size_t JPartList::Count() const {
    std::size_t count = 0;
    for (const Entry& e : m_entries) {
        const std::size_t n = e.ops->count(e.slots);
        for (std::size_t i = 0; i < n; ++i)
            if (e.ops->at(e.slots, i)) ++count;
    }
    return count;
}
