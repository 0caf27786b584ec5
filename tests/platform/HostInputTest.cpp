/*
 * Feeds touches and key presses into the input state and checks what a frame can read back.
 * BeginFrame separates the frames: it drops ended touches, turns a resting touch Stationary and
 * clears key presses, so the results depend on where it is called.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/HostInput.h"
#include "platform/HostLog.h"
#include "support/LogCapture.h"

TEST(HostInput, FingerIdsAreTheLowestFreeIndexAtTouchDown) {
    HostInput in;
    in.TouchDown(1001, {1, 1});
    in.TouchDown(77, {2, 2});
    ASSERT_EQ(in.touchCount(), 2);
    EXPECT_EQ(in.GetTouch(0).fingerId, 0);
    EXPECT_EQ(in.GetTouch(1).fingerId, 1);

    // The first finger lifts; its id is free again once the ended touch has been reported.
    in.TouchUp(1001, {1, 1});
    EXPECT_EQ(in.GetTouch(0).phase, HostInput::TouchPhase::Ended);
    in.BeginFrame();
    ASSERT_EQ(in.touchCount(), 1);
    EXPECT_EQ(in.GetTouch(0).fingerId, 1);
    EXPECT_EQ(in.GetTouch(0).phase, HostInput::TouchPhase::Stationary);

    in.TouchDown(5, {3, 3});
    // Id 0 is free and so taken again, while the touch joins the end of the list: index 1 carries
    // id 0, so the index is not the finger id.
    EXPECT_EQ(in.GetTouch(1).fingerId, 0);
    in.TouchMove(5, {4, 4});
    EXPECT_EQ(in.GetTouch(1).phase, HostInput::TouchPhase::Began) << "a touch keeps Began in its first frame";
    in.BeginFrame();
    in.TouchMove(5, {5, 5});
    EXPECT_EQ(in.GetTouch(1).phase, HostInput::TouchPhase::Moved);
    EXPECT_EQ(in.GetTouch(1).position, Vector2(5, 5));
}

TEST(HostInput, KeyDownIsAnEdgeOfOneFrame) {
    HostInput in;
    in.PressKey(HostInput::Key::P);
    EXPECT_TRUE(in.GetKeyDown(HostInput::Key::P));
    EXPECT_FALSE(in.GetKeyDown(HostInput::Key::UpArrow));
    in.BeginFrame();
    EXPECT_FALSE(in.GetKeyDown(HostInput::Key::P));
}

TEST(HostInput, TouchIndexOutsideTheListIsACancelledTouchNotAStrayRead) {
    HostLogCapture log;
    HostInput in;
    in.TouchDown(3, {7, 8});
    // With one touch held, 1 is the first index past the end. Each of the three reads logs one
    // line.
    for (const int index : {-1, 1, 1000}) {
        const HostInput::Touch& t = in.GetTouch(index);
        EXPECT_EQ(t.fingerId, -1) << index;
        EXPECT_EQ(t.phase, HostInput::TouchPhase::Canceled) << index;
    }
    EXPECT_EQ(in.GetTouch(0).position, Vector2(7, 8));
    EXPECT_EQ(log.Lines().size(), 3u);
}
