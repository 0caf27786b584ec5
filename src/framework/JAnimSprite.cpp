#include "framework/JAnimSprite.h"

#include <cmath>
#include <cstdint>
#include <string>

JAnimSprite::JAnimSprite(JSceneManager* sceneManager) : JSprite(sceneManager) {}

void JAnimSprite::ReportAnimOnce(AnimFault fault, std::string_view text) {
    if (m_reportedAnimFaults & fault) return;
    m_reportedAnimFaults |= fault;
    Report(text);
}

int JAnimSprite::AddAnimSequence(float duration, std::span<const int> frameSequence) {
    m_animList.emplace_back(duration, std::vector<int>(frameSequence.begin(), frameSequence.end()));
    return static_cast<int>(m_animList.size()) - 1;
}

int JAnimSprite::AddAnimSequence_FullFrames(float duration, int frameOffset) {
    const int64_t n = GetNumUVFrames();
    std::vector<int> entries;
    entries.reserve(static_cast<size_t>(n));
    if (n == 0) Report("[ERROR] JAnimSprite.AddAnimSequence_FullFrames: the sprite has no frames");
    if (frameOffset < 0)
        Report("[ERROR] JAnimSprite.AddAnimSequence_FullFrames: negative frame offset " + std::to_string(frameOffset) +
               " wrapped into the frames");
    for (int64_t i = 0; i < n; ++i) {
        // In 64 bits so that an offset near the int limit cannot overflow; wrapped non-negative.
        const int64_t e = ((static_cast<int64_t>(frameOffset) + i) % n + n) % n;
        entries.push_back(static_cast<int>(e));
    }
    m_animList.emplace_back(duration, std::move(entries));
    return static_cast<int>(m_animList.size()) - 1;
}

JAnimObj* JAnimSprite::GetAnimSequence(int animIndex) {
    if (animIndex < 0 || animIndex >= GetNumAnimSequences()) return nullptr;
    return &m_animList[static_cast<size_t>(animIndex)];
}

int JAnimSprite::EntryOutOfRange(float rn, int n, bool bRepeat) {
    if (!std::isfinite(rn)) {
        ReportAnimOnce(ANIM_FAULT_TIME, "[ERROR] JAnimSprite: the played time is not finite; entry 0 shown");
        return 0;
    }
    // trunc toward zero, then the remainder, in double so that no float-to-int conversion can
    // overflow. A negative time offset would give a negative entry: a repeating sequence wraps it
    // round, a one-shot holds its first entry.
    double e = std::trunc(static_cast<double>(rn));
    if (bRepeat) e = std::fmod(e, static_cast<double>(n));
    if (e < 0.0) {
        ReportAnimOnce(ANIM_FAULT_TIME, "[ERROR] JAnimSprite: negative played time");
        e = bRepeat ? e + n : 0.0;
    }
    if (e >= n) e = n - 1;  // only reachable through rounding of a one-shot just below its end
    return static_cast<int>(e);
}

void JAnimSprite::PlayAnim(int animIndex, bool bRepeat, bool bRestart, float animTimeOffset) {
    if (animIndex < 0 || animIndex >= GetNumAnimSequences()) {
        ReportAnimOnce(ANIM_FAULT_INDEX, "[ERROR] JAnimSprite.PlayAnim: no sequence " + std::to_string(animIndex) +
                                             " (" + std::to_string(m_animList.size()) + " defined)");
        return;
    }
    if (m_animList[static_cast<size_t>(animIndex)].FrameSequence().empty()) {
        ReportAnimOnce(ANIM_FAULT_EMPTY, "[ERROR] JAnimSprite.PlayAnim: sequence " + std::to_string(animIndex) +
                                             " has no entries");
        return;
    }
    if (!bRestart && animIndex == m_animIndex) return;

    m_bRepeat = bRepeat;
    m_animIndex = animIndex;
    m_animTime = 0.0f;
    m_animTimeOffset = animTimeOffset;
    m_animFrameIndex = 0;
    m_stopAnimAt = -1;

    const JAnimObj& anim = m_animList[static_cast<size_t>(animIndex)];
    // NaN counts as no duration: such a sequence shows its first entry and does not play.
    const bool bPlays = anim.Duration() > 0.0f;
    if (bPlays) {
        bool bFinished = false;
        m_animFrameIndex = EntryAt(anim, 0.0f, bRepeat, bFinished);
    }
    const int frame = anim.FrameSequence()[static_cast<size_t>(m_animFrameIndex)];
    // A frame-changed handler may add sequences, so nothing of `anim` is used after this call.
    SetUVFrameIndex(frame, true);
    if (!bPlays) m_animIndex = -1;
}

void JAnimSprite::Update(float deltaTime) {
    JSprite::Update(deltaTime);
    if (!m_bShown || m_animIndex < 0) return;

    const JAnimObj& anim = m_animList[static_cast<size_t>(m_animIndex)];
    if (!(anim.Duration() > 0.0f)) {
        // Only a duration changed while playing gets here.
        ReportAnimOnce(ANIM_FAULT_TIME, "[ERROR] JAnimSprite: the playing sequence has no duration; stopped");
        m_animIndex = -1;
        return;
    }
    if (anim.FrameSequence().empty()) {
        // Only a sequence emptied (JAnimObj::Destroy) while playing gets here; there is no entry
        // to show, so the frame shown stays.
        ReportAnimOnce(ANIM_FAULT_EMPTY, "[ERROR] JAnimSprite: the playing sequence has no entries; stopped");
        m_animIndex = -1;
        return;
    }
    m_animTime += deltaTime;
    bool bFinished = false;
    const int p = EntryAt(anim, m_animTime, m_bRepeat, bFinished);
    if (!bFinished) {
        if (p != m_animFrameIndex) {
            m_animFrameIndex = p;
            SetUVFrameIndex(anim.FrameSequence()[static_cast<size_t>(p)], false);
        }
    } else {
        m_animFrameIndex = p;
        SetUVFrameIndex(anim.FrameSequence()[static_cast<size_t>(p)], false);
        m_animIndex = -1;
    }
    if (m_animIndex >= 0 && m_stopAnimAt >= 0 && m_uvFrameIndex == m_stopAnimAt) m_animIndex = -1;
}
