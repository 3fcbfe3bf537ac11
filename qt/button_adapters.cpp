/*
 * Puts push buttons, check boxes and radio boxes on screen as Qt widgets and keeps them in step
 * with the model. Model changes come in through apply, which writes only the parts flagged as
 * changed; user clicks go out through the host to the control's user_click. Both rely on create
 * having run first, since they cast the stored widget without a check.
 */
#include "qt/button_adapters.h"

#include "qt/conversions.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

namespace mm::qt_front {

namespace {

class WholeAreaCheckBox final : public QCheckBox {
public:
    using QCheckBox::QCheckBox;

protected:
    // Qt passes pos in the widget's own coordinates, as rect() is: in a 200 by 20 box a press at
    // (180, 10) counts even with a short caption, while (200, 10) is just outside.
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

class WholeAreaRadioButton final : public QRadioButton {
public:
    using QRadioButton::QRadioButton;

protected:
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

void apply_caption(const ui::Control& control, QWidget* widget, const PendingChanges& changes)
{
    // The cast holds because each create here makes a QAbstractButton subclass.
    if (changes.has(ui::ChangeKind::Caption))
        static_cast<QAbstractButton*>(widget)->setText(to_qstring(control.caption()));
}

void apply_checked(bool checked, QWidget* widget, const PendingChanges& changes)
{
    if (changes.has(ui::ChangeKind::Checked))
        static_cast<QAbstractButton*>(widget)->setChecked(checked);
}

}  // namespace

QWidget* ButtonAdapter::create(QWidget* parent)
{
    auto* button = new QPushButton(parent);
    // Inside a dialog Qt makes push buttons auto-default, so Enter could press one that merely has
    // the focus.
    button->setAutoDefault(false);
    set_widget(button);
    return button;
}

void ButtonAdapter::apply(const PendingChanges& changes)
{
    apply_caption(m_button, widget(), changes);
}

void ButtonAdapter::connect_user_actions()
{
    // The lambda keeps a bare this, so the adapter must outlive the connection, which ends with
    // context().
    QObject::connect(static_cast<QPushButton*>(widget()), &QPushButton::clicked, host().context(),
                     [this] { host().user_action([this] { m_button.user_click(); }); });
}

QWidget* CheckBoxAdapter::create(QWidget* parent)
{
    auto* check = new WholeAreaCheckBox(parent);
    set_widget(check);
    return check;
}

void CheckBoxAdapter::apply(const PendingChanges& changes)
{
    apply_caption(m_check, widget(), changes);
    // The state is read now, not when the change was noted, so two toggles before one flush leave
    // the widget as it was.
    apply_checked(m_check.checked(), widget(), changes);
}

void CheckBoxAdapter::connect_user_actions()
{
    QObject::connect(static_cast<QCheckBox*>(widget()), &QCheckBox::clicked, host().context(),
                     [this] { host().user_action([this] { m_check.user_click(); }); });
}

QWidget* RadioBoxAdapter::create(QWidget* parent)
{
    auto* radio = new WholeAreaRadioButton(parent);
    radio->setAutoExclusive(false);
    set_widget(radio);
    return radio;
}

void RadioBoxAdapter::apply(const PendingChanges& changes)
{
    apply_caption(m_radio, widget(), changes);
    apply_checked(m_radio.checked(), widget(), changes);
}

void RadioBoxAdapter::connect_user_actions()
{
    // clicked comes from user activation and not from setChecked, so writing the model's state
    // back cannot loop into another user_click.
    QObject::connect(static_cast<QRadioButton*>(widget()), &QRadioButton::clicked, host().context(),
                     [this] { host().user_action([this] { m_radio.user_click(); }); });
}

}  // namespace mm::qt_front
