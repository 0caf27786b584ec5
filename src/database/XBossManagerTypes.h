#pragma once

// The boss kinds as the stage records carry them. Kept apart from the boss manager so that the
// stage database does not depend on boss code; XBossManager derives from this struct, which makes
// the values reachable as XBossManager::TYPE and XBossManager::SHARK.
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
