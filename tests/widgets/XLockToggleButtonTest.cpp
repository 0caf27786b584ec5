/*
 * Tests the two buttons that carry an overlay sprite, a padlock or a stop sign. The fixture's
 * Frame runs one whole step, scene input first and then the button's update and layout, and
 * condenses the result into a string, so a press reads "Pdr" and its release "Cr". An overlay
 * follows its button's state only with such a step, which is why the tests run one before they
 * check its alpha.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "WidgetScene.h"
#include "global/XSpriteLayerNames.h"
#include "widgets/XLockButton.h"
#include "widgets/XToggleButton.h"

namespace {
using TYPE = XRoundButton::TYPE;
const std::string kLayer = XSpriteLayerNames::HUDGAME;
const Vector2 ON(5, 5);

struct LockToggleTest : ::testing::Test {
    WidgetScene w;

    // Returns the button's edges of the frame: P pressed, C clicked, d down sound, r ring running.
    std::string Frame(XRoundButton& b, std::optional<Vector2> touch) {
        // The input must be set first, since the button's update reads it; the layout then places
        // the overlay.
        w.Step(touch);
        b.Update(WidgetScene::kDt);
        b.Transform();
        std::string out;
        if (b.IsPressed()) out += 'P';
        if (b.IsClicked()) out += 'C';
        // Asking for the sound also stops it, so each frame reports only a sound of its own.
        if (w.TakeButtonDownSound()) out += 'd';
        if (!b.IsRingEffectFinished()) out += 'r';
        return out;
    }
};
}  // namespace

TEST_F(LockToggleTest, ALockedButtonTakesNoInputAndWearsThePadlock) {
    XLockButton b(w.manager(), TYPE::SMALL);
    b.Create(kLayer);
    b.SetDrawLayer(200);
    const JSprite& padlock = *b.Padlock();
    EXPECT_EQ(padlock.SpriteLayer(), &w.layer(XSpriteLayerNames::HUDTITLE));
    EXPECT_EQ(padlock.GetSize(), Vector2(96, 96));
    EXPECT_EQ(padlock.GetDrawLayer(), 203);
    // An unlocked button has its padlock from Create on, made invisible by alpha.
    EXPECT_FLOAT_EQ(padlock.GetAlpha(), 0.0f);

    b.SetLocked(true);
    EXPECT_TRUE(b.IsLocked());
    EXPECT_FALSE(b.IsEnabled());
    EXPECT_TRUE(SameRgb(QuadColor(b), {1.0f, 0.3f, 0.4f, 1}));
    // The point (5, 5) is well inside the 80 wide button at the origin, so the empty string comes
    // from the lock and not from a miss.
    EXPECT_EQ(Frame(b, ON), "");
    EXPECT_EQ(Frame(b, std::nullopt), "");
    EXPECT_FLOAT_EQ(padlock.GetAlpha(), 1.0f);
    EXPECT_EQ(padlock.PosFinal(), b.PosFinal());

    b.SetLocked(false);
    EXPECT_TRUE(SameRgb(QuadColor(b), Color::white()));
    // The padlock goes at the next layout.
    EXPECT_FLOAT_EQ(padlock.GetAlpha(), 1.0f);
    EXPECT_EQ(Frame(b, ON), "Pdr");
    EXPECT_FLOAT_EQ(padlock.GetAlpha(), 0.0f);
    EXPECT_EQ(Frame(b, std::nullopt), "Cr");
    b.Destroy();
    // The button itself lies in HUDGAME, so the only quad this layer could still hold is the
    // padlock's.
    EXPECT_EQ(w.layer(XSpriteLayerNames::HUDTITLE).QuadCount(), 0u);
}

TEST_F(LockToggleTest, TheStopSignShowsWhileOffAndSetToggleIsSilent) {
    XToggleButton b(w.manager());
    b.Create(kLayer);
    EXPECT_EQ(b.Type(), TYPE::ROUND);
    EXPECT_TRUE(b.IsToggleOn());
    b.SetDrawLayer(50);
    const JSprite& stop = *b.StopSign();
    EXPECT_EQ(stop.SpriteLayer(), &w.layer(XSpriteLayerNames::HUDTITLE));
    EXPECT_EQ(stop.GetDrawLayer(), 51);

    EXPECT_EQ(Frame(b, std::nullopt), "");
    EXPECT_FLOAT_EQ(stop.GetAlpha(), 0.0f);
    b.SetToggle(false);
    EXPECT_EQ(Frame(b, std::nullopt), "");
    EXPECT_FLOAT_EQ(stop.GetAlpha(), XToggleButton::STOPSIGN_ALPHA);

    // The owner flips it on a click; the switch answers again after a tenth of a second.
    EXPECT_EQ(Frame(b, ON), "Pdr");
    EXPECT_EQ(Frame(b, std::nullopt), "Cr");
    // The click alone leaves the switch as it was; the state changes with this call.
    b.DoToggle();
    EXPECT_TRUE(b.IsToggleOn());
    // Six frames of 1/60 s make up the tenth of a second, so the next press is taken again.
    for (int i = 0; i < 6; ++i) Frame(b, std::nullopt);
    EXPECT_FLOAT_EQ(stop.GetAlpha(), 0.0f);
    EXPECT_EQ(Frame(b, ON), "Pdr");
    b.Destroy();
}

// Owners keep their buttons as round buttons: hiding one that way must hide what lies over it.
TEST_F(LockToggleTest, HidingThroughTheBaseHidesPadlockAndStopSign) {
    XLockButton lock(w.manager(), TYPE::ROUND);
    XToggleButton toggle(w.manager());
    lock.Create(kLayer);
    toggle.Create(kLayer);
    struct Case {
        XRoundButton* button;
        const JSprite* overlay;
    };
    for (const Case& c : {Case{&lock, lock.Padlock()}, Case{&toggle, toggle.StopSign()}}) {
        c.button->Show(false);
        // The hidden flag is checked and not the alpha: this padlock was never locked and has
        // alpha 0 anyway, so an alpha check would prove nothing.
        EXPECT_TRUE(QuadHidden(*c.overlay));
        EXPECT_TRUE(QuadHidden(*c.button->RingEffect()));
        c.button->Show(true);
        EXPECT_FALSE(QuadHidden(*c.overlay));
        c.button->Destroy();
    }
}
