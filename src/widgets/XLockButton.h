#pragma once
#include <memory>
#include <string>

#include "framework/JPartList.h"
#include "widgets/XRoundButton.h"

// A round button that can be locked: a locked button takes no input, wears a reddish tint and
// carries a padlock over it.
class XLockButton : public XRoundButton {
public:
    static constexpr float PADLOCK_SIZE = 96.0f;
    static constexpr int PADLOCK_DRAW_LAYER_STEP = 3;
    static inline const Color LOCKED_COLOR{1.0f, 0.3f, 0.4f, 1.0f};

    XLockButton(JSceneManager* sceneManager, TYPE type);

    using XRoundButton::Create;

    void Destroy() override;
    void Update(float deltaTime) override;
    void Transform() override;
    void Create(const std::string& spriteManagerName) override;
    // The padlock goes PADLOCK_DRAW_LAYER_STEP above the button.
    void SetDrawLayer(int drawLayer) override;
    // The padlock with the button, also when hidden through a base reference.
    void Show(bool bShow) override;

    // Enabled exactly when not locked.
    void SetLocked(bool bLocked);
    bool IsLocked() const { return m_bLocked; }
    const JSprite* Padlock() const { return m_spriteLock.get(); }

protected:
    bool m_bLocked = false;
    std::unique_ptr<JSprite> m_spriteLock;
    // Apart from the button's own list: released before the button's parts.
    JPartList m_overParts;
};
