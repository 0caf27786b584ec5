/*
 * Forwards each request to the current host, which is looked up again on every call. No state is
 * kept here, so a host must exist before the first use.
 */
#include "framework/JSystem.h"

#include "platform/Host.h"

IPrefStore& JSystem::Prefs() { return Host::Current().Prefs(); }

std::string JSystem::SystemLanguage() { return Host::Current().SystemLanguage(); }

void JSystem::SetFrameTiming(int targetFrameRate, float maximumDeltaTime) {
    HostTime& time = Host::Current().time();
    time.targetFrameRate = targetFrameRate;
    time.maximumDeltaTime = maximumDeltaTime;
}

bool JSystem::LoadScene(const std::string& sceneName) { return Host::Current().LoadScene(sceneName); }

bool JSystem::OpenURL(const std::string& url) { return Host::Current().OpenURL(url); }

void JSystem::Quit() { Host::Current().Quit(); }
