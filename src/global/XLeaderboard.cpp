/*
 * Holds the values waiting for the leaderboards in the preference store: one entry for the total
 * experience and three per episode. The SetSubmit methods replace an entry only with a better
 * value, higher for experience and score, lower for time and clear experience. The NeedToSubmit
 * methods compare an entry with its "nothing queued" value, and ProcessSubmit passes what is
 * pending to the DoSubmit methods without removing it; ResetSubmit clears an entry by its board
 * id. Initialize must run first, since it builds the keys and ids.
 */
#include "global/XLeaderboard.h"

#include <limits>
#include <string>

#include "framework/JSceneManager.h"
#include "framework/JSystem.h"
#include "framework/JTools.h"
#include "global/XTimeText.h"
#include "platform/IPrefStore.h"

namespace {

// Nothing queued reads as the largest double, so a first time wins the ordinary less-than test in
// SetSubmitTime without a special case.
constexpr double NO_SUBMIT_TIME = std::numeric_limits<double>::max();

IPrefStore& Prefs() {
    return JSystem::Prefs();
}

// Does no range check itself: callers pass an episode that CanUse has accepted or a loop index
// below NUM_EPISODES.
size_t At(int episode) {
    return static_cast<size_t>(episode);
}

}  // namespace

// Builds the store keys once; they carry no save slot, so all slots share one queue. The flag is
// set last, because CanUse takes it as proof that the keys and ids are filled in.
void XLeaderboard::Initialize() {
    if (m_bInitialized) return;
    InitLeaderboardIds();
    m_keySubmitExp = "_SubmitExp";
    for (int e = 0; e < NUM_EPISODES; ++e) {
        const std::string index = "[" + std::to_string(e) + "]";
        m_keySubmitScore[At(e)] = "_SubmitScore" + index;
        m_keySubmitTime[At(e)] = "_SubmitTime" + index;
        m_keySubmitClearExp[At(e)] = "_SubmitClearExp" + index;
    }
    m_bInitialized = true;
}

// The ids the boards are registered under at the service.
void XLeaderboard::InitLeaderboardIds() {
    m_leaderboardId_Exp = "vorlu.board.total_exp";
    for (int e = 0; e < NUM_EPISODES; ++e) {
        // Board ids count episodes from 1 while the store keys count from 0: episode 0 has the key
        // "_SubmitScore[0]" but an id with "ep1" in it.
        const std::string episode = std::to_string(e + 1);
        m_leaderboardId_Score[At(e)] = "vorlu.board.ep" + episode + ".score";
        m_leaderboardId_Time[At(e)] = "vorlu.board.ep" + episode + ".time";
        m_leaderboardId_ClearExp[At(e)] = "vorlu.board.ep" + episode + ".clear_exp";
    }
}

bool XLeaderboard::CanUse(const char* operation) const {
    if (m_bInitialized) return true;
    // The keys are still empty; writing under them would put junk in the store.
    JTools::Log(std::string("[ERROR] XLeaderboard.") + operation + " before Initialize");
    return false;
}

// The range is tested first, so a bad episode is reported as such even before Initialize. Once
// this returns true, the episode can index every per-episode array.
bool XLeaderboard::CanUse(const char* operation, int episode) const {
    if (episode < 0 || episode >= NUM_EPISODES) {
        JTools::Log(std::string("[ERROR] XLeaderboard.") + operation + ": episode " + std::to_string(episode) +
                    " out of range");
        return false;
    }
    return CanUse(operation);
}

// --- Queueing ---

void XLeaderboard::SetSubmitExp(int exp) {
    if (!CanUse("SetSubmitExp")) return;
    // A value over the limit is dropped, not clamped. The comparison is strict: with 500 queued,
    // another 500 writes nothing and 501 replaces it.
    if (exp <= MAX_SUBMIT_VALUE && exp > GetSubmitExp()) Prefs().SetInt(m_keySubmitExp, exp);
}

void XLeaderboard::SetSubmitScore(int episode, int score) {
    if (!CanUse("SetSubmitScore", episode)) return;
    // Compared with the queued score, not with the kept high score, so once the entry is reset a
    // score below the player's record can be queued again.
    if (score <= MAX_SUBMIT_VALUE && score > GetSubmitScore(episode)) {
        Prefs().SetInt(m_keySubmitScore[At(episode)], score);
    }
}

