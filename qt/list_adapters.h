#pragma once

// Combo boxes, list boxes and list views: items or rows patched in place, and one chosen.
//
// List boxes and list views show their control through an item model (qt/list_models.h) that
// reads the rows in sight from the control; combo boxes keep their own items.

#include "qt/control_adapter.h"

class QComboBox;
class QListView;

namespace mm::qt_front {

class ListTableView;
class ListBoxModel;
class ListViewModel;

class ComboBoxAdapter final : public ControlAdapter {
public:
    ComboBoxAdapter(ui::ComboBox& combo, AdapterHost& host)
        : ControlAdapter(combo, host)
        , m_combo(combo)
    {
    }

    QWidget* create(QWidget* parent) override;
    void apply(const PendingChanges& changes) override;
    void connect_user_actions() override;
    int shown_count() const override;

private:
    void apply_items(QComboBox& box, const ui::ListPatch& patch);

    ui::ComboBox& m_combo;
};

class ListBoxAdapter final : public ControlAdapter {
public:
    ListBoxAdapter(ui::ListBox& list, AdapterHost& host)
        : ControlAdapter(list, host)
        , m_list(list)
    {
    }

    QWidget* create(QWidget* parent) override;
    void apply(const PendingChanges& changes) override;
    // A single-choice list cannot be emptied by the user: the model's choice shows again.
    void connect_user_actions() override;
    int shown_count() const override;
    void detach() override;

private:
    QListView& box() const;
    ListBoxModel& items() const;

    ui::ListBox& m_list;
};

class ListViewAdapter final : public ControlAdapter {
public:
    ListViewAdapter(ui::ListView& view, AdapterHost& host)
        : ControlAdapter(view, host)
        , m_view(view)
    {
    }

    QWidget* create(QWidget* parent) override;
    void apply(const PendingChanges& changes) override;
    // As a list box's: the user cannot empty the choice.
    void connect_user_actions() override;
    int shown_count() const override;
    void detach() override;

private:
    ListTableView& table() const;
    ListViewModel& rows() const;

    ui::ListView& m_view;
};

}  // namespace mm::qt_front
