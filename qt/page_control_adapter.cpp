/*
 * Builds a tab widget from the control's page list and keeps the selected tab in step both ways: a
 * pending page change sets the current tab, and a tab chosen by the user goes back to the control.
 * The page widgets are stored in tab order, so a page number indexes them directly.
 */
#include "qt/page_control_adapter.h"

#include "qt/conversions.h"
#include "qt/view_fitting.h"

#include <QTabWidget>

namespace mm::qt_front {

QWidget* PageControlAdapter::create(QWidget* parent)
{
    auto* tabs = new QTabWidget(parent);
    int index = 0;
    for (const std::string& title : m_pages.pages()) {
        auto* page = new QWidget;
        page->setObjectName(to_qstring(m_pages.name()) + QLatin1Char('/') + QString::number(index++));
        tabs->addTab(page, to_qstring(title));
        m_page_widgets.push_back(page);
    }
    fit_tabs_to_width(*tabs);
    set_widget(tabs);
    return tabs;
}

void PageControlAdapter::apply(const PendingChanges& changes)
{
    if (changes.has(ui::ChangeKind::Page))
        static_cast<QTabWidget*>(widget())->setCurrentIndex(m_pages.current());
}

void PageControlAdapter::connect_user_actions()
{
    QObject::connect(static_cast<QTabWidget*>(widget()), &QTabWidget::currentChanged, host().context(), [this](int index) {
        // Tab changes made while the host is mirroring are not the user's, and Qt reports -1 when
        // no tab is left; neither may reach the control.
        if (!host().mirroring() && index >= 0)
            host().user_action([this, index] { m_pages.user_choose(index); });
    });
}

QWidget* PageControlAdapter::parent_for(const ui::Control& child) const
{
    if (QWidget* page = page_widget(child.page()))
        return page;
    return widget();
}

QWidget* PageControlAdapter::page_widget(int page) const
{
    if (page < 0 || page >= static_cast<int>(m_page_widgets.size()))
        return nullptr;
    return m_page_widgets[static_cast<std::size_t>(page)];
}

}  // namespace mm::qt_front