void XLeaderboard::SetSubmitTime(int episode, double time) {
    if (!CanUse("SetSubmitTime", episode)) return;
    // Written so that NaN is refused too.
    if (time > 0.0 && time < GetSubmitTime(episode)) {
        // Stored as text, so what GetSubmitTime later compares against is the value after Format
        // and Parse, not the exact double passed in.
        Prefs().SetString(m_keySubmitTime[At(episode)], XTimeText::Format(time));
    }
}

void XLeaderboard::SetSubmitClearExp(int episode, int exp) {
    if (!CanUse("SetSubmitClearExp", episode)) return;
    // The lowest experience wins here: with 1200 queued, 900 replaces it and 1500 is ignored. Zero
    // is refused, as it would otherwise beat every real value.
    if (exp > 0 && exp < GetSubmitClearExp(episode)) Prefs().SetInt(m_keySubmitClearExp[At(episode)], exp);
}

// --- Reading ---

int XLeaderboard::GetSubmitExp() const {
    // The refused case answers with the same value as an empty entry, so NeedToSubmitExp is false
    // before Initialize and nothing is sent. The other getters follow the same rule.
    if (!CanUse("GetSubmitExp")) return NO_SUBMIT_EXP;
    return Prefs().GetInt(m_keySubmitExp, NO_SUBMIT_EXP);
}

int XLeaderboard::GetSubmitScore(int episode) const {
    if (!CanUse("GetSubmitScore", episode)) return NO_SUBMIT_SCORE;
    return Prefs().GetInt(m_keySubmitScore[At(episode)], NO_SUBMIT_SCORE);
}

double XLeaderboard::GetSubmitTime(int episode) const {
    if (!CanUse("GetSubmitTime", episode)) return NO_SUBMIT_TIME;
    const std::string text = Prefs().GetString(m_keySubmitTime[At(episode)], "");
    double time = 0.0;
    // An unreadable text (NaN included) counts as nothing queued, so the next time replaces it.
    if (text.empty() || !XTimeText::Parse(text, time)) return NO_SUBMIT_TIME;
    return time;
}

int XLeaderboard::GetSubmitClearExp(int episode) const {
    if (!CanUse("GetSubmitClearExp", episode)) return NO_SUBMIT_CLEAREXP;
    return Prefs().GetInt(m_keySubmitClearExp[At(episode)], NO_SUBMIT_CLEAREXP);
}

bool XLeaderboard::NeedToSubmitExp() const {
    return GetSubmitExp() > NO_SUBMIT_EXP;
}

bool XLeaderboard::NeedToSubmitScore(int episode) const {
    return GetSubmitScore(episode) > NO_SUBMIT_SCORE;
}

// Less-than, unlike the score and experience tests, because an empty entry of a lowest-wins board
// reads as a value too high to be real.
bool XLeaderboard::NeedToSubmitTime(int episode) const {
    return GetSubmitTime(episode) < NO_SUBMIT_TIME;
}

bool XLeaderboard::NeedToSubmitClearExp(int episode) const {
    return GetSubmitClearExp(episode) < NO_SUBMIT_CLEAREXP;
}

// --- Clearing ---

void XLeaderboard::ResetSubmitExp() {
    if (!CanUse("ResetSubmitExp")) return;
    Prefs().SetInt(m_keySubmitExp, NO_SUBMIT_EXP);
}

void XLeaderboard::ResetSubmitScore(int episode) {
    if (!CanUse("ResetSubmitScore", episode)) return;
    Prefs().SetInt(m_keySubmitScore[At(episode)], NO_SUBMIT_SCORE);
}

void XLeaderboard::ResetSubmitTime(int episode) {
    if (!CanUse("ResetSubmitTime", episode)) return;
    Prefs().SetString(m_keySubmitTime[At(episode)], "");
}

