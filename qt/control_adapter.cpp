/*
 * Holds the behaviour adapters share and picks the adapter for a control. The factory switches on
 * the control's kind and builds the matching adapter, which has no widget until its create runs.
 * Font and text colour come from the control's appearance, and whatever the layout leaves unset
 * keeps the widget's own look.
 */
#include "qt/control_adapter.h"

#include "qt/button_adapters.h"
#include "qt/caption_adapters.h"
#include "qt/conversions.h"
#include "qt/edit_box_adapter.h"
#include "qt/fonts.h"
#include "qt/list_adapters.h"
#include "qt/page_control_adapter.h"

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QWidget>

namespace mm::qt_front {

void ControlAdapter::apply_appearance(QWidget& widget)
{
    apply_font(widget);
    if (const std::optional<QColor> color = text_color()) {
        // The palette is a copy, so it must be set back to take effect. Widgets draw their text
        // with different roles: labels use WindowText, edit fields Text and buttons ButtonText.
        QPalette palette = widget.palette();
        palette.setColor(QPalette::WindowText, *color);
        palette.setColor(QPalette::Text, *color);
        palette.setColor(QPalette::ButtonText, *color);
        widget.setPalette(palette);
    }
}

void ControlAdapter::apply_font(QWidget& widget) const
{
    const ui::Appearance& look = m_control.appearance();
    if (look.monospace || look.bold) {
        // Bold alone keeps the widget's current family and size; monospace without bold also
        // clears any bold weight. With neither set, the font is not touched.
        QFont font = look.monospace ? monospace_font() : widget.font();
        font.setBold(look.bold);
        widget.setFont(font);
    }
}

std::optional<QColor> ControlAdapter::text_color() const
{
    const std::string& name = m_control.appearance().text_color;
    if (name.empty())
        return std::nullopt;
    const QColor color(to_qstring(name));
    // A name Qt cannot parse counts as no colour; an invalid QColor would otherwise reach the
    // palette or style sheet.
    if (!color.isValid())
        return std::nullopt;
    return color;
}

QWidget* ControlAdapter::parent_for(const ui::Control& /*child*/) const
{
    // Children go straight into this control's own widget, which is null until create has stored
    // one.
    return m_widget;
}

QWidget* ControlAdapter::page_widget(int /*page*/) const
{
    return nullptr;
}

namespace {

template <typename Adapter, typename Control>
std::unique_ptr<ControlAdapter> make(ui::Control& control, AdapterHost& host)
{
    // The downcast is unchecked, so the control's kind() must match its real type.
    return std::make_unique<Adapter>(static_cast<Control&>(control), host);
}

}  // namespace

std::unique_ptr<ControlAdapter> make_control_adapter(ui::Control& control, AdapterHost& host)
{
    switch (control.kind()) {
    case ui::ControlKind::EditBox: return make<EditBoxAdapter, ui::EditBox>(control, host);
    case ui::ControlKind::Label: return make<LabelAdapter, ui::Label>(control, host);
    case ui::ControlKind::GroupBox: return make<GroupBoxAdapter, ui::GroupBox>(control, host);
    case ui::ControlKind::Button: return make<ButtonAdapter, ui::Button>(control, host);
    case ui::ControlKind::CheckBox: return make<CheckBoxAdapter, ui::CheckBox>(control, host);
    case ui::ControlKind::RadioBox: return make<RadioBoxAdapter, ui::RadioBox>(control, host);
    case ui::ControlKind::ComboBox: return make<ComboBoxAdapter, ui::ComboBox>(control, host);
    case ui::ControlKind::ListBox: return make<ListBoxAdapter, ui::ListBox>(control, host);
    case ui::ControlKind::ListView: return make<ListViewAdapter, ui::ListView>(control, host);
    case ui::ControlKind::PageControl: return make<PageControlAdapter, ui::PageControl>(control, host);
    case ui::ControlKind::BalloonTip:
    case ui::ControlKind::DropTarget: return nullptr;
    }
    // Reached only for a value outside the cases above; callers must handle nullptr here as for
    // the kinds without a widget.
    return nullptr;
}

}  // namespace mm::qt_front
