#pragma once
#include <cstdint>

#include "framework/JTextDisplay.h"

// A text display that shows a whole number: its decimal digits written from the right at each
// layout, with optional leading zeros up to a fixed number of places and an optional prefix and
// suffix character. The slot count is the places plus two.
class JNumberDisplay : public JTextDisplay {
public:
    explicit JNumberDisplay(JSceneManager* sceneManager);

    using JTextDisplay::Create;

    void Update(float deltaTime) override;
    void Transform() override;
    void Create(const std::string& spriteManagerName, std::u16string_view characterMap, JIntVector2 uvPos,
                JIntVector2 uvSize, JIntVector2 charGridSize) override;
    // Stores the magnitude; marks a layout when it changed.
    virtual void SetNumber(int64_t number);

    // Rebuilds the glyphs with numDigits + 2 slots; follows Create (and SetDrawLayerOffset).
    void SetNumDigits(int numDigits);
    // Sized to fit that number exactly.
    void SetNewNumber(int64_t number);
    int64_t GetNumber() const { return m_number; }
    int GetNumDigits() const { return m_numDigits; }
    void SetShowZero(bool bShowZero);
    // While set, the digits are not written and the buffer shows what SetText put there.
    void SetShowText(bool bShowText);
    // Upper-cased; NULLCHAR switches it off.
    void SetPrefixChar(char16_t prefixChar);
    void SetSuffixChar(char16_t suffixChar);
    char16_t GetPrefixChar() const { return m_prefixChar; }
    char16_t GetSuffixChar() const { return m_suffixChar; }

protected:
    int64_t m_number = 0;
    int m_numDigits = 0;
    bool m_bShowZero = true;
    char16_t m_prefixChar = NULLCHAR;
    char16_t m_suffixChar = NULLCHAR;
    bool m_bShowText = false;

private:
    // A buffer resized behind the display's back is reported once, not at every layout.
    bool m_bReportedShortBuffer = false;
};
