#pragma once

// The game-wide state. (Only the game mode for now; the rest is being filled in.)
class XGlobal {
public:
    enum class GAMEMODE : int { RPG_MODE = 0, SCOREATTACK_MODE = 1, TIMEATTACK_MODE = 2 };

    static inline GAMEMODE m_gameMode = GAMEMODE::RPG_MODE;

    static bool IsRPGMode() { return m_gameMode == GAMEMODE::RPG_MODE; }
    static bool IsScoreAttackMode() { return m_gameMode == GAMEMODE::SCOREATTACK_MODE; }
    static bool IsTimeAttackMode() { return m_gameMode == GAMEMODE::TIMEATTACK_MODE; }
};
