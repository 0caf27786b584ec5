/*
 * Turns lines of text into a checked list of input events, then replays that list into a HostInput
 * frame by frame. Load reads a file and hands its bytes to Parse, which cuts a line into words,
 * has ParseEvent fill one Event from them, and then checks that event against the lines before it.
 * What one line can tell alone is checked in ParseEvent; frame order and which touches are down
 * need the running state kept in Parse. Apply relies on that order: it walks the list with a
 * cursor that is never set back, so an event is fed once.
 */
#include "app/InputScript.h"

#include <charconv>
#include <cmath>
#include <set>

#include "platform/HostFile.h"
#include "platform/SafeText.h"

namespace {

using Kind = InputScript::Event::Kind;

// Runs of spaces and tabs count as one gap, so "5  key P" gives three words and a blank line gives
// none. The words are views into the line, not copies, and are valid only as long as the text
// behind it.
std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        const size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
        if (i > start) words.push_back(line.substr(start, i - start));
    }
    return words;
}

// The whole word must be the number: for "12x" from_chars stops at the x, ptr is not end, and the
// word is refused. A value too large for T is refused through ec. from_chars ignores the locale
// and takes no leading space or plus sign.
template <class T>
bool ParseNumber(std::string_view text, T& value) {
    if (text.empty()) return false;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end;
}

bool ParseFrame(std::string_view text, uint64_t& frame) {
    return !text.empty() && text[0] >= '0' && text[0] <= '9' && ParseNumber(text, frame);
}

// from_chars also reads "inf" and "nan" as floats, so the finite check is what keeps them out of
// the positions.
bool ParseCoordinate(std::string_view text, float& v) { return ParseNumber(text, v) && std::isfinite(v); }

std::string Q(std::string_view s) { return SafeText::Quote(s); }

// One line's event, or an error text.
std::string ParseEvent(const std::vector<std::string_view>& w, InputScript::Event& e) {
    if (!ParseFrame(w[0], e.frame)) return "frame number expected, not " + Q(w[0]);
    if (w.size() < 2) return "an event is missing after the frame number";
    const std::string_view what = w[1];
    if (what == "key") {
        if (w.size() != 3) return "key needs one key name: P, Up or Escape";
        e.kind = Kind::Key;
        if (w[2] == "P") e.key = HostInput::Key::P;
        else if (w[2] == "Up") e.key = HostInput::Key::UpArrow;
        else if (w[2] == "Escape") e.key = HostInput::Key::Escape;
        else return "unknown key " + Q(w[2]) + " (P, Up or Escape)";
        return {};
    }
    if (what == "touch") {
        // The count covers the two words already read, so a touch has six: "10 touch down 1 200
        // 300". Up and cancel need a position as well, and a surplus word is an error rather than
        // ignored.
        if (w.size() != 6) return "touch needs: down|move|up|cancel <id> <x> <y>";
        if (w[2] == "down") e.kind = Kind::TouchDown;
        else if (w[2] == "move") e.kind = Kind::TouchMove;
        else if (w[2] == "up") e.kind = Kind::TouchUp;
        else if (w[2] == "cancel") e.kind = Kind::TouchCancel;
        else return "unknown touch phase " + Q(w[2]) + " (down, move, up or cancel)";
        if (!ParseNumber(w[3], e.id)) return "touch id must be a whole number, not " + Q(w[3]);
        if (!ParseCoordinate(w[4], e.position.x) || !ParseCoordinate(w[5], e.position.y))
            return "touch position must be two numbers, not " + Q(w[4]) + " " + Q(w[5]);
        return {};
    }
    if (what == "mouse") {
        if (w.size() != 5) return "mouse needs: <x> <y> down|up";
        e.kind = Kind::Mouse;
        if (!ParseCoordinate(w[2], e.position.x) || !ParseCoordinate(w[3], e.position.y))
            return "mouse position must be two numbers, not " + Q(w[2]) + " " + Q(w[3]);
        if (w[4] == "down") e.buttonDown = true;
        else if (w[4] == "up") e.buttonDown = false;
        else return "mouse button must be down or up, not " + Q(w[4]);
        return {};
    }
    return "unknown event " + Q(what) + " (key, touch or mouse)";
}

}  // namespace

