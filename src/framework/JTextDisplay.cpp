/*
 * Lays out one line of text as a row of glyph sprites, one per character slot, each showing a cell
 * of an atlas grid. Create stores the character map and the grid, SetMaxTextLength then builds the
 * slots and glyphs, and SetText fills the slots. Most setters just record a value and raise
 * m_bTransformNeeded; Transform later does the whole layout in one pass and hands position, scale,
 * colour and frame to the glyphs.
 */
#include "framework/JTextDisplay.h"

#include <algorithm>
#include <cstdint>

#include "framework/JCharGrid.h"
#include "framework/JTools.h"

JTextDisplay::JTextDisplay(JSceneManager* sceneManager) : JScreenObj(sceneManager) {}

JTextDisplay::~JTextDisplay() = default;

char16_t JTextDisplay::ToUpper(char16_t c) {
    // Both ranges lie 0x20 above their capitals: 0x61 becomes 0x41, and 0xE9 becomes 0xC9.
    if (c >= u'a' && c <= u'z') return static_cast<char16_t>(c - (u'a' - u'A'));
    // Latin-1 letters; the division sign sits among them and has no case.
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return static_cast<char16_t>(c - 0x20);
    // Subtracting 0x20 here would give 0xDF, a different letter; the capital of 0xFF lies outside
    // Latin-1.
    if (c == 0xFF) return 0x178;
    return c;
}

// ---- Set-up ----

void JTextDisplay::Create(const std::string& spriteManagerName, std::u16string_view characterMap, JIntVector2 uvPos,
                          JIntVector2 uvSize, JIntVector2 charGridSize) {
    // Glyphs that already exist are not rebuilt here; they keep their layer and cells until the
    // slots are next sized.
    m_spriteManagerName = spriteManagerName;
    m_characterMap.assign(characterMap);
    m_uvPos = uvPos;
    m_uvSize = uvSize;
    m_charGridSize = charGridSize;
    if (JCharGrid::IsEmpty(charGridSize))
        Report("[ERROR] JTextDisplay.Create: glyph grid " + charGridSize.ToString() + " has no cells");
    if (!JCharGrid::FitsIntRange(uvPos, uvSize))
        Report("[ERROR] JTextDisplay.Create: glyph region " + uvPos.ToString() + " + " + uvSize.ToString() +
               " reaches beyond the int range; its cells are kept at the edge");
    const JIntVector2 cell = JCharGrid::CellSize(uvSize, charGridSize);
    // Replaces any width from SetCharWidth, so that call belongs after Create.
    m_charWidth = static_cast<float>(cell.x);
    m_charHeight = static_cast<float>(cell.y);
    m_bTransformNeeded = true;
}

void JTextDisplay::Create(const std::string& spriteManagerName, std::string_view characterMap, JIntVector2 uvPos,
                          JIntVector2 uvSize, JIntVector2 charGridSize) {
    std::u16string wide(characterMap.size(), NULLCHAR);
    // Each byte is taken as one Latin-1 character. Without the unsigned step a signed char 0xE9
    // would widen to 0xFFE9.
    for (size_t i = 0; i < characterMap.size(); ++i) wide[i] = static_cast<unsigned char>(characterMap[i]);
    Create(spriteManagerName, std::u16string_view(wide), uvPos, uvSize, charGridSize);
}

void JTextDisplay::SetDrawLayerOffset(int drawLayerOffset) {
    m_drawLayerOffset = drawLayerOffset;
    const int n = static_cast<int>(m_spriteCharList.size());
    for (int i = 0; i < n; ++i) m_spriteCharList[static_cast<size_t>(i)]->SetDrawLayer(GlyphDrawLayer(i, n));
}

int JTextDisplay::GlyphDrawLayer(int i, int n) const {
    // Taken in 64 bits and kept within the int range, so that an offset near the end of the range
    // cannot overflow.
    const int64_t layer = static_cast<int64_t>(m_drawLayerOffset) + n - 1 - i;
    return static_cast<int>(std::clamp<int64_t>(layer, INT32_MIN, INT32_MAX));
}

void JTextDisplay::SetMaxTextLength(int maxTextLength) {
    if (maxTextLength < 0) {
        Report("[ERROR] JTextDisplay.SetMaxTextLength: " + std::to_string(maxTextLength) + " slots, 0 are used");
        maxTextLength = 0;
    }
    m_maxTextLength = maxTextLength;
    // Resizing also blanks the text, so SetText has to follow.
    m_text.assign(static_cast<size_t>(maxTextLength), NULLCHAR);
    BuildSpriteCharList(maxTextLength);
    m_bTransformNeeded = true;
}

