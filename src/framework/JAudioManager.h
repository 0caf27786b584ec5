/*
 * Holds audio sources in two separate lists, one for sounds and one for music, each with its own
 * path map and mute flag. An index therefore has meaning only within its own kind: sound 0 and
 * music 0 are different sources. Calls go Create, then registration, then playback with a regular
 * Update, and finally Destroy, which gives up the host objects.
 */
#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/JAudioSource.h"
#include "platform/ObjectHandle.h"

class JSceneManager;

// A scene's registry of sound effects and music, played by index (order of registration) or by
// the resource path they were registered under.
class JAudioManager {
public:
    // Used both as the fade of the outgoing track and as the wait before the next one, which keeps
    // the two in step.
    static constexpr float DEFAULT_FADEOUT_DURATION = 0.5f;

    explicit JAudioManager(JSceneManager* sceneManager);
    ~JAudioManager();

    void Create();
    void Destroy();
    void Update(float deltaTime);
    ObjectHandle GetAudioSourceTemplate() const { return m_audioSourceTemplate; }

    int AddSound(const std::string& audioFile, bool bLoop);
    int AddMusic(const std::string& audioFile, bool bLoop);
    int FindSoundIndex(const std::string& audioFile) const;
    int FindMusicIndex(const std::string& audioFile) const;

    void PlaySound(int audioIndex, bool bForceRestart, float waitDuration);
    void PlaySound(const std::string& audioFile, bool bForceRestart, float waitDuration);
    void StopSound(int audioIndex);
    void StopSound(const std::string& audioFile);
    void StopSoundAll();
    void SetSoundPitch(int audioIndex, float pitch);
    void SetSoundVolume(int audioIndex, float volume);
    void SetSoundVolume(const std::string& audioFile, float volume);
    void SetSoundVolumeAll(float volume);
    void FadeOutSound(int audioIndex, float duration);
    void FadeOutSound(const std::string& audioFile, float duration);
    void FadeOutAllSounds(float duration);
    // Checked only when a sound is started, so it does not silence one already playing.
    void MuteSound(bool bMute) { m_bMuteSound = bMute; }
    bool SoundStopped(int audioIndex) const;
    bool AllSoundStopped() const;

    void PlayMusic(int audioIndex);
    void PlayMusic(const std::string& audioFile);
    void FadeOutMusic(float duration);
    void StopMusic();
    void SetMusicVolume(int audioIndex, float volume);
    void MuteMusic(bool bMute) { m_bMuteMusic = bMute; }
    bool MusicStopped() const;

    // For tests and tools.
    const JAudioSource* Sound(int audioIndex) const;
    const JAudioSource* Music(int audioIndex) const;
    int CurrentMusicIndex() const { return m_currentMusicIndex; }

private:
    using SourceList = std::vector<std::unique_ptr<JAudioSource>>;
    // Shared by AddSound and AddMusic; list and dict must belong to the same kind, since the index
    // stored in dict points into list.
    int Add(JAudioSource::TYPE type, SourceList& list, std::map<std::string, int>& dict, const std::string& audioFile,
            bool bLoop);
    JAudioSource* SoundAt(int audioIndex) const;

    JSceneManager* m_sceneManagerRef;
    ObjectHandle m_audioSourceTemplate;
    SourceList m_soundSourceList;
    SourceList m_musicSourceList;
    std::map<std::string, int> m_soundClipNameDict;
    std::map<std::string, int> m_musicClipNameDict;
    bool m_bMuteSound = false;
    bool m_bMuteMusic = false;
    // -1 when no track is current, as before the first PlayMusic or after a fade or stop.
    int m_currentMusicIndex = -1;
};
