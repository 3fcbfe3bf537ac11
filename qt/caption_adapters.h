#pragma once

// Controls that only show a caption: labels and group boxes.

#include "qt/control_adapter.h"

namespace mm::qt_front {

class LabelAdapter final : public ControlAdapter {
public:
    LabelAdapter(ui::Label& label, AdapterHost& host)
        : ControlAdapter(label, host)
    {
    }

    QWidget* create(QWidget* parent) override;
    // A label fills its background unless the layout makes it transparent.
    void apply_appearance(QWidget& widget) override;
    void apply(const PendingChanges& changes) override;
    void connect_user_actions() override { }
};

class GroupBoxAdapter final : public ControlAdapter {
public:
    GroupBoxAdapter(ui::GroupBox& group, AdapterHost& host)
        : ControlAdapter(group, host)
    {
    }

    QWidget* create(QWidget* parent) override;
    // The layout's colour is the caption's only: a palette would colour the fields inside as well.
    void apply_appearance(QWidget& widget) override;
    void apply(const PendingChanges& changes) override;
    void connect_user_actions() override { }
};

}  // namespace mm::qt_front