void JTextDisplay::BuildSpriteCharList(int length) {
    for (auto& spriteChar : m_spriteCharList) {
        spriteChar->Destroy();
        spriteChar.reset();
    }
    m_spriteCharList.clear();
    m_spriteCharList.reserve(static_cast<size_t>(length));
    for (int i = 0; i < length; ++i) {
        auto spriteChar = std::make_unique<JSpriteChar>(m_sceneManagerRef);
        spriteChar->Create(m_spriteManagerName);
        spriteChar->SetDrawLayer(GlyphDrawLayer(i, length));
        spriteChar->SetupUVFrames(m_uvPos, m_uvSize, m_charGridSize);
        // Stays hidden until Transform finds a drawable character in its slot.
        spriteChar->Show(false);
        m_spriteCharList.push_back(std::move(spriteChar));
    }
}

void JTextDisplay::SetCharWidth(float charWidth) {
    m_charWidth = charWidth;
    m_bTransformNeeded = true;
}

void JTextDisplay::SetGapWidth(float gapWidth) {
    m_gapWidth = gapWidth;
    m_bTransformNeeded = true;
}

void JTextDisplay::SetSpacing(float spacing) {
    // Spacing is a fraction of the atlas cell's width, not of the width given to SetCharWidth: a
    // 16-pixel cell with 0.25 gives a gap of 4. It overwrites the value from SetGapWidth.
    m_gapWidth = static_cast<float>(JCharGrid::CellLength(m_uvSize.x, m_charGridSize.x)) * spacing;
    m_bTransformNeeded = true;
}

void JTextDisplay::SetWidthScaleOfCharacter(char16_t character, float scale) {
    // SetText stores capitals, so the key must be the capital: a scale for 'i' is not found when
    // the slot holds 'I'.
    m_charWidthScaleDict[character] = scale;
    m_bTransformNeeded = true;
}

void JTextDisplay::SetAlpha(float alpha) {
    // NaN counts as below 0.
    const float a = alpha > 0.0f ? (alpha < 1.0f ? alpha : 1.0f) : 0.0f;
    if (a == m_color.a) return;
    m_color.a = a;
    m_bTransformNeeded = true;
}

void JTextDisplay::SetColor(float R, float G, float B) {
    if (R == m_color.r && G == m_color.g && B == m_color.b) return;
    m_color.r = R;
    m_color.g = G;
    m_color.b = B;
    m_bTransformNeeded = true;
}

// ---- Text ----

void JTextDisplay::SetText(std::u16string_view text) {
    // The slot count never changes here: longer text is cut and shorter text is padded. With 5
    // slots, "abc" becomes A, B, C and two empty slots; with no slots nothing is stored.
    for (size_t i = 0; i < m_text.size(); ++i) m_text[i] = i < text.size() ? ToUpper(text[i]) : NULLCHAR;
    m_bTransformNeeded = true;
}

void JTextDisplay::SetText(std::string_view text) {
    // Widened in place, so that a clock or counter written every frame allocates nothing.
    for (size_t i = 0; i < m_text.size(); ++i)
        m_text[i] = i < text.size() ? ToUpper(static_cast<unsigned char>(text[i])) : NULLCHAR;
    m_bTransformNeeded = true;
}

void JTextDisplay::SetNewText(std::u16string_view text) {
    // Sizing comes first because SetText writes only into existing slots. It rebuilds every glyph,
    // so text that fits the present slots is cheaper to change with SetText.
    SetMaxTextLength(static_cast<int>(std::min<size_t>(text.size(), static_cast<size_t>(INT32_MAX))));
    SetText(text);
}

void JTextDisplay::SetNewText(std::string_view text) {
    SetMaxTextLength(static_cast<int>(std::min<size_t>(text.size(), static_cast<size_t>(INT32_MAX))));
    SetText(text);
}

void JTextDisplay::ClearText() {
    // With no slots left, SetText has no effect until SetMaxTextLength or SetNewText builds new
    // ones.
    m_text.clear();
    BuildSpriteCharList(0);
    m_bTransformNeeded = true;
}

// ---- Screen-object operations ----

void JTextDisplay::Destroy() {
    ClearText();
    m_spriteManagerName.clear();
    ResetRefPointList();
    ResetCollideObjList();
}

void JTextDisplay::Update(float deltaTime) { JScreenObj::Update(deltaTime); }

void JTextDisplay::SetPos(float posX, float posY) {
    // An unchanged value skips the full layout pass, so callers may set the position every frame.
    if (posX == m_pos.x && posY == m_pos.y) return;
    JScreenObj::SetPos(posX, posY);
    m_bTransformNeeded = true;
}

void JTextDisplay::SetPosOffset(float posOffsetX, float posOffsetY) {
    if (posOffsetX == m_posOffset.x && posOffsetY == m_posOffset.y) return;
    JScreenObj::SetPosOffset(posOffsetX, posOffsetY);
    m_bTransformNeeded = true;
}

void JTextDisplay::SetScale(float scaleX, float scaleY) {
    if (scaleX == m_scale.x && scaleY == m_scale.y) return;
    JScreenObj::SetScale(scaleX, scaleY);
    m_bTransformNeeded = true;
}

