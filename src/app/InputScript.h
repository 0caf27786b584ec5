#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/HostInput.h"
#include "platform/Vector2.h"

// Scripted input for --input: touches, the mouse and keys by frame number. The text format, one
// event a line ('#' starts a comment, blank lines are skipped, frame numbers count from 0 and
// never go back; a UTF-8 byte-order mark at the start is skipped):
//
//   <frame> key P|Up|Escape                  the key goes down in that frame
//   <frame> touch down|move|up|cancel <id> <x> <y>
//                                            a finger, by any whole-number id of the script's own
//   <frame> mouse <x> <y> down|up            the mouse and its left button from that frame on
//
// Positions are screen pixels, origin at the lower-left corner, y up. A touch must go down
// before it moves or lifts, and cannot go down twice; at most HostInput::kMaxTouches touches are
// down at once.
class InputScript {
public:
    struct Event {
        enum class Kind { Key, TouchDown, TouchMove, TouchUp, TouchCancel, Mouse };
        uint64_t frame = 0;
        Kind kind = Kind::Key;
        HostInput::Key key = HostInput::Key::P;
        int64_t id = 0;
        Vector2 position;
        bool buttonDown = false;
    };

    // Far longer than any script written by hand or by a tool for a test run.
    static constexpr size_t kMaxFileBytes = 16u << 20;

    // False with "<source>:<line>: <what is wrong>" in error; out is then unchanged.
    static bool Parse(std::string_view text, const std::string& source, InputScript& out, std::string& error);
    static bool Load(const std::string& path, InputScript& out, std::string& error);

    // Feeds the events of this frame (and any of earlier frames not fed yet) into the input. Once
    // the script has moved the mouse it holds the mouse in every later frame.
    void Apply(uint64_t frame, HostInput& input);

    const std::vector<Event>& events() const { return m_events; }
    bool finished() const { return m_next >= m_events.size(); }

private:
    std::vector<Event> m_events;
    size_t m_next = 0;
    bool m_mouseScripted = false;
    Vector2 m_mousePosition;
    bool m_mouseDown = false;
};
