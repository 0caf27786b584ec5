/*
 * Checks the order in which an event calls its handlers, and what happens when a handler changes
 * the subscriptions during a raise.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/JEvent.h"

TEST(JEvent, HandlersRunInSubscriptionOrderUntilUnsubscribed) {
    JEvent<int> ev;
    std::vector<std::string> calls;
    const auto a = ev.Subscribe([&](int v) { calls.push_back("a" + std::to_string(v)); });
    ev.Subscribe([&](int v) { calls.push_back("b" + std::to_string(v)); });
    // An empty handler is not stored: it gets the token that Unsubscribe refuses.
    EXPECT_EQ(ev.Subscribe(nullptr), JEvent<int>::kNoToken);
    ev.Raise(1);
    EXPECT_TRUE(ev.Unsubscribe(a));
    EXPECT_FALSE(ev.Unsubscribe(a));
    EXPECT_FALSE(ev.Unsubscribe(JEvent<int>::kNoToken));
    ev.Raise(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1", "b2"}));
    EXPECT_EQ(ev.HandlerCount(), 1u);
}

TEST(JEvent, HandlersMayChangeTheSubscriptionsWhileRaised) {
    JEvent<> ev;
    std::vector<std::string> calls;
    JEvent<>::Token self = 0, later = 0;
    self = ev.Subscribe([&] {
        calls.push_back("self");
        ev.Unsubscribe(self);  // removes the running handler
        ev.Unsubscribe(later);
        // Enough new handlers to make the list grow while this one runs.
        for (int i = 0; i < 32; ++i) ev.Subscribe([&] { calls.push_back("new"); });
    });
    later = ev.Subscribe([&] { calls.push_back("later"); });
    ev.Raise();
    // A handler removed during a raise no longer runs in it, and one added during a raise waits
    // for the next. The second raise therefore calls just the 32 new ones.
    EXPECT_EQ(calls, (std::vector<std::string>{"self"}));
    calls.clear();
    ev.Raise();
    EXPECT_EQ(calls.size(), 32u);
    EXPECT_EQ(ev.HandlerCount(), 32u);
}
