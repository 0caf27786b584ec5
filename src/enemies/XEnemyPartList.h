#pragma once
#include <array>
#include <memory>
#include <vector>

#include "enemies/XEnemyCollideGroups.h"
#include "enemies/XEnemyKind.h"
#include "framework/JAnimSprite.h"

class JSceneManager;

// The sprites an enemy draws besides its body (wings, ears, limbs, shells), each with its
// frame-keyed collision group. The owner forwards its sprite operations: update and destroy
// before its own part, the others after it.
class XEnemyPartList {
public:
    XEnemyPartList() = default;
    XEnemyPartList(const XEnemyPartList&) = delete;
    XEnemyPartList& operator=(const XEnemyPartList&) = delete;
    ~XEnemyPartList() { Destroy(); }

    // A part in the enemy layers with the row's size, frames, offset and sequences.
    JAnimSprite& Add(JSceneManager* sceneManager, const XEnemyKind::Part& row, const char* layer,
                     const char* hitLayer);
    int Count() const { return static_cast<int>(m_parts.size()); }
    JAnimSprite& At(int index) { return *m_parts[static_cast<size_t>(index)].sprite; }
    const JAnimSprite& At(int index) const { return *m_parts[static_cast<size_t>(index)].sprite; }
    // The group of shapes keyed to part `index`'s frame.
    XEnemyCollideGroups& KeyedShapes(int index) { return *m_parts[static_cast<size_t>(index)].groups; }
    // Starts following the parts' frames (after every shape has been added).
    void AttachKeyedShapes();

    void Update(float deltaTime);
    // At the body's final position with its final rotation; each part adds its own offset.
    void Place(const JScreenObj& body);
    void Show(bool bShow);
    void StartHitEffect(float duration);
    void SetAlpha(float alpha);
    void SetColor(float r, float g, float b);
    void SetDrawLayer(int drawLayer);
    void PlayAnim(int bodyAnimIndex, bool bRepeat, bool bRestart, float animTimeOffset);
    // True when a shown part's own shapes touch the other object.
    bool CheckCollision(JScreenObj* screenObj);
    void Destroy();

private:
    struct Part {
        std::unique_ptr<JAnimSprite> sprite;
        std::unique_ptr<XEnemyCollideGroups> groups;
        int drawLayerOffset = 0;
        std::array<int, XEnemyKind::MAX_SEQUENCES> seqForBody{};
    };
    std::vector<Part> m_parts;
};
