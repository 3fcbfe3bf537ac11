#pragma once

// A page control: a tab widget with one page widget per page, which the controls on that page go
// into.

#include "qt/control_adapter.h"

#include <vector>

namespace mm::qt_front {

class PageControlAdapter final : public ControlAdapter {
public:
    PageControlAdapter(ui::PageControl& pages, AdapterHost& host)
        : ControlAdapter(pages, host)
        , m_pages(pages)
    {
    }

    QWidget* create(QWidget* parent) override;
    void apply(const PendingChanges& changes) override;
    void connect_user_actions() override;
    // A child goes into its page; one with a page out of range into the tab widget itself.
    QWidget* parent_for(const ui::Control& child) const override;
    QWidget* page_widget(int page) const override;

private:
    ui::PageControl& m_pages;
    std::vector<QWidget*> m_page_widgets;
};

}  // namespace mm::qt_front
