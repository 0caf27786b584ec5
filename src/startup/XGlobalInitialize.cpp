#include <string>

#include "database/XDatabase.h"
#include "database/XDatabaseEntryPath.h"
#include "framework/JSystem.h"
#include "framework/JTools.h"
#include "global/XGlobal.h"

namespace {

// The names the host reports for the system language; anything else shows the English texts.
XGlobal::LANGUAGE LanguageFor(const std::string& systemLanguage) {
    if (systemLanguage == "Chinese" || systemLanguage == "ChineseSimplified" ||
        systemLanguage == "ChineseTraditional") {
        return XGlobal::LANGUAGE::CHINESE;
    }
    if (systemLanguage == "Japanese") return XGlobal::LANGUAGE::JAPANESE;
    if (systemLanguage == "Korean") return XGlobal::LANGUAGE::KOREAN;
    return XGlobal::LANGUAGE::ENGLISH;
}

}  // namespace

void XGlobal::Initialize() {
    // The entry paths and the campaign append to their lists, and reloading would drop unsaved
    // progress, so only the first call of a run does anything.
    if (m_bInitialized) {
        JTools::Log("Initialize: already done in this run");
        return;
    }

    JSystem::SetFrameTiming(60, 0.04f);
    JTools::Initialize();

    // Never stored: it follows the system at every start.
    m_language = LanguageFor(JSystem::SystemLanguage());

    m_bSoundOn = true;
    m_bMusicOn = true;
    m_saveSlot = 0;

    XDatabaseEntryPath::Initialize();
    XDatabase::Initialize();
    m_leaderboard.Initialize();

    LoadSettings();
    LoadProgress();

    m_bInitialized = true;
}
