#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

// A multicast event: handlers run synchronously, in the order they subscribed. Subscribe returns
// a token for Unsubscribe. Raising allocates nothing. A handler may subscribe or unsubscribe
// (itself or others) while the event is being raised: one removed during a raise does not run
// afterwards, one added during a raise first runs at the next raise.
template <class... Args>
class JEvent {
public:
    using Handler = std::function<void(Args...)>;
    using Token = unsigned long long;
    static constexpr Token kNoToken = 0;

    JEvent() = default;
    // Handlers capture their owners; a copied event would call them for a second sender.
    JEvent(const JEvent&) = delete;
    JEvent& operator=(const JEvent&) = delete;

    Token Subscribe(Handler handler) {
        if (!handler) return kNoToken;
        auto entry = std::make_unique<Entry>();
        entry->token = ++m_lastToken;
        entry->handler = std::move(handler);
        m_entries.push_back(std::move(entry));
        return m_lastToken;
    }

    // False when the token is not (or no longer) subscribed.
    bool Unsubscribe(Token token) {
        for (auto& e : m_entries) {
            if (e->token == token && e->bAlive) {
                // The handler may be the one running right now, so it is only destroyed once no
                // raise is in progress.
                e->bAlive = false;
                m_bHasDead = true;
                if (m_raiseDepth == 0) Compact();
                return true;
            }
        }
        return false;
    }

    void Raise(Args... args) {
        ++m_raiseDepth;
        // Entries are heap nodes, so a subscription during a handler (which may grow the vector)
        // never moves the handler that is running. The count is taken up front.
        const std::size_t count = m_entries.size();
        for (std::size_t i = 0; i < count; ++i) {
            Entry* e = m_entries[i].get();
            if (e->bAlive) e->handler(args...);
        }
        if (--m_raiseDepth == 0 && m_bHasDead) Compact();
    }

    std::size_t HandlerCount() const {
        std::size_t n = 0;
        for (const auto& e : m_entries)
            if (e->bAlive) ++n;
        return n;
    }

private:
    struct Entry {
        Token token = kNoToken;
        Handler handler;
        bool bAlive = true;
    };

    void Compact() {
        std::erase_if(m_entries, [](const std::unique_ptr<Entry>& e) { return !e->bAlive; });
        m_bHasDead = false;
    }

    std::vector<std::unique_ptr<Entry>> m_entries;
    Token m_lastToken = kNoToken;
    int m_raiseDepth = 0;
    bool m_bHasDead = false;
};
