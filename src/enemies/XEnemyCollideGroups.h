#pragma once
#include <vector>

#include "framework/JEvent.h"

class JScreenObj;
class JSprite;

// Collision shapes that are on only while a key sprite shows a given frame: the hit area of
// flapping wings and ears follows their drawing. The shapes may belong to the body or to a part;
// the group follows the key sprite's frame changes once attached.
class XEnemyCollideGroups {
public:
    XEnemyCollideGroups() = default;
    XEnemyCollideGroups(const XEnemyCollideGroups&) = delete;
    XEnemyCollideGroups& operator=(const XEnemyCollideGroups&) = delete;
    ~XEnemyCollideGroups() { Detach(); }

    // Shape `shapeIndex` of owner belongs to key frame `frame`.
    void Add(JScreenObj& owner, int shapeIndex, int frame);
    // Every shape of the groups off, those of that frame on (none for a frame without shapes).
    void Apply(int frame);
    // Follows the key sprite's frame from now on, starting with the frame it shows.
    void Attach(JSprite& keySprite);
    // Stops following; before the key sprite or a shape owner goes.
    void Detach();
    void Clear();
    bool Empty() const { return m_entries.empty(); }

private:
    struct Entry {
        JScreenObj* owner;
        int shapeIndex;
        int frame;
    };
    std::vector<Entry> m_entries;
    JSprite* m_keySprite = nullptr;
    unsigned long long m_token = 0;
};
