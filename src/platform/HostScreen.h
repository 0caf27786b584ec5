#pragma once

// The drawable size of the window (or the offscreen target) in pixels.
struct HostScreen {
    int width = 640;
    int height = 1136;
};
