#pragma once
#include <initializer_list>
#include <span>
#include <vector>

#include "framework/JAnimObj.h"
#include "framework/JSprite.h"

// A sprite that plays timed frame sequences. A sequence of n entries and duration d shows each
// entry for d / n seconds; a hidden sprite's sequence does not advance.
class JAnimSprite : public JSprite {
public:
    explicit JAnimSprite(JSceneManager* sceneManager);

    // Returns the new sequence's index.
    int AddAnimSequence(float duration, std::span<const int> frameSequence);
    int AddAnimSequence(float duration, std::initializer_list<int> frameSequence) {
        return AddAnimSequence(duration, std::span<const int>(frameSequence.begin(), frameSequence.size()));
    }
    // Over the n frames defined now: entry i is (frameOffset + i) mod n.
    int AddAnimSequence_FullFrames(float duration, int frameOffset);

    // Without bRestart, the sequence that is playing goes on undisturbed.
    virtual void PlayAnim(int animIndex, bool bRepeat, bool bRestart, float animTimeOffset);
    // The frame shown stays.
    void StopAnim() { m_animIndex = -1; }
    // Stops the playing sequence once the sprite shows that UV frame; -1 switches it off. PlayAnim
    // switches it off too, so it is set after the start.
    void StopAnimAt(int uvFrameIndex) { m_stopAnimAt = uvFrameIndex; }
    bool IsAnimPlaying() const { return m_animIndex >= 0; }
    int GetAnimIndex() const { return m_animIndex; }
    float GetAnimTime() const { return m_animTime; }
    int GetAnimFrameIndex() const { return m_animFrameIndex; }
    int GetNumAnimSequences() const { return static_cast<int>(m_animList.size()); }
    // Null for an index that does not exist.
    JAnimObj* GetAnimSequence(int animIndex);

    void Update(float deltaTime) override;

protected:
    // The entry shown at played time t of sequence anim; sets bFinished for a one-shot at its end.
    // Every playing sprite asks every frame, so the usual case is worked out here in whole ints.
    int EntryAt(const JAnimObj& anim, float t, bool bRepeat, bool& bFinished) {
        bFinished = false;
        const int n = static_cast<int>(anim.FrameSequence().size());
        const float r = (t + m_animTimeOffset) / anim.Duration();
        if (!bRepeat && r >= 1.0f) {
            bFinished = true;
            return n - 1;
        }
        const float rn = r * static_cast<float>(n);
        // False for NaN as well.
        if (rn >= 0.0f && rn < 2147483520.0f) {
            const int e = static_cast<int>(rn);
            if (e < n) return e;
            return bRepeat ? e % n : n - 1;
        }
        return EntryOutOfRange(rn, n, bRepeat);
    }
    // A played time that is negative, not finite or beyond the int range.
    int EntryOutOfRange(float rn, int n, bool bRepeat);

    std::vector<JAnimObj> m_animList;
    int m_animIndex = -1;
    int m_animFrameIndex = -1;
    float m_animTime = 0.0f;
    float m_animTimeOffset = 0.0f;
    bool m_bRepeat = false;
    int m_stopAnimAt = -1;

private:
    // Faults reported once per sprite (beyond the ones of JSprite).
    enum AnimFault : unsigned { ANIM_FAULT_INDEX = 1u << 0, ANIM_FAULT_EMPTY = 1u << 1, ANIM_FAULT_TIME = 1u << 2 };
    void ReportAnimOnce(AnimFault fault, std::string_view text);
    unsigned m_reportedAnimFaults = 0;
};
