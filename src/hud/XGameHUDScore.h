#pragma once
#include <algorithm>

class JSceneManager;

// STAND-IN until the HUD readouts are built: the score target without a readout. The HUD's own
// work replaces this file.
class XGameHUDScore {
public:
    static constexpr int MAX_SCORE = 999999999;

    XGameHUDScore(JSceneManager* /*sceneManager*/, bool bLarge) : m_bLarge(bLarge) {}

    void AddScore(int score) { m_score = static_cast<int>(std::min<long long>(static_cast<long long>(m_score) + score, MAX_SCORE)); }
    void SetScore(int score) { m_score = score; }
    int GetScore() const { return m_score; }

private:
    bool m_bLarge;
    int m_score = 0;
};
