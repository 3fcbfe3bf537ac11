/*
 * Keeps tab captions and table columns within the width their widget has. Each fitter is a named
 * child of the widget it serves, so it dies with it and a second request finds it and does
 * nothing. Both refit on resize and font changes through event filters. The column fitter also
 * follows the model: changes there are gathered into one queued fit, and cell widths are kept
 * between fits so that only rows not yet measured are read.
 */
#include "qt/view_fitting.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHash>
#include <QHeaderView>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>

#include <algorithm>
#include <numeric>
#include <vector>

namespace mm::qt_front {

namespace {

// Below this a Chinese caption is hard to read.
constexpr int smallest_tab_pixel_size = 10;

const QString tab_fitter_name = QStringLiteral("mm_tab_fitter");
const QString column_fitter_name = QStringLiteral("mm_column_fitter");

class TabFitter final : public QObject {
public:
    explicit TabFitter(QTabWidget& tabs)
        : QObject(&tabs)
        , m_tabs(tabs)
    {
        setObjectName(tab_fitter_name);
        tabs.installEventFilter(this);
    }

    // Every fit starts again from the tab widget's own font, so captions shrunk earlier grow back
    // when there is room. Smaller fonts are tried next, and an ellipsis is the last resort.
    void fit()
    {
        QTabBar* bar = m_tabs.tabBar();
        const int available = m_tabs.contentsRect().width();
        if (available <= 0 || bar->count() == 0)
            return;
        bar->setElideMode(Qt::ElideNone);
        bar->setUsesScrollButtons(true);
        QFont font = m_tabs.font();
        bar->setFont(font);
        if (bar->sizeHint().width() <= available)
            return;
        // pixelSize() is -1 for a font set in points; the shrinking is then skipped. A 14 pixel
        // font is tried at 13, 12, 11 and 10.
        if (font.pixelSize() > 0) {
            for (int size = font.pixelSize() - 1; size >= smallest_tab_pixel_size; --size) {
                font.setPixelSize(size);
                bar->setFont(font);
                if (bar->sizeHint().width() <= available)
                    return;
            }
        }
        // The tabs share the width and their captions are cut with an ellipsis.
        bar->setElideMode(Qt::ElideRight);
        // With scroll buttons on, the bar would keep its tabs at full width and scroll instead of
        // squeezing them.
        bar->setUsesScrollButtons(false);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &m_tabs) {
            switch (event->type()) {
            case QEvent::Resize:
            case QEvent::FontChange:
            // Only the tab widget is watched, so the font that fit() sets on the bar does not
            // trigger another fit here.
            case QEvent::StyleChange: fit(); break;
            default: break;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QTabWidget& m_tabs;
};

class ColumnFitter final : public QObject {
public:
    // The signals are connected to the model the list has at this moment, so the list needs its
    // model first.
    explicit ColumnFitter(QTableView& list)
        : QObject(&list)
        , m_list(list)
    {
        setObjectName(column_fitter_name);
        m_viewport = list.viewport();
        m_viewport->installEventFilter(this);
        list.installEventFilter(this);
        QAbstractItemModel* model = list.model();
        connect(model, &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex& parent, int first) {
            // Measuring resumes at the first inserted row. With 100 rows measured, an append at
            // 100 reads only the new ones, while an insertion at 3 reads everything from row 3 on.
            // Rows under a valid parent are not top-level rows and leave the mark alone.
            if (!parent.isValid())
                m_measure_from = std::min(m_measure_from, first);
            fit_soon();
        });
        // Removed or changed cells may have been the widest, and measure() can only raise a width,
        // so these signals start the measuring afresh.
        for (auto changed : {&QAbstractItemModel::rowsRemoved, &QAbstractItemModel::columnsInserted, &QAbstractItemModel::columnsRemoved})
            connect(model, changed, this, &ColumnFitter::measure_all);
        connect(model, &QAbstractItemModel::modelReset, this, &ColumnFitter::measure_all);
        connect(model, &QAbstractItemModel::dataChanged, this, &ColumnFitter::measure_all);
    }

    // Every row is measured again at the next fit.
    void measure_all()
    {
        m_widest.clear();
        m_measure_from = 0;
        fit_soon();
    }

    // Once the rows have settled, on the next turn of the event loop: a list that is refilled
    // row by row fits once, and a list being destroyed (its model resets on the way out) never.
    void fit_soon()
    {
        if (m_fit_pending)
            return;
        m_fit_pending = true;
        // The fitter is the call's context object, so Qt drops the queued call if the fitter is
        // destroyed first.
        QMetaObject::invokeMethod(
            this,
            [this] {
                m_fit_pending = false;
                fit();
            },
            Qt::QueuedConnection);
    }

    void fit()
    {
        QHeaderView* header = m_list.horizontalHeader();
        const int columns = header->count();
        const int available = m_list.viewport()->width();
        if (columns == 0 || available <= 0)
            return;
        measure();
        // Room on both sides of the text: with a focus margin of 2 this is 2 * (2 + 1) + 4 = 10
        // pixels.
        const int cell_padding = 2 * (m_list.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &m_list) + 1) + 4;
        std::vector<int> wanted(static_cast<std::size_t>(columns));
        std::vector<int> floor(static_cast<std::size_t>(columns));
        for (int c = 0; c < columns; ++c) {
            const int heading = header->isHidden() ? 0 : header->sectionSizeHint(c);
            const auto i = static_cast<std::size_t>(c);
            const int widest = i < m_widest.size() ? m_widest[i] : 0;
            wanted[i] = std::max(heading, widest > 0 ? widest + cell_padding : 0);
            // As the wanted width is at least the heading's, the floor equals the heading's width:
            // squeezing never cuts a heading, and a hidden header lets a column shrink to nothing.
            floor[i] = std::min(wanted[i], heading);
        }
        std::vector<int> widths = wanted;
        if (sum(widths) > available) {
            // The widest columns give way first: every column is held to a cap, none below its floor.
            int low = 0;
            int high = *std::max_element(wanted.begin(), wanted.end());
            // Finds the largest cap that fits. Wanted widths 300, 100 and 50 with floors of 40 in
            // 300 pixels give a cap of 150, so only the first column shrinks. If even the floors
            // are too wide, low stays 0 and the columns keep their floors, wider than the viewport
            // together.
            while (low < high) {
                // Rounding up makes low = cap always move forward; rounded down, low 4 and high 5
                // would repeat forever.
                const int cap = (low + high + 1) / 2;
                if (sum(capped(wanted, floor, cap)) <= available)
                    low = cap;
                else
                    high = cap - 1;
            }
            widths = capped(wanted, floor, low);
        }
        const int rest = available - sum(widths);
        // The last column takes what is left over, so the columns fill the viewport.
        if (rest > 0)
            widths.back() += rest;
        for (int c = 0; c < columns; ++c)
            header->resizeSection(c, widths[static_cast<std::size_t>(c)]);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Addresses only: the list may be on its way out when its viewport gets an event.
        if (watched == &m_list && event->type() == QEvent::FontChange) {
            // Widths measured in the old font are useless; a resize keeps them and only shares out
            // the space again.
            m_widest.clear();
            m_measure_from = 0;
        }
        if ((watched == m_viewport && event->type() == QEvent::Resize) || (watched == &m_list && event->type() == QEvent::FontChange))
            fit();
        return QObject::eventFilter(watched, event);
    }

private:
    // The widest cell of each column, the rows not measured yet added.
    void measure()
    {
        const QAbstractItemModel* model = m_list.model();
        const int columns = model->columnCount();
        const int rows = model->rowCount();
        // Also true on the first fit and after measure_all(), when the vector is empty.
        if (static_cast<int>(m_widest.size()) != columns) {
            m_widest.assign(static_cast<std::size_t>(columns), 0);
            m_measure_from = 0;
        }
        const QFontMetrics metrics(m_list.font());
        // Long lists repeat their cells (kinds, amounts, chances): each text is laid out once.
        constexpr qsizetype remembered = 256;
        std::vector<QHash<QString, int>> known(static_cast<std::size_t>(columns));
        for (int row = m_measure_from; row < rows; ++row) {
            for (int c = 0; c < columns; ++c) {
                const auto i = static_cast<std::size_t>(c);
                const QString text = model->index(row, c).data().toString();
                auto width = known[i].constFind(text);
                if (width == known[i].constEnd()) {
                    // The cache is emptied at 256 texts to bound its memory; the column's maximum
                    // is kept apart in m_widest, so only repeated layout work is lost.
                    if (known[i].size() >= remembered)
                        known[i].clear();
                    width = known[i].insert(text, metrics.horizontalAdvance(text));
                }
                m_widest[i] = std::max(m_widest[i], *width);
            }
        }
        m_measure_from = rows;
    }

