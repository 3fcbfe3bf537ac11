/*
 * Checks that find_text gives a zero-based position, so "b" in "abc" is at 2 when counted from
 * one.
 */
#include "common/text.h"
#include <gtest/gtest.h>
TEST(Shell, Placeholder) { EXPECT_EQ(mm::common::find_text("abc", "b"), 2); }
