#include "common/result.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using mm::common::Result;

TEST(Result, HoldsAValueOrTheReasonItFailed)
{
    const Result<std::string> ok = std::string("文本");
    ASSERT_TRUE(ok);
    EXPECT_EQ(ok.value(), "文本");
    EXPECT_EQ(ok.reason(), "");

    const auto failed = Result<std::string>::failed("文件不存在");
    EXPECT_FALSE(failed);
    EXPECT_EQ(failed.reason(), "文件不存在");
    EXPECT_THROW(static_cast<void>(failed.value()), std::bad_variant_access);
}

TEST(Result, MovesItsValueOut)
{
    Result<std::unique_ptr<int>> ok = std::make_unique<int>(7);
    std::unique_ptr<int> taken = std::move(ok).value();
    ASSERT_NE(taken, nullptr);
    EXPECT_EQ(*taken, 7);
}

TEST(Result, WithoutAValueSaysOnlyWhetherItWorked)
{
    EXPECT_TRUE(Result<>());
    const auto failed = Result<>::failed("没有写入权限");
    EXPECT_FALSE(failed);
    EXPECT_EQ(failed.reason(), "没有写入权限");
}

}  // namespace
