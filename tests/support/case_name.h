#pragma once

// Names parameterised cases after their `name` member: INSTANTIATE_TEST_SUITE_P(..., mm::test::CaseName()).

#include <gtest/gtest.h>

#include <string>

namespace mm::test {

struct CaseName {
    template <typename Param>
    std::string operator()(const ::testing::TestParamInfo<Param>& param_info) const
    {
        return std::string(param_info.param.name);
    }
};

}  // namespace mm::test