// Everything is gathered in a local script, and out is assigned only after the last line has
// passed.
bool InputScript::Parse(std::string_view text, const std::string& source, InputScript& out, std::string& error) {
    InputScript script;
    // The ids of the touches that are down after the lines read so far.
    std::set<int64_t> down;
    // The host holds a lifted finger until the next frame, so it still takes a place in its own.
    size_t liftedThisFrame = 0;
    uint64_t lastFrame = 0;
    int lineNumber = 0;
    // Some editors start a UTF-8 file with a byte-order mark.
    static constexpr std::string_view kByteOrderMark = "\xef\xbb\xbf";
    size_t pos = text.substr(0, kByteOrderMark.size()) == kByteOrderMark ? kByteOrderMark.size() : 0;
    // A last line without a newline is still read: eol becomes text.size() and pos moves one past
    // it, which ends the loop. For a text that ends in a newline, the extra round sees an empty
    // line and skips it.
    while (pos <= text.size()) {
        size_t eol = text.find('\n', pos);
        if (eol == std::string_view::npos) eol = text.size();
        std::string_view line = text.substr(pos, eol - pos);
        pos = eol + 1;
        ++lineNumber;
        // The comment goes first, and takes a carriage return at the end of its line with it. On a
        // line without a comment the carriage return is removed next, else it would stick to the
        // last word and "P" would not match.
        if (const size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        const std::vector<std::string_view> w = Words(line);
        if (w.empty()) continue;

        const auto fail = [&](const std::string& what) {
            error = SafeText::Escape(source) + ":" + std::to_string(lineNumber) + ": " + what;
            return false;
        };
        Event e;
        if (std::string why = ParseEvent(w, e); !why.empty()) return fail(why);
        if (e.frame < lastFrame)
            return fail("frame " + std::to_string(e.frame) + " comes after frame " + std::to_string(lastFrame));
        // Lifted fingers count against the limit only within their own frame. lastFrame must be
        // updated after this comparison, or the count would never be reset.
        if (e.frame != lastFrame) liftedThisFrame = 0;
        lastFrame = e.frame;
        switch (e.kind) {
            case Kind::TouchDown:
                if (down.count(e.id)) return fail("touch " + std::to_string(e.id) + " is already down");
                // The host would drop the extra finger without a word.
                if (down.size() + liftedThisFrame >= static_cast<size_t>(HostInput::kMaxTouches))
                    return fail("touch " + std::to_string(e.id) + " would be the " +
                                std::to_string(down.size() + liftedThisFrame + 1) + "th finger in frame " +
                                std::to_string(e.frame) + "; at most " + std::to_string(HostInput::kMaxTouches) +
                                " are held at once (a finger lifted in a frame is held until the next)");
                down.insert(e.id);
                break;
            case Kind::TouchMove:
            case Kind::TouchUp:
            case Kind::TouchCancel:
                if (!down.count(e.id)) return fail("touch " + std::to_string(e.id) + " is not down");
                if (e.kind != Kind::TouchMove) {
                    down.erase(e.id);
                    ++liftedThisFrame;
                }
                break;
            default:
                break;
        }
        // Events are stored in file order, which the check above makes frame order as well; Apply
        // stops at the first later frame and depends on this.
        script.m_events.push_back(e);
    }
    // The new script also brings a fresh cursor and mouse state, so an InputScript that was
    // already playing starts from the beginning.
    out = std::move(script);
    return true;
}

bool InputScript::Load(const std::string& path, InputScript& out, std::string& error) {
    const HostFile::Result file = HostFile::Read(path, kMaxFileBytes);
    if (!file.ok()) {
        error = "the input file " + SafeText::QuotePath(path) + " " + file.error;
        return false;
    }
    // The path doubles as the source name in error messages. The events hold values, not views, so
    // out does not depend on the file's bytes after this call.
    return Parse(file.bytes, path, out, error);
}

void InputScript::Apply(uint64_t frame, HostInput& input) {
    // With events at frames 3, 3 and 5, Apply(4) feeds the first two and leaves m_next at 2;
    // Apply(5) feeds the third, and finished() turns true.
    for (; m_next < m_events.size() && m_events[m_next].frame <= frame; ++m_next) {
        const Event& e = m_events[m_next];
        switch (e.kind) {
            case Kind::Key:
                input.PressKey(e.key);
                break;
            case Kind::TouchDown:
                input.TouchDown(e.id, e.position);
                break;
            case Kind::TouchMove:
                input.TouchMove(e.id, e.position);
                break;
            case Kind::TouchUp:
                input.TouchUp(e.id, e.position);
                break;
            case Kind::TouchCancel:
                input.TouchUp(e.id, e.position, true);
                break;
            case Kind::Mouse:
                // Mouse events only update the remembered state. If several fall into one call,
                // the last one decides what SetMouse receives below.
                m_mouseScripted = true;
                m_mousePosition = e.position;
                m_mouseDown = e.buttonDown;
                break;
        }
    }
    // Sent on every call once a mouse event has been reached, also in frames without events.
    // Before that the script leaves the mouse alone.
    if (m_mouseScripted) input.SetMouse(m_mousePosition, m_mouseDown);
}