void JTextDisplay::SetScaleOffset(float scaleOffsetX, float scaleOffsetY) {
    if (scaleOffsetX == m_scaleOffset.x && scaleOffsetY == m_scaleOffset.y) return;
    JScreenObj::SetScaleOffset(scaleOffsetX, scaleOffsetY);
    m_bTransformNeeded = true;
}

void JTextDisplay::Show(bool bShow) {
    if (bShow == m_bShown) return;
    JScreenObj::Show(bShow);
    // The glyphs themselves are shown or hidden by the next Transform.
    m_bTransformNeeded = true;
}

void JTextDisplay::SetAlignH(HALIGN alignH) {
    if (alignH == m_alignH) return;
    JScreenObj::SetAlignH(alignH);
    m_bTransformNeeded = true;
}

// ---- Layout ----

float JTextDisplay::WidthScaleOf(char16_t c) const {
    const auto it = m_charWidthScaleDict.find(c);
    return it == m_charWidthScaleDict.end() ? 1.0f : it->second;
}

float JTextDisplay::FindDisplayWidth() const {
    float width = 0.0f;
    int count = 0;
    for (char16_t c : m_text) {
        // Empty slots take neither width nor gap, while characters missing from the map count in
        // full. Transform advances by the same rule, and the two must agree or the alignment
        // drifts.
        if (c == NULLCHAR) continue;
        width += WidthScaleOf(c) * m_charWidth;
        ++count;
    }
    // Gaps lie between characters only: three of width 10 with gap 2 make 34, or 68 at a total
    // scale of 2.
    if (count >= 2) width += static_cast<float>(count - 1) * m_gapWidth;
    return width * m_scale.x * m_scaleOffset.x;
}

int JTextDisplay::FindIndexInCharacterMap(char16_t character) const {
    // The position in the map is also the glyph's frame index; for a repeated character the first
    // position is used.
    const size_t i = m_characterMap.find(character);
    return i == std::u16string::npos ? -1 : static_cast<int>(i);
}

const JSpriteChar* JTextDisplay::SpriteChar(int index) const {
    if (index < 0 || index >= static_cast<int>(m_spriteCharList.size())) return nullptr;
    return m_spriteCharList[static_cast<size_t>(index)].get();
}

void JTextDisplay::Transform() {
    if (!m_bTransformNeeded) return;
    m_bTransformNeeded = false;
    const float w = FindDisplayWidth();
    // Refreshed even while hidden, whereas the left and right edges below are updated only when
    // shown.
    m_displayWidth = w;

    if (!m_bShown) {
        for (auto& spriteChar : m_spriteCharList) spriteChar->Show(false);
        return;
    }

    const float sx = m_scale.x * m_scaleOffset.x;
    // x is the left edge of the text. For a width of 68 at position 100 it starts at 66 when
    // centred and at 32 when right-aligned.
    float x = m_pos.x + sx * m_posOffset.x;
    if (m_alignH == HALIGN::CENTER)
        x += -0.5f * w;
    else if (m_alignH == HALIGN::RIGHT)
        x -= w;
    m_displayPosX0 = x;
    m_displayPosX1 = x + w;
    const float y = m_pos.y + m_posOffset.y * m_scale.y * m_scaleOffset.y;
    const int numCells = JCharGrid::CellCount(m_charGridSize);

    // The slot buffer and the glyph list have the same length except while a derived display
    // writes into a buffer it has not sized; glyphs beyond the buffer stay hidden.
    const size_t n = std::min(m_text.size(), m_spriteCharList.size());
    for (size_t i = 0; i < n; ++i) {
        JSpriteChar& glyph = *m_spriteCharList[i];
        const char16_t c = m_text[i];
        if (c == NULLCHAR) {
            glyph.Show(false);
            continue;
        }
        // Half the character's scaled width, since the glyph is placed at the middle of its slot.
        // From x = 66 with width 10, gap 2 and scale 2, h is 10, the glyph goes to 76 and the next
        // slot starts at 90.
        const float h = sx * (WidthScaleOf(c) * m_charWidth * 0.5f);
        const int j = FindIndexInCharacterMap(c);
        // A glyph built before a second Create keeps its old cells, so its own frame count
        // bounds the index as well.
        if (j < 0 || j >= numCells || j >= glyph.GetNumUVFrames()) {
            // A character without a cell leaves a blank of its full width, because x still
            // advances below.
            glyph.Show(false);
        } else {
            glyph.SetPos(x + h, y);
            glyph.SetScale(m_scale.x, m_scale.y);
            glyph.SetScaleOffset(m_scaleOffset.x, m_scaleOffset.y);
            glyph.SetAlpha(m_color.a);
            glyph.SetColor(m_color.r, m_color.g, m_color.b);
            glyph.SetUVFrameIndex(j, false);
            // Must come before Transform, which does nothing for a hidden glyph and would leave
            // the new position waiting.
            glyph.Show(true);
            glyph.Transform();
        }
        x += 2.0f * h + sx * m_gapWidth;
    }
    for (size_t i = n; i < m_spriteCharList.size(); ++i) m_spriteCharList[i]->Show(false);
}
