#pragma once

// Checks that typed control names exist in a window with the kind their type gives them.

#include "ui/window.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <ostream>
#include <string>

namespace mm::ui {

// Any name in test messages, as typed names print.
inline std::ostream& operator<<(std::ostream& out, AnyName name)
{
    return out << name.text;
}

}  // namespace mm::ui

namespace mm::test {

template <class Names>
void expect_names_exist(const ui::Window& window, const Names& names)
{
    for (const ui::AnyName name : names) {
        const ui::Control* control = window.find(name.text);
        ASSERT_NE(control, nullptr) << name.text;
        EXPECT_EQ(control->kind(), name.kind) << name.text;
    }
}

inline void expect_names_exist(const ui::Window& window, std::initializer_list<ui::AnyName> names)
{
    expect_names_exist<std::initializer_list<ui::AnyName>>(window, names);
}

}  // namespace mm::test