void XLeaderboard::ResetSubmitClearExp(int episode) {
    if (!CanUse("ResetSubmitClearExp", episode)) return;
    Prefs().SetInt(m_keySubmitClearExp[At(episode)], NO_SUBMIT_CLEAREXP);
}

// Finds the entry by comparing the id with the experience board first, then with the three boards
// of each episode, and stops at the first match. An id that matches no board clears nothing.
void XLeaderboard::ResetSubmit(const std::string& leaderboardId) {
    Log("ResetSubmit(" + leaderboardId + ")...");
    if (!CanUse("ResetSubmit")) return;
    if (leaderboardId == m_leaderboardId_Exp) {
        Log("_SubmitExp cleared");
        ResetSubmitExp();
        return;
    }
    for (int e = 0; e < NUM_EPISODES; ++e) {
        const std::string index = std::to_string(e);
        if (leaderboardId == m_leaderboardId_Score[At(e)]) {
            Log("_SubmitScore[" + index + "] cleared");
            ResetSubmitScore(e);
            return;
        }
        if (leaderboardId == m_leaderboardId_Time[At(e)]) {
            Log("_SubmitTime[" + index + "] cleared");
            ResetSubmitTime(e);
            return;
        }
        if (leaderboardId == m_leaderboardId_ClearExp[At(e)]) {
            // The log says "EpClearExp" although the key is "_SubmitClearExp".
            Log("_SubmitEpClearExp[" + index + "] cleared");
            ResetSubmitClearExp(e);
            return;
        }
    }
}

// --- Sending ---

void XLeaderboard::ProcessSubmit() {
    Log("ProcessSubmit()...");
    if (!CanUse("ProcessSubmit")) return;
    // Each value stays queued after it is passed on, so a second call passes it again unless
    // ResetSubmit or one of the single resets came between. One call makes at most 16 submissions:
    // one for experience and three for each of five episodes.
    if (NeedToSubmitExp()) DoSubmitExp(GetSubmitExp());
    for (int e = 0; e < NUM_EPISODES; ++e) {
        if (NeedToSubmitScore(e)) DoSubmitScore(e, GetSubmitScore(e));
        if (NeedToSubmitTime(e)) DoSubmitTime(e, GetSubmitTime(e));
        if (NeedToSubmitClearExp(e)) DoSubmitEpisodeClearExp(e, GetSubmitClearExp(e));
    }
}

void XLeaderboard::DoSubmitExp(int exp) {
    Log("DoSubmitExp: " + std::to_string(exp));
}

void XLeaderboard::DoSubmitScore(int episode, int score) {
    Log("DoSubmitScore: " + std::to_string(episode) + ", " + std::to_string(score));
}

void XLeaderboard::DoSubmitTime(int episode, double time) {
    Log("DoSubmitTime: " + std::to_string(episode) + ", " + XTimeText::Format(time));
}

void XLeaderboard::DoSubmitEpisodeClearExp(int episode, int exp) {
    Log("DoSubmitEpisodeClearExp: " + std::to_string(episode) + ", " + std::to_string(exp));
}

// Keeps a plain pointer without owning it, and the scene's serial beside it, read now while the
// manager is alive. Passing null sends later output to the tool log.
void XLeaderboard::SetSceneManager(JSceneManager* sceneManager) {
    m_sceneManagerRef = sceneManager;
    m_sceneSerial = sceneManager ? sceneManager->SceneSerial() : 0;
}

// Compares serials before touching the pointer, since a manager whose scene has ended may already
// be destroyed. If it was registered under serial 7 and 8 is now running, the pointer is not
// followed.
void XLeaderboard::Log(std::string_view text) {
    if (m_sceneManagerRef) {
        // Only the running scene's manager is known to be alive.
        if (m_sceneSerial == JSceneManager::RunningSceneSerial()) {
            m_sceneManagerRef->DebugOutput(text);
            return;
        }
        // Forgetting the manager makes the error below appear once per registration; the text
        // itself still reaches the tool log, as do later ones until SetSceneManager is called
        // again.
        m_sceneManagerRef = nullptr;
        m_sceneSerial = 0;
        JTools::Log("[ERROR] XLeaderboard: the registered scene has ended; logging to the tool log");
    }
    JTools::Log(text);
}
