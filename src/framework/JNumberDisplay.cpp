/*
 * Keeps a number and its format, and turns them into characters only when a layout is due. The
 * setters store a value and raise m_bTransformNeeded if it really changed; Transform then writes
 * the digits into the inherited text buffer and lets the base lay out the glyphs. Setting the same
 * value every frame therefore costs almost nothing.
 */
#include "framework/JNumberDisplay.h"

#include <climits>
#include <span>

#include "framework/JDigitWriter.h"

JNumberDisplay::JNumberDisplay(JSceneManager* sceneManager) : JTextDisplay(sceneManager) {}

void JNumberDisplay::Update(float deltaTime) { JTextDisplay::Update(deltaTime); }

void JNumberDisplay::Create(const std::string& spriteManagerName, std::u16string_view characterMap, JIntVector2 uvPos,
                            JIntVector2 uvSize, JIntVector2 charGridSize) {
    JTextDisplay::Create(spriteManagerName, characterMap, uvPos, uvSize, charGridSize);
}

void JNumberDisplay::SetNumber(int64_t number) {
    const int64_t magnitude = JDigitWriter::Magnitude(number);
    // The sign is already gone here, so going from 5 to -5 changes nothing on screen.
    if (magnitude == m_number) return;
    m_number = magnitude;
    m_bTransformNeeded = true;
}

void JNumberDisplay::SetNumDigits(int numDigits) {
    if (numDigits < 0) {
        Report("[ERROR] JNumberDisplay.SetNumDigits: " + std::to_string(numDigits) + " places, 0 are used");
        numDigits = 0;
    } else if (numDigits > INT_MAX - 2) {
        // The slot count would overflow; the display keeps its places and glyphs.
        Report("[ERROR] JNumberDisplay.SetNumDigits: " + std::to_string(numDigits) + " places leave no room for the "
               "prefix and suffix slots, ignored");
        return;
    }
    m_numDigits = numDigits;
    SetMaxTextLength(numDigits + 2);
}

// The number is stored first because the places are counted from it: 120 gives 3 places and 5
// slots.
void JNumberDisplay::SetNewNumber(int64_t number) {
    SetNumber(number);
    m_numDigits = JDigitWriter::CountDigits(m_number);
    SetMaxTextLength(m_numDigits + 2);
}

void JNumberDisplay::SetShowZero(bool bShowZero) {
    if (bShowZero == m_bShowZero) return;
    m_bShowZero = bShowZero;
    m_bTransformNeeded = true;
}

// Turning text mode off marks a layout, and that layout overwrites the text with the digits again.
void JNumberDisplay::SetShowText(bool bShowText) {
    if (bShowText == m_bShowText) return;
    m_bShowText = bShowText;
    m_bTransformNeeded = true;
}

void JNumberDisplay::SetPrefixChar(char16_t prefixChar) {
    // Compared after upper-casing, so passing 'x' while 'X' is set is no change.
    const char16_t c = ToUpper(prefixChar);
    if (c == m_prefixChar) return;
    m_prefixChar = c;
    m_bTransformNeeded = true;
}

void JNumberDisplay::SetSuffixChar(char16_t suffixChar) {
    const char16_t c = ToUpper(suffixChar);
    if (c == m_suffixChar) return;
    m_suffixChar = c;
    m_bTransformNeeded = true;
}

void JNumberDisplay::Transform() {
    if (m_bShowText) {
        JTextDisplay::Transform();
        return;
    }
    // Returns before the digits are written, so an unchanged display skips both the write and the
    // base's layout.
    if (!m_bTransformNeeded) return;
    // Runs before the base's Transform, which would otherwise lay out the previous characters.
    const bool bFits = JDigitWriter::Write(std::span<char16_t>(m_text.data(), m_text.size()), m_number, m_numDigits,
                                           m_bShowZero, m_prefixChar, m_suffixChar);
    if (!bFits && !m_bReportedShortBuffer) {
        // SetMaxTextLength or SetNewText on a number display leaves fewer slots than the places
        // need; the left-hand part is cut instead of writing past the buffer.
        m_bReportedShortBuffer = true;
        Report("[ERROR] JNumberDisplay: " + std::to_string(m_text.size()) + " slots cannot hold " +
               std::to_string(m_numDigits) + " places with prefix and suffix");
    }
    JTextDisplay::Transform();
}
