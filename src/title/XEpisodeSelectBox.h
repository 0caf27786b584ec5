/*
 * Declares a card that is made in two steps: construction leaves it without parts, and
 * CreateEpisodeBox builds them and sets the size.
 */
#pragma once
#include <memory>

#include "framework/JComposite.h"
#include "framework/JScreenObj.h"
#include "framework/JSprite.h"
#include "widgets/XBubbleNumber.h"
#include "widgets/XBubbleSprite.h"
#include "widgets/XLockButton.h"
#include "widgets/XPictureFrame.h"

// One card of the episode carousel: a framed box with the episode's caption and number, its
// picture and a play button that can be locked.
class XEpisodeSelectBox : public JComposite<JScreenObj> {
public:
    static constexpr float BACKFADE_ALPHA = 0.65f;
    static constexpr int TILES_X = 7;
    static constexpr int TILES_Y = 12;
    // Taken off the frame's width and height once each, not once per side.
    static constexpr float FRAME_MARGIN = 32.0f;

    explicit XEpisodeSelectBox(JSceneManager* sceneManager);
    ~XEpisodeSelectBox() override;

    void CreateEpisodeBox(int episodeIndex);
    void Transform() override;
    void Update(float deltaTime) override;
    void Destroy() override;

    Vector2 Size() const { return m_size; }
    // The card keeps ownership, as with the other part accessors: null before CreateEpisodeBox,
    // and not to be held beyond the card's life.
    XLockButton* ButtonPlay() const { return m_buttonPlay.get(); }
    const JSprite* SpriteImage() const { return m_spriteImage.get(); }
    const XBubbleNumber* NumDispEpisode() const { return m_numDispEpisode.get(); }

private:
    // Declared in the order in which they are made and registered.
    std::unique_ptr<XPictureFrame> m_pictureFrame;
    std::unique_ptr<XBubbleSprite> m_spriteEpisode;
    std::unique_ptr<XBubbleNumber> m_numDispEpisode;
    std::unique_ptr<JSprite> m_spriteImage;
    std::unique_ptr<XLockButton> m_buttonPlay;
    Vector2 m_size;
};
