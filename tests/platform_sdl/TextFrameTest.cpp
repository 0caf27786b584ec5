/*
 * Puts four text displays on one HUD atlas layer, draws the scene once per test and judges the
 * pixels. The fixture opens the scene, loads the atlas and registers the layer before it builds
 * the displays, because they name that layer when created. Teardown runs in the opposite order.
 * One test scans each display's own band of rows for pixels that differ from the background; the
 * other compares the whole picture with a stored one. Both draw the same setup, so a change to a
 * text, position or colour affects both.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "AtlasLayout.h"
#include "GlTestScene.h"
#include "ReferencePicture.h"
#include "framework/JNumberDisplay.h"
#include "framework/JTextDisplay.h"
#include "framework/JTimeDisplay.h"
#include "platform/HostCamera.h"
#include "platform/HostResources.h"
#include "support/SpriteTestScene.h"

// A text line, numbers and a clock drawn headless in the stand-in fonts of the built HUD atlas,
// each checked to draw inside the edges its layout reports, and the whole frame against a
// reference picture.
namespace {
using HALIGN = JScreenObj::HALIGN;
const std::string kLayer = "SpriteManager_HUDGame";
constexpr Color kBackColor{26 / 255.0f, 51 / 255.0f, 102 / 255.0f, 1.0f};
// The same colour as kBackColor in bytes, for comparing drawn pixels; the two must change
// together.
constexpr Rgb kBack{26, 51, 102};


// Unused slots hold NULLCHAR and are skipped, so the nine-digit score reads as "+1234567". The
// cast to char suits only ASCII text.
std::string VisibleText(const JTextDisplay& display) {
    std::string out;
    for (char16_t c : display.Text())
        if (c != JTextDisplay::NULLCHAR) out += static_cast<char>(c);
    return out;
}

template <class T>
void CreateFrom(T& display, const AtlasGlyphs& font) {
    display.Create(kLayer, std::string_view(font.characterMap), {font.x, font.y}, {font.width, font.height},
                   {font.gridX, font.gridY});
}

class TextFrame : public SceneFrameFixture {
protected:
    void SetUp() override {
        // A fatal failure inside a helper ends only that helper; the wrapper ends SetUp as well.
        ASSERT_NO_FATAL_FAILURE(OpenScene(kBackColor));

        HostResources resources(std::string(VORLU_BINARY_DIR) + "/assets");
        resources.SetRenderer(renderer.get());
        auto atlas = resources.LoadTexture(Atlas::HUDGame::PATH, Atlas::HUDGame::WIDTH, Atlas::HUDGame::HEIGHT);
        // Stops here with the target to build, rather than later with puzzling pixel differences.
        ASSERT_FALSE(atlas->standIn) << Atlas::HUDGame::PATH << " is missing: build the vorlu_assets target";
        ASSERT_EQ(atlas->width, Atlas::HUDGame::WIDTH);
        HostMaterial hud;
        hud.name = kLayer;
        hud.mainTex = atlas;
        scene->AddLayer(kLayer, hud);
        Build();
    }

    // GoogleTest calls this even when SetUp failed. If Build never ran, the list is empty and the
    // pointers are null, so only the base teardown has work to do. The displays go first because
    // they were created on the scene's manager.
    void TearDown() override {
        for (JTextDisplay* d : displays) d->Destroy();
        version.reset();
        score.reset();
        big.reset();
        clock.reset();
        SceneFrameFixture::TearDown();
    }

    void Build() {
        // The version line: a blank for the space, which the map lacks, and a narrow full stop.
        version = std::make_unique<JTextDisplay>(scene->manager());
        CreateFrom(*version, Atlas::HUDGame::FontText);
        version->SetDrawLayerOffset(100);
        version->SetNewText("Ver 1.3.0 (OK)");
        version->SetSpacing(-0.2f);
        version->SetWidthScaleOfCharacter(u'.', 0.55f);
        version->SetAlignH(HALIGN::LEFT);
        version->SetPos(-300, 400);

        score = std::make_unique<JNumberDisplay>(scene->manager());
        CreateFrom(*score, Atlas::HUDGame::FontNumber);
        score->SetDrawLayerOffset(500);
        score->SetNumDigits(9);
        // The number has seven digits in a field of nine; the unused leading places stay blank
        // instead of showing zeros.
        score->SetShowZero(false);
        score->SetPrefixChar(u'+');
        score->SetCharWidth(21);
        score->SetGapWidth(-3);
        score->SetAlignH(HALIGN::RIGHT);
        score->SetNumber(1234567);
        score->SetPos(300, 200);

        big = std::make_unique<JNumberDisplay>(scene->manager());
        CreateFrom(*big, Atlas::HUDGame::FontNumberBig);
        big->SetDrawLayerOffset(450);
        big->SetNumDigits(2);
        big->SetShowZero(false);
        big->SetCharWidth(48);
        big->SetGapWidth(-12);
        big->SetNumber(12);
        big->SetColor(1.0f, 0.8f, 0.3f);
        big->SetPos(0, 0);

        clock = std::make_unique<JTimeDisplay>(scene->manager());
        CreateFrom(*clock, Atlas::HUDGame::FontTime);
        clock->SetDrawLayerOffset(500);
        clock->SetMode(JTimeDisplay::MODE::MM_SS_S);
        clock->SetCharWidth(21);
        clock->SetGapWidth(-3);
        clock->SetWidthScaleOfCharacter(u'.', 0.6f);
        clock->SetWidthScaleOfCharacter(u':', 0.7f);
        clock->SetAlignH(HALIGN::LEFT);
        // 3723.4 s is 62 x 60 + 3.4, so the clock shows 62:03.4: the minutes run past 59, as this
        // mode has no hours.
        clock->SetTime(3723.4);
        clock->SetScale(1.5f);
        clock->SetPos(-300, -200);

        displays = {version.get(), score.get(), big.get(), clock.get()};
        // Text, widths, scale and position are all set by now, so each layout is computed from
        // final values.
        for (JTextDisplay* d : displays) d->Transform();
        JSprite::SortDrawingOrder(kLayer);
    }


    std::unique_ptr<JTextDisplay> version;
    std::unique_ptr<JNumberDisplay> score, big;
    std::unique_ptr<JTimeDisplay> clock;
    // Borrowed from the unique_ptrs above; valid only until TearDown resets them.
    std::vector<JTextDisplay*> displays;
};
}  // namespace

TEST_F(TextFrame, EachLineDrawsBetweenTheEdgesItsLayoutReports) {
    const Frame f = Draw();
    ASSERT_EQ(f.width, kWidth);
    ASSERT_EQ(f.height, kHeight);
    EXPECT_EQ(VisibleText(*score), "+1234567");
    EXPECT_EQ(VisibleText(*clock), "62:03.4");
    for (JTextDisplay* d : displays) {
        SCOPED_TRACE(VisibleText(*d));
        const float halfHeight = d->GetCharHeight() * 0.5f;
        int inside = 0, outside = 0;
        // Picture rows count downwards while scene y counts upwards, so the upper edge gives the
        // smaller row. The scan covers the full width, so the displays must stay far enough apart
        // in height (400, 200, 0 and -200) that no band takes in a neighbour's pixels.
        for (int y = Row(d->Pos().y + halfHeight); y <= Row(d->Pos().y - halfHeight); ++y)
            for (int x = 0; x < f.width; ++x) {
                if (Near(f.At(x, y), kBack, 8)) continue;
                // Glyph cells are wider than the advances; half a cell of slack on each side.
                const float slack = d->GetCharWidth() * 0.5f;
                if (x >= Column(d->GetDisplayPosX0() - slack) && x <= Column(d->GetDisplayPosX1() + slack))
                    ++inside;
                else
                    ++outside;
            }
        // Without this minimum a display that drew nothing would pass, since it has no pixels
        // outside either.
        EXPECT_GT(inside, 50);
        EXPECT_EQ(outside, 0);
    }
    // The big number is tinted: its white glyph faces come out in the tint.
    bool tinted = false;
    // White times the tint (1.0, 0.8, 0.3) gives about (255, 204, 76). One pixel within 12 of that
    // is enough, as glyph edges blend into other colours.
    for (int x = Column(big->GetDisplayPosX0()); x <= Column(big->GetDisplayPosX1()); ++x)
        for (int y = Row(30); y <= Row(-30); ++y)
            if (Near(f.At(x, y), {255, 204, 76}, 12)) tinted = true;
    EXPECT_TRUE(tinted);
}

// Catches what the edge test cannot see, such as a wrong glyph or a wrong colour inside the right
// edges.
TEST_F(TextFrame, MatchesTheReferencePicture) {
    const Frame f = Draw();
    ExpectMatchesReferencePicture(*renderer, f, "text_frame");
}
