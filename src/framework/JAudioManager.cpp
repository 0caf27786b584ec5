/*
 * Keeps sounds and music in two lists of JAudioSource and turns calls by index or path into calls
 * on those sources. Create makes one template object that each source clones when it is
 * registered, so it has to run before AddSound or AddMusic. A path resolves through a map to an
 * index into the matching list, and indices stay valid until Destroy empties both. Update must run
 * regularly, because delayed starts and fades advance only there. Sounds play independently of one
 * another, while music tracks a single current index and hands over from one track to the next
 * with a fade.
 */
#include "framework/JAudioManager.h"

#include "framework/JTools.h"
#include "platform/Host.h"
#include "platform/HostCamera.h"
#include "platform/HostSoundSource.h"

JAudioManager::JAudioManager(JSceneManager* sceneManager) : m_sceneManagerRef(sceneManager) {}
JAudioManager::~JAudioManager() = default;

void JAudioManager::Create() {
    Host& host = Host::Current();
    HostScene& scene = host.scene();
    m_audioSourceTemplate = scene.Create("AudioSourceTemplate");
    HostObject* obj = scene.Get(m_audioSourceTemplate);
    if (const HostCamera* cam = scene.MainCamera()) obj->transform.position = cam->position();
    obj->soundSource = std::make_unique<HostSoundSource>(&host.audio());
    obj->soundSource->playOnAwake = false;
    obj->soundSource->SetLoop(false);
    obj->soundSource->SetVolume(1.0f);
}

void JAudioManager::Destroy() {
    Host::Current().scene().Destroy(m_audioSourceTemplate);
    m_audioSourceTemplate = {};
    for (auto* list : {&m_soundSourceList, &m_musicSourceList})
        for (auto& src : *list) {
            src->Destroy();
            src.reset();
        }
    m_soundSourceList.clear();
    m_musicSourceList.clear();
    // The maps go with the lists: a leftover entry would make Add return an index into an emptied
    // list.
    m_soundClipNameDict.clear();
    m_musicClipNameDict.clear();
}

void JAudioManager::Update(float deltaTime) {
    for (auto& s : m_soundSourceList) s->Update(deltaTime);
    for (auto& s : m_musicSourceList) s->Update(deltaTime);
}

int JAudioManager::Add(JAudioSource::TYPE type, SourceList& list, std::map<std::string, int>& dict,
                       const std::string& audioFile, bool bLoop) {
    // A path registered twice keeps its first source.
    if (auto it = dict.find(audioFile); it != dict.end()) return it->second;
    auto src = std::make_unique<JAudioSource>(this);
    // A clip that fails to load yields -1 and leaves no entry, so a later call with the same path
    // tries again.
    if (!src->Create(type, audioFile, bLoop)) return -1;
    // The index is the size before the push, so the first source gets 0.
    const int index = static_cast<int>(list.size());
    list.push_back(std::move(src));
    dict[audioFile] = index;
    return index;
}

int JAudioManager::AddSound(const std::string& audioFile, bool bLoop) {
    return Add(JAudioSource::TYPE::SOUND, m_soundSourceList, m_soundClipNameDict, audioFile, bLoop);
}

int JAudioManager::AddMusic(const std::string& audioFile, bool bLoop) {
    return Add(JAudioSource::TYPE::MUSIC, m_musicSourceList, m_musicClipNameDict, audioFile, bLoop);
}

int JAudioManager::FindSoundIndex(const std::string& audioFile) const {
    const auto it = m_soundClipNameDict.find(audioFile);
    return it == m_soundClipNameDict.end() ? -1 : it->second;
}

int JAudioManager::FindMusicIndex(const std::string& audioFile) const {
    const auto it = m_musicClipNameDict.find(audioFile);
    return it == m_musicClipNameDict.end() ? -1 : it->second;
}

// Turns the -1 of a failed path lookup into null, which the callers skip, so playing or stopping
// an unknown path does nothing.
JAudioSource* JAudioManager::SoundAt(int audioIndex) const {
    if (audioIndex < 0 || audioIndex >= static_cast<int>(m_soundSourceList.size())) return nullptr;
    return m_soundSourceList[static_cast<size_t>(audioIndex)].get();
}

const JAudioSource* JAudioManager::Sound(int audioIndex) const { return SoundAt(audioIndex); }

const JAudioSource* JAudioManager::Music(int audioIndex) const {
    if (audioIndex < 0 || audioIndex >= static_cast<int>(m_musicSourceList.size())) return nullptr;
    return m_musicSourceList[static_cast<size_t>(audioIndex)].get();
}

