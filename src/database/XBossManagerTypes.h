#pragma once

// The boss kinds as the stage records carry them. They live with the records because the boss
// code lies above the database; XBossManager takes the names over with
//     using TYPE = XBossManagerTypes::TYPE;
//     using enum XBossManagerTypes::TYPE;
// so that XBossManager::TYPE and XBossManager::SHARK read as everywhere else.
struct XBossManagerTypes {
    enum TYPE : int {
        NONE = -1,
        SHARK = 0,
        CENTIPEDE = 1,
        MOTH = 2,
        MUDCRAB = 3,
        TURBANSHELL = 4,
    };
};
