/*
 * Checks that an LruCache of two entries drops the least recently used one when full, and that a
 * known key keeps a single entry.
 */
#include "platform/backend/sdl/lru_cache.h"

#include <gtest/gtest.h>

#include <string>

namespace cny::sdl {
namespace {

TEST(LruCache, ForgetsTheEntryUsedLongestAgo) {
    LruCache<std::string, int> cache(2);
    cache.Insert("a", 1);
    cache.Insert("b", 2);
    ASSERT_NE(cache.Find("a"), nullptr);  // "a" is now the more recent one
    // A third key exceeds the capacity of 2, so "b" goes; without the Find above it would be "a".
    cache.Insert("c", 3);
    EXPECT_EQ(cache.Size(), 2u);
    EXPECT_EQ(cache.Find("b"), nullptr);
    ASSERT_NE(cache.Find("a"), nullptr);
    EXPECT_EQ(*cache.Find("a"), 1);
    EXPECT_EQ(*cache.Find("c"), 3);
}

TEST(LruCache, InsertingAKnownKeyReplacesItsValue) {
    LruCache<std::string, int> cache(2);
    cache.Insert("a", 1);
    cache.Insert("a", 5);
    EXPECT_EQ(cache.Size(), 1u);
    EXPECT_EQ(*cache.Find("a"), 5);
}

}  // namespace
}  // namespace cny::sdl
