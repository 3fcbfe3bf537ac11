#pragma once

// A control's name together with its kind: the lookup of a name of one kind as another kind does
// not compile. Names are declared once, where the code that uses them keeps its names:
//
//     inline constexpr ui::EditBoxName name_box{"生物实体基础实体名编辑框"};
//     window.edit_box(name_box).text();   // window.list_box(name_box) does not compile

#include "ui/controls.h"

#include <cstddef>
#include <ostream>
#include <string_view>

namespace mm::ui {

template <class C>
struct ControlKindOf;
template <>
struct ControlKindOf<EditBox> {
    static constexpr ControlKind value = ControlKind::EditBox;
};
template <>
struct ControlKindOf<Label> {
    static constexpr ControlKind value = ControlKind::Label;
};
template <>
struct ControlKindOf<GroupBox> {
    static constexpr ControlKind value = ControlKind::GroupBox;
};
template <>
struct ControlKindOf<Button> {
    static constexpr ControlKind value = ControlKind::Button;
};
template <>
struct ControlKindOf<CheckBox> {
    static constexpr ControlKind value = ControlKind::CheckBox;
};
template <>
struct ControlKindOf<RadioBox> {
    static constexpr ControlKind value = ControlKind::RadioBox;
};
template <>
struct ControlKindOf<ComboBox> {
    static constexpr ControlKind value = ControlKind::ComboBox;
};
template <>
struct ControlKindOf<ListBox> {
    static constexpr ControlKind value = ControlKind::ListBox;
};
template <>
struct ControlKindOf<ListView> {
    static constexpr ControlKind value = ControlKind::ListView;
};
template <>
struct ControlKindOf<PageControl> {
    static constexpr ControlKind value = ControlKind::PageControl;
};
template <>
struct ControlKindOf<BalloonTip> {
    static constexpr ControlKind value = ControlKind::BalloonTip;
};
template <>
struct ControlKindOf<DropTarget> {
    static constexpr ControlKind value = ControlKind::DropTarget;
};

// Any control's name with the kind it must have, for code that handles names of several kinds
// (registering handlers, checking a layout).
struct AnyName {
    std::string_view text;
    ControlKind kind;
};

template <class C>
class Name {
public:
    using ControlType = C;
    static constexpr ControlKind kind = ControlKindOf<C>::value;

    // From a string literal, so that tables of rows can hold names written as literals.
    template <std::size_t N>
    consteval Name(const char (&text)[N])  // NOLINT(google-explicit-constructor)
        : m_text(text, N - 1)
    {
    }
    constexpr explicit Name(std::string_view text)
        : m_text(text)
    {
    }

    constexpr std::string_view text() const { return m_text; }
    constexpr bool empty() const { return m_text.empty(); }
    constexpr operator AnyName() const { return {m_text, kind}; }  // NOLINT(google-explicit-constructor)

    friend constexpr bool operator==(const Name&, const Name&) = default;

private:
    std::string_view m_text;
};

// Names print as their text (test and error messages).
template <class C>
std::ostream& operator<<(std::ostream& out, const Name<C>& name)
{
    return out << name.text();
}

using EditBoxName = Name<EditBox>;
using LabelName = Name<Label>;
using GroupBoxName = Name<GroupBox>;
using ButtonName = Name<Button>;
using CheckBoxName = Name<CheckBox>;
using RadioBoxName = Name<RadioBox>;
using ComboBoxName = Name<ComboBox>;
using ListBoxName = Name<ListBox>;
using ListViewName = Name<ListView>;
using PageControlName = Name<PageControl>;
using BalloonTipName = Name<BalloonTip>;
using DropTargetName = Name<DropTarget>;

}  // namespace mm::ui
