#pragma once

// Buttons, check boxes and radio boxes: a caption, a click, and for the boxes a check state.

#include "qt/control_adapter.h"

namespace mm::qt_front {

class ButtonAdapter final : public ControlAdapter {
public:
    ButtonAdapter(ui::Button& button, AdapterHost& host)
        : ControlAdapter(button, host)
        , m_button(button)
    {
    }

    QWidget* create(QWidget* parent) override;
    void apply(const PendingChanges& changes) override;
    void connect_user_actions() override;

private:
    ui::Button& m_button;
};

// Check and radio boxes answer a click anywhere in their rectangle, as the layouts' wide boxes
// expect, not only on the mark and the caption.
class CheckBoxAdapter final : public ControlAdapter {
public:
    CheckBoxAdapter(ui::CheckBox& check, AdapterHost& host)
        : ControlAdapter(check, host)
        , m_check(check)
    {
    }

    QWidget* create(QWidget* parent) override;
    void apply(const PendingChanges& changes) override;
    // The widget toggles itself; the model toggles too and then writes its state back.
    void connect_user_actions() override;

private:
    ui::CheckBox& m_check;
};

// The model keeps the radio groups; Qt's own exclusivity would refuse the model unchecking a box.
class RadioBoxAdapter final : public ControlAdapter {
public:
    RadioBoxAdapter(ui::RadioBox& radio, AdapterHost& host)
        : ControlAdapter(radio, host)
        , m_radio(radio)
    {
    }

    QWidget* create(QWidget* parent) override;
    void apply(const PendingChanges& changes) override;
    void connect_user_actions() override;

private:
    ui::RadioBox& m_radio;
};

}  // namespace mm::qt_front
