#pragma once
#include <string>

// A text component on a scene object (the optional on-screen report text).
struct HostText {
    std::string text;
    bool enabled = true;
};