void JAudioManager::PlaySound(int audioIndex, bool bForceRestart, float waitDuration) {
    // A muted request is dropped, not kept for later; sounds already playing go on.
    if (m_bMuteSound) return;
    if (JAudioSource* s = SoundAt(audioIndex)) s->Play(bForceRestart, waitDuration);
}
void JAudioManager::PlaySound(const std::string& audioFile, bool bForceRestart, float waitDuration) {
    PlaySound(FindSoundIndex(audioFile), bForceRestart, waitDuration);
}
void JAudioManager::StopSound(int audioIndex) {
    if (JAudioSource* s = SoundAt(audioIndex)) s->Stop();
}
void JAudioManager::StopSound(const std::string& audioFile) { StopSound(FindSoundIndex(audioFile)); }
void JAudioManager::StopSoundAll() {
    for (auto& s : m_soundSourceList) s->Stop();
}
void JAudioManager::SetSoundPitch(int audioIndex, float pitch) {
    if (JAudioSource* s = SoundAt(audioIndex)) s->SetPitch(pitch);
}
void JAudioManager::SetSoundVolume(int audioIndex, float volume) {
    if (JAudioSource* s = SoundAt(audioIndex)) s->SetVolume(volume);
}
void JAudioManager::SetSoundVolume(const std::string& audioFile, float volume) {
    SetSoundVolume(FindSoundIndex(audioFile), volume);
}
void JAudioManager::SetSoundVolumeAll(float volume) {
    for (auto& s : m_soundSourceList) s->SetVolume(volume);
}
void JAudioManager::FadeOutSound(int audioIndex, float duration) {
    if (JAudioSource* s = SoundAt(audioIndex)) s->StartFadeOut(duration);
}
void JAudioManager::FadeOutSound(const std::string& audioFile, float duration) {
    FadeOutSound(FindSoundIndex(audioFile), duration);
}
void JAudioManager::FadeOutAllSounds(float duration) {
    for (auto& s : m_soundSourceList) s->StartFadeOut(duration);
}
bool JAudioManager::SoundStopped(int audioIndex) const {
    const JAudioSource* s = SoundAt(audioIndex);
    // An index without a source counts as stopped, so code waiting on it does not wait for ever.
    return !s || s->IsStopped();
}
bool JAudioManager::AllSoundStopped() const {
    // Delayed, fading and paused sounds count as not stopped; with no sounds registered the result
    // is true.
    for (const auto& s : m_soundSourceList)
        if (!s->IsStopped()) return false;
    return true;
}

void JAudioManager::PlayMusic(const std::string& audioFile) {
    JTools::Log("PlayMusic(" + audioFile);
    PlayMusic(FindMusicIndex(audioFile));
}

void JAudioManager::PlayMusic(int audioIndex) {
    JTools::Log("PlayMusic(" + std::to_string(audioIndex));
    if (m_bMuteMusic) return;
    // Asking for the current track again leaves it alone rather than restarting it.
    if (audioIndex == m_currentMusicIndex) return;
    float wait = 0.0f;
    if (m_currentMusicIndex >= 0) {
        // With track 0 current, PlayMusic(1) fades track 0 over 0.5 and starts track 1 after a
        // wait of 0.5, so one ends as the other begins. With no current track the wait stays 0 and
        // the start is immediate.
        FadeOutMusic(DEFAULT_FADEOUT_DURATION);
        wait = DEFAULT_FADEOUT_DURATION;
    }
    if (audioIndex < 0 || audioIndex >= static_cast<int>(m_musicSourceList.size())) return;
    // Set after the fade, because FadeOutMusic resets it to -1.
    m_currentMusicIndex = audioIndex;
    m_musicSourceList[static_cast<size_t>(audioIndex)]->Play(true, wait);
}

void JAudioManager::FadeOutMusic(float duration) {
    for (auto& s : m_musicSourceList) s->StartFadeOut(duration);
    // Cleared at once though the fade still runs, so PlayMusic for the same track restarts it
    // without a wait.
    m_currentMusicIndex = -1;
}

void JAudioManager::StopMusic() {
    for (auto& s : m_musicSourceList) s->Stop();
    m_currentMusicIndex = -1;
}

void JAudioManager::SetMusicVolume(int /*audioIndex*/, float volume) {
    // All tracks take the volume and the index is not used, so a track started later plays at the
    // same level.
    for (auto& s : m_musicSourceList) s->SetVolume(volume);
}

bool JAudioManager::MusicStopped() const {
    for (const auto& s : m_musicSourceList)
        if (!s->IsStopped()) return false;
    return true;
}
