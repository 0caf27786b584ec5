/*
 * Checks that a missing key, or one holding the other type, reads as the caller's default, and
 * that two sets count as two writes.
 */
#include <gtest/gtest.h>

#include "platform/MemoryPrefStore.h"

TEST(MemoryPrefStore, TypedEntriesAndDefaults) {
    MemoryPrefStore store;
    EXPECT_FALSE(store.HasKey("a"));
    EXPECT_EQ(store.GetInt("a", 7), 7);
    store.SetInt("a", 3);
    store.SetString("s", "text");
    EXPECT_TRUE(store.HasKey("a"));
    EXPECT_EQ(store.GetInt("a", 7), 3);
    // The other type reads as the default.
    EXPECT_EQ(store.GetString("a", "d"), "d");
    EXPECT_EQ(store.GetInt("s", -1), -1);
    EXPECT_EQ(store.WriteCount(), 2u);
}
