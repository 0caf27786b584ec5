#pragma once
#include <string>

#include "LayoutTable.h"

// Draws the stand-in picture of an atlas with cairo: every region in the look of its kind, each
// frame slightly different so that animation shows, and PNG bytes out. The same layout always
// gives the same bytes.
class AtlasPainter {
public:
    // PNG bytes, or empty with an error text.
    static std::string Paint(const LayoutAtlas& atlas, std::string& error);
};
