#pragma once
#include <gtest/gtest.h>

#include "framework/JScreenObj.h"
#include "platform/HostInput.h"
#include "support/PlayFixture.h"

// Drives the Game scene's event overlays as a player does: waits until an overlay takes input,
// then taps one of its buttons where it stands on screen, or presses the back key.
namespace OverlayDriver {
// The INPUT state every event overlay shares.
inline constexpr int INPUT = 2;

inline bool WaitForInput(PlayFixture& play, const JScreenObj& overlay, int maxFrames = 60 * 10) {
    return play.StepUntil([&] { return overlay.State() == INPUT; }, maxFrames) >= 0;
}

// True once the tap has been made (down, one frame held, up); the overlay reads it on the up.
inline bool Tap(PlayFixture& play, const JScreenObj& overlay, const JScreenObj& button) {
    if (!WaitForInput(play, overlay)) return false;
    play.Tap(button.PosFinal());
    play.Step();
    return true;
}

inline bool Back(PlayFixture& play, const JScreenObj& overlay) {
    if (!WaitForInput(play, overlay)) return false;
    play.PressKey(HostInput::Key::Escape);
    play.Step();
    return true;
}
}  // namespace OverlayDriver
