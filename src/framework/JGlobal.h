#pragma once

// The framework's debug switches. All are off in the game; they are compile-time constants so
// that the code they gate is still compiled (with `if constexpr`) and a developer can switch one
// on in a local build.
class JGlobal {
public:
    static constexpr bool ENABLE_LOG = false;
    static constexpr bool ENABLE_DEBUGKEY = false;
    static constexpr bool DISPLAY_FPS = false;
    static constexpr bool DISPLAY_DEBUGBUTTON = false;
    static constexpr bool DISPLAY_OUTPUT = false;
    static constexpr bool DISPLAY_COLLIDEOBJ = false;
    static constexpr bool DISPLAY_DEBUGCIRCLE = false;

    static constexpr int NUM_DEBUGOUTPUTLINES = 60;
    static constexpr const char* OBJECT_DEBUGOUTPUT = "_DebugOutput";
    static constexpr const char* SPRITEMANAGER_DEBUGCIRCLE = "SpriteManager_DebugCircle";
    static constexpr const char* SPRITEMANAGER_DEBUGBOX = "SpriteManager_DebugBox";
};
