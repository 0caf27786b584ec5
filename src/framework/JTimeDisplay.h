#pragma once
#include <array>
#include <cstdint>
#include <string_view>

#include "framework/JTextDisplay.h"

// A text display that shows a time held in seconds as clock text with tenths. The owner sets or
// advances the time; the display never advances it by itself.
class JTimeDisplay : public JTextDisplay {
public:
    enum class MODE : int32_t { NONE = 0, HH_MM_SS_S = 1, H_MM_SS_S = 2, MM_SS_S = 3 };

    // The longest text, 99:59:59.9.
    static constexpr int MAX_TIMETEXTLENGTH = 10;

    // The longest time each format can show; 0 for NONE and for any value that is no format.
    static constexpr double GetMaxTime(MODE mode) {
        switch (mode) {
            case MODE::HH_MM_SS_S: return 359999.9;
            case MODE::H_MM_SS_S: return 35999.9;
            case MODE::MM_SS_S: return 5999.9;
            default: return 0.0;
        }
    }

    using TimeText = std::array<char, 16>;
    // The clock text of a time in a format: rounded to whole milliseconds (a tie goes to the even
    // one), tenths truncated. Empty for NONE. The time is first kept within the format's range.
    static std::string_view FormatTime(double time, MODE mode, TimeText& buffer);

    explicit JTimeDisplay(JSceneManager* sceneManager);

    using JTextDisplay::Create;

    void Update(float deltaTime) override;
    // Writes the time text when a layout is pending, then lays out.
    void Transform() override;
    void Create(const std::string& spriteManagerName, std::u16string_view characterMap, JIntVector2 uvPos,
                JIntVector2 uvSize, JIntVector2 charGridSize) override;
    // Also builds (or rebuilds) the ten glyphs, so it follows Create.
    void SetDrawLayerOffset(int drawLayerOffset) override;

    // A change of format sets the time to 0.
    void SetMode(MODE mode);
    MODE Mode() const { return m_mode; }
    // Kept within [0, GetMaxTime(mode)].
    void SetTime(double time);
    void AddTime(float deltaTime) { SetTime(m_time + static_cast<double>(deltaTime)); }
    double Time() const { return m_time; }

protected:
    double m_time = 0.0;
    MODE m_mode = MODE::NONE;
};
