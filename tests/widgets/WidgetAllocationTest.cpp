#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "WidgetScene.h"
#include "global/XSpriteLayerNames.h"
#include "platform_sdl/AllocationCounter.h"
#include "widgets/XBubbleNumber.h"
#include "widgets/XBubbleSprite.h"
#include "widgets/XHUDProgressBar.h"
#include "widgets/XHUDStatusExp.h"
#include "widgets/XHUDStatusLevel.h"
#include "widgets/XHUDStatusRangCount.h"
#include "widgets/XLockButton.h"
#include "widgets/XPageDots.h"
#include "widgets/XPictureFrame.h"
#include "widgets/XPopInNewRecord.h"
#include "widgets/XPopInTrophy.h"
#include "widgets/XToggleButton.h"

// Menus update and lay out their widgets every frame: presses with rings, popping labels,
// wobbling captions, a draining bar and changing readouts must not allocate once built.
TEST(WidgetAllocations, SteadyFramesAllocateNothing) {
    if (!AllocationCounting()) GTEST_SKIP() << "the sanitizer build counts no allocations";
    WidgetScene w;
    // Starting a sound is the audio system's business (and allocates there); the presses here
    // are about the buttons.
    w.audio().MuteSound(true);
    JSceneManager* m = w.manager();
    const std::string layer = XSpriteLayerNames::HUDTITLE;

    XToggleButton toggle(m);
    toggle.Create(layer);
    toggle.AddLabel(0, 0);
    toggle.AddCapLabel(0, 0);
    toggle.AddMedal(40, 40, 10, 1);
    XLockButton lock(m, XRoundButton::TYPE::WIDE);
    lock.Create(layer);
    lock.SetPos(0, 300);
    XPictureFrame frame(m);
    frame.CreatePictureFrame(layer, {6, 4}, true);
    XPageDots dots(m);
    dots.CreatePageDots(5);
    XBubbleSprite bubble(m);
    bubble.Create(layer);
    XBubbleNumber number(m);
    number.Create(layer, std::string_view("0123456789"), {0, 0}, {32, 400}, {1, 10});
    number.SetNumDigits(3);
    XHUDStatusLevel level(m);
    level.Create();
    XHUDStatusExp exp(m);
    exp.Create();
    XHUDStatusRangCount rangs(m);
    rangs.Create();
    XHUDProgressBar bar(m);
    bar.Create();
    XPopInNewRecord record(m);
    record.Create();
    XPopInTrophy trophy(m);
    trophy.Create();

    const std::vector<JScreenObj*> all = {&toggle, &lock,  &frame, &dots, &bubble, &number, &level,
                                          &exp,    &rangs, &bar,   &record, &trophy};
    for (JScreenObj* o : all) o->Transform();

    int clicks = 0;
    const long before = AllocationCount();
    for (int i = 0; i < 240; ++i) {
        // A tap on the toggle every half second, the lock flipping, new readings now and then.
        w.Step(i % 30 < 5 ? std::optional<Vector2>(Vector2(0, 0)) : std::nullopt);
        for (JScreenObj* o : all) o->Update(WidgetScene::kDt);
        if (toggle.IsClicked()) {
            toggle.DoToggle();
            ++clicks;
        }
        if (i % 60 == 0) {
            lock.SetLocked(!lock.IsLocked());
            record.Start();
            trophy.Start();
            level.SetLevel(i / 60 + 1);
            exp.SetExp(1000 * i);
            exp.SetNextExpMax(i % 120 == 0);
            rangs.SetNumRangs(i / 30);
            dots.SetSelIndex(i / 60);
            number.SetNumber(i);
        }
        bar.SetProgressRate(i % 90 < 45 ? static_cast<float>(i % 45) / 45.0f : 0.0f);
        for (JScreenObj* o : all) o->Transform();
    }
    EXPECT_EQ(AllocationCount() - before, 0);
    EXPECT_EQ(record.State(), XPopInSprite::DONE);
    EXPECT_GE(clicks, 4);
    for (JScreenObj* o : all) o->Destroy();
}