    static int sum(const std::vector<int>& widths) { return std::accumulate(widths.begin(), widths.end(), 0); }

    // The floor wins over the cap: wanted 120, floor 60 and cap 50 give 60.
    static std::vector<int> capped(const std::vector<int>& wanted, const std::vector<int>& floor, int cap)
    {
        std::vector<int> out(wanted.size());
        for (std::size_t i = 0; i < wanted.size(); ++i)
            out[i] = std::max(floor[i], std::min(wanted[i], cap));
        return out;
    }

    QTableView& m_list;
    // Kept as a bare address for comparison in eventFilter(), which therefore need not call into a
    // list being destroyed.
    QWidget* m_viewport = nullptr;
    bool m_fit_pending = false;
    std::vector<int> m_widest;
    // Rows from here on are not measured yet.
    int m_measure_from = 0;
};

}  // namespace

void fit_tabs_to_width(QTabWidget& tabs)
{
    if (tabs.findChild<QObject*>(tab_fitter_name, Qt::FindDirectChildrenOnly))
        return;
    (new TabFitter(tabs))->fit();
}

void fit_columns_to_content(QTableView& list)
{
    if (list.findChild<QObject*>(column_fitter_name, Qt::FindDirectChildrenOnly))
        return;
    (new ColumnFitter(list))->fit();
}

}  // namespace mm::qt_front
