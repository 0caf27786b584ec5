#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/JIntVector2.h"
#include "framework/JScreenObj.h"
#include "framework/JSpriteChar.h"
#include "platform/Color.h"

// One line of bitmap text: a fixed row of character slots, each drawn by its own glyph sprite cut
// from a grid of cells in the layer's atlas. The character map says which character each cell
// holds. Text is upper-cased on entry and anchored at the position by its left edge, centre or
// right edge.
//
// Layout is lazy: setters only mark the display, and Transform lays the glyphs out when a mark is
// pending, so owners call Transform every frame at no cost. Glyph sprites are built only when the
// slot count changes.
class JTextDisplay : public JScreenObj {
public:
    static constexpr char16_t NULLCHAR = 0;

    explicit JTextDisplay(JSceneManager* sceneManager);
    ~JTextDisplay() override;

    using JScreenObj::Create;
    using JScreenObj::SetPos;
    using JScreenObj::SetPosOffset;
    using JScreenObj::SetScale;
    using JScreenObj::SetScaleOffset;

    // --- Overridden screen-object operations ---
    void Destroy() override;
    void Update(float deltaTime) override;
    void Transform() override;
    void SetPos(float posX, float posY) override;
    void SetPosOffset(float posOffsetX, float posOffsetY) override;
    void SetScale(float scaleX, float scaleY) override;
    void SetScaleOffset(float scaleOffsetX, float scaleOffsetY) override;
    void Show(bool bShow) override;
    void SetAlignH(HALIGN alignH) override;

    // --- Set-up ---
    // Stores the glyph region and resets the character width to the cell width; builds no glyph.
    virtual void Create(const std::string& spriteManagerName, std::u16string_view characterMap, JIntVector2 uvPos,
                        JIntVector2 uvSize, JIntVector2 charGridSize);
    // Glyph i of n lies on drawLayerOffset + n - 1 - i, so the first slot is drawn on top.
    virtual void SetDrawLayerOffset(int drawLayerOffset);
    virtual void SetAlpha(float alpha);
    virtual void SetColor(float R, float G, float B);
    // The colour's alpha is not used.
    void SetColor(Color color) { SetColor(color.r, color.g, color.b); }
    void Create(const std::string& spriteManagerName, std::string_view characterMap, JIntVector2 uvPos,
                JIntVector2 uvSize, JIntVector2 charGridSize);

    // Rebuilds the glyph sprites with that many empty slots; any text is lost.
    void SetMaxTextLength(int maxTextLength);
    void SetCharWidth(float charWidth);
    void SetGapWidth(float gapWidth);
    // The gap as a share of the cell width.
    void SetSpacing(float spacing);
    // Keyed by the character exactly as passed, not upper-cased.
    void SetWidthScaleOfCharacter(char16_t character, float scale);

    // --- Text ---
    // Upper-cased into the slots; what does not fit is dropped, slots behind the text are emptied.
    void SetText(std::u16string_view text);
    // Each byte is one character.
    void SetText(std::string_view text);
    // Sized to the text first.
    void SetNewText(std::u16string_view text);
    void SetNewText(std::string_view text);
    // No slots and no glyphs; the slot count asked for is kept.
    void ClearText();

    // --- Queries ---
    float FindDisplayWidth() const;
    int FindIndexInCharacterMap(char16_t character) const;
    float GetCharWidth() const { return m_charWidth * m_scale.x * m_scaleOffset.x; }
    float GetCharHeight() const { return m_charHeight * m_scale.y * m_scaleOffset.y; }
    float GetDisplayWidth() const { return m_displayWidth; }
    float GetDisplayPosX0() const { return m_displayPosX0; }
    float GetDisplayPosX1() const { return m_displayPosX1; }
    float GetGapWidth() const { return m_gapWidth; }
    int GetMaxTextLength() const { return m_maxTextLength; }
    int GetDrawLayerOffset() const { return m_drawLayerOffset; }
    Color GetTextColor() const { return m_color; }
    bool TransformNeeded() const { return m_bTransformNeeded; }
    const std::u16string& Text() const { return m_text; }
    const std::u16string& CharacterMap() const { return m_characterMap; }
    int NumSpriteChars() const { return static_cast<int>(m_spriteCharList.size()); }
    // Null for an index out of range.
    const JSpriteChar* SpriteChar(int index) const;

    static char16_t ToUpper(char16_t c);

protected:
    void BuildSpriteCharList(int length);
    // Glyph i of n lies on m_drawLayerOffset + n - 1 - i.
    int GlyphDrawLayer(int i, int n) const;
    float WidthScaleOf(char16_t c) const;

    std::string m_spriteManagerName;
    std::u16string m_characterMap;
    JIntVector2 m_uvPos;
    JIntVector2 m_uvSize;
    JIntVector2 m_charGridSize;
    float m_charWidth = 0.0f;
    float m_charHeight = 0.0f;
    std::vector<std::unique_ptr<JSpriteChar>> m_spriteCharList;
    std::map<char16_t, float> m_charWidthScaleDict;
    bool m_bTransformNeeded = false;
    std::u16string m_text;
    int m_maxTextLength = 0;
    float m_gapWidth = 0.0f;
    Color m_color = Color::white();
    int m_drawLayerOffset = 0;
    float m_displayWidth = 0.0f;
    float m_displayPosX0 = 0.0f;
    float m_displayPosX1 = 0.0f;
};
