#pragma once
#include <string>

class IPrefStore;

// The host's services that game-wide code needs outside a scene's frame: the preference store,
// the system's language, frame pacing, scene loads, web pages and quitting. The game's own
// classes reach the host only through the framework (this, and the frame a scene is handed), so
// none of them depends on the host's singleton.
class JSystem {
public:
    JSystem() = delete;

    static IPrefStore& Prefs();
    // "English", "Japanese", ... as the host reports it.
    static std::string SystemLanguage();
    static void SetFrameTiming(int targetFrameRate, float maximumDeltaTime);
    // Applied after the current frame; false (logged by the host) for an unknown scene.
    static bool LoadScene(const std::string& sceneName);
    // Only http:// and https:// addresses are opened.
    static bool OpenURL(const std::string& url);
    static void Quit();
};
