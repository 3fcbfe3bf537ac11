#include "qt/window_view.h"

#include "qt/conversions.h"
#include "qt/fonts.h"
#include "qt/view_fitting.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStringList>
#include <QTabWidget>
#include <QTextDocument>
#include <QTimer>
#include <QTreeWidget>
#include <QtDebug>

#include <algorithm>
#include <exception>
#include <limits>

namespace mm::qt_front {

namespace {

QStringList to_qstrings(const std::vector<std::string>& items)
{
    QStringList list;
    list.reserve(static_cast<qsizetype>(items.size()));
    for (const std::string& item : items)
        list.append(to_qstring(item));
    return list;
}

// The plain text of a multi-line box with LF line ends and every character kept as typed.
QString widget_text(const QPlainTextEdit& edit)
{
    QString text = edit.document()->toRawText();
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    text.replace(QChar::LineSeparator, QLatin1Char('\n'));
    return text;
}

Qt::ScrollBarPolicy policy(bool shown)
{
    return shown ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff;
}

// Check and radio boxes answer a click anywhere in their rectangle, as the layouts' wide boxes
// expect, not only on the mark and the caption.
class WholeAreaCheckBox final : public QCheckBox {
public:
    using QCheckBox::QCheckBox;

protected:
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

class WholeAreaRadioButton final : public QRadioButton {
public:
    using QRadioButton::QRadioButton;

protected:
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

// Keeps a view's mirroring depth raised for one model write.
class Mirroring final {
public:
    explicit Mirroring(int& depth)
        : m_depth(depth)
    {
        ++m_depth;
    }
    ~Mirroring() { --m_depth; }
    Mirroring(const Mirroring&) = delete;
    Mirroring& operator=(const Mirroring&) = delete;

private:
    int& m_depth;
};

}  // namespace

WindowView::WindowView(ui::Window& window, FaultHandler on_fault)
    : QWidget(nullptr)
    , m_window(window)
    , m_on_fault(std::move(on_fault))
{
    build();
    m_window.add_observer(this);
    m_observing = true;
}

WindowView::~WindowView()
{
    detach();
    m_watched.clear();
    // Children go while this is still a whole WindowView, so signals they send on the way out find
    // the view detached instead of half destroyed.
    const QList<QWidget*> children = findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    qDeleteAll(children);
}

QWidget* WindowView::widget_for(std::string_view control_name) const
{
    const ui::Control* control = m_window.find(control_name);
    if (!control)
        return nullptr;
    auto it = m_widgets.find(control);
    return it == m_widgets.end() ? nullptr : it->second;
}

QWidget* WindowView::page_widget(std::string_view page_control, int page) const
{
    const ui::Control* control = m_window.find(page_control);
    if (!control)
        return nullptr;
    auto it = m_pages.find(control);
    if (it == m_pages.end() || page < 0 || page >= static_cast<int>(it->second.size()))
        return nullptr;
    return it->second[static_cast<std::size_t>(page)];
}

void WindowView::close_from_model()
{
    if (m_closed_by_model)
        return;
    m_closed_by_model = true;
    detach();
    close();
}

void WindowView::control_changed(const ui::Control& control, ui::ChangeKind what)
{
    apply(control, what);
}

void WindowView::build()
{
    setObjectName(to_qstring(m_window.name()));
    setWindowTitle(to_qstring(m_window.title()));
    setFont(ui_font());
    const ui::Geometry& g = m_window.geometry();
    move(g.left, g.top);
    setFixedSize(g.width, g.height);

    bool has_drop_target = false;
    for (const auto& control : m_window.controls()) {
        if (control->kind() == ui::ControlKind::BalloonTip)
            m_tips.push_back(static_cast<const ui::BalloonTip*>(control.get()));
        if (control->kind() == ui::ControlKind::DropTarget)
            has_drop_target = true;
        QWidget* widget = create_widget(*control, parent_widget_of(*control));
        if (!widget)
            continue;
        widget->setObjectName(to_qstring(control->name()));
        const ui::Geometry& cg = control->geometry();
        widget->setGeometry(cg.left, cg.top, cg.width, cg.height);
        apply_appearance(*control, widget);
        m_widgets.emplace(control.get(), widget);
        watch(widget, control.get());
    }
    setAcceptDrops(has_drop_target);

    for (const auto& control : m_window.controls())
        apply_all(*control);
    for (const auto& control : m_window.controls()) {
        auto it = m_widgets.find(control.get());
        if (it != m_widgets.end())
            connect_user_actions(*control, it->second);
    }
}

QWidget* WindowView::parent_widget_of(const ui::Control& control)
{
    const ui::Control* parent = control.parent();
    if (!parent)
        return this;
    if (parent->kind() == ui::ControlKind::PageControl) {
        auto it = m_pages.find(parent);
        if (it != m_pages.end() && control.page() >= 0 && control.page() < static_cast<int>(it->second.size()))
            return it->second[static_cast<std::size_t>(control.page())];
    }
    auto it = m_widgets.find(parent);
    return it == m_widgets.end() ? this : it->second;
}

QWidget* WindowView::create_widget(ui::Control& control, QWidget* parent)
{
    switch (control.kind()) {
    case ui::ControlKind::EditBox: {
        const auto& edit = static_cast<const ui::EditBox&>(control);
        if (edit.multi_line()) {
            auto* box = new QPlainTextEdit(parent);
            const ui::ScrollBars bars = edit.scroll_bars();
            const bool horizontal = bars == ui::ScrollBars::Horizontal || bars == ui::ScrollBars::Both;
            const bool vertical = bars == ui::ScrollBars::Vertical || bars == ui::ScrollBars::Both;
            box->setHorizontalScrollBarPolicy(policy(horizontal));
            box->setVerticalScrollBarPolicy(policy(vertical));
            // Without a horizontal bar a multi-line box wraps its lines.
            box->setLineWrapMode(horizontal ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
            box->setTabChangesFocus(true);
            box->setReadOnly(control.appearance().read_only);
            return box;
        }
        auto* line = new QLineEdit(parent);
        // Code may put long texts in a single-line box; the widget must hold them whole.
        line->setMaxLength(std::numeric_limits<int>::max());
        line->setReadOnly(control.appearance().read_only);
        return line;
    }
    case ui::ControlKind::Label: {
        auto* label = new QLabel(parent);
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return label;
    }
    case ui::ControlKind::GroupBox: return new QGroupBox(parent);
    case ui::ControlKind::Button: {
        auto* button = new QPushButton(parent);
        button->setAutoDefault(false);
        return button;
    }
    case ui::ControlKind::CheckBox: return new WholeAreaCheckBox(parent);
    case ui::ControlKind::RadioBox: {
        auto* radio = new WholeAreaRadioButton(parent);
        // The model keeps the groups; Qt's own exclusivity would refuse the model unchecking a box.
        radio->setAutoExclusive(false);
        return radio;
    }
    case ui::ControlKind::ComboBox: {
        auto* combo = new QComboBox(parent);
        combo->setEditable(false);
        return combo;
    }
    case ui::ControlKind::ListBox: {
        auto* list = new QListWidget(parent);
        list->setSelectionMode(QAbstractItemView::SingleSelection);
        return list;
    }
    case ui::ControlKind::ListView: {
        const auto& view = static_cast<const ui::ListView&>(control);
        auto* tree = new QTreeWidget(parent);
        tree->setRootIsDecorated(false);
        tree->setItemsExpandable(false);
        tree->setUniformRowHeights(true);
        tree->setAllColumnsShowFocus(true);
        tree->setSelectionMode(QAbstractItemView::SingleSelection);
        tree->setSelectionBehavior(QAbstractItemView::SelectRows);
        tree->header()->setStretchLastSection(false);
        tree->header()->setSectionsMovable(false);
        if (view.columns().empty()) {
            tree->setColumnCount(1);
            tree->setHeaderHidden(true);
        } else {
            tree->setColumnCount(static_cast<int>(view.columns().size()));
            tree->setHeaderLabels(to_qstrings(view.columns()));
            for (std::size_t i = 0; i < view.column_widths().size() && i < view.columns().size(); ++i)
                tree->setColumnWidth(static_cast<int>(i), view.column_widths()[i]);
        }
        fit_columns_to_content(*tree);
        return tree;
    }
    case ui::ControlKind::PageControl: {
        const auto& pages = static_cast<const ui::PageControl&>(control);
        auto* tabs = new QTabWidget(parent);
        std::vector<QWidget*>& page_widgets = m_pages[&control];
        int index = 0;
        for (const std::string& title : pages.pages()) {
            auto* page = new QWidget;
            page->setObjectName(to_qstring(control.name()) + QLatin1Char('/') + QString::number(index++));
            tabs->addTab(page, to_qstring(title));
            page_widgets.push_back(page);
        }
        fit_tabs_to_width(*tabs);
        return tabs;
    }
    case ui::ControlKind::BalloonTip:
    case ui::ControlKind::DropTarget: return nullptr;
    }
    return nullptr;
}

void WindowView::apply_appearance(const ui::Control& control, QWidget* widget)
{
    const ui::Appearance& look = control.appearance();
    if (look.monospace || look.bold) {
        QFont font = look.monospace ? monospace_font() : widget->font();
        font.setBold(look.bold);
        widget->setFont(font);
    }
    if (!look.text_color.empty()) {
        const QColor color(to_qstring(look.text_color));
        if (color.isValid() && control.kind() == ui::ControlKind::GroupBox) {
            // Only the caption: a palette would colour the fields inside the group as well.
            widget->setStyleSheet(QStringLiteral("QGroupBox::title { color: %1; }").arg(color.name()));
        } else if (color.isValid()) {
            QPalette palette = widget->palette();
            palette.setColor(QPalette::WindowText, color);
            palette.setColor(QPalette::Text, color);
            palette.setColor(QPalette::ButtonText, color);
            widget->setPalette(palette);
        }
    }
    if (control.kind() == ui::ControlKind::Label)
        widget->setAutoFillBackground(!look.transparent);
}

void WindowView::apply_all(const ui::Control& control)
{
    static constexpr ui::ChangeKind all[] = {
        ui::ChangeKind::Text,
        ui::ChangeKind::Caption,
        ui::ChangeKind::Items,
        ui::ChangeKind::Rows,
        ui::ChangeKind::Selection,
        ui::ChangeKind::Checked,
        ui::ChangeKind::Page,
        ui::ChangeKind::Visible,
        ui::ChangeKind::Enabled,
        ui::ChangeKind::Tip,
    };
    for (ui::ChangeKind what : all)
        apply(control, what);
}

void WindowView::apply(const ui::Control& control, ui::ChangeKind what)
{
    auto it = m_widgets.find(&control);
    if (it == m_widgets.end())
        return;
    QWidget* widget = it->second;
    Mirroring mirroring(m_mirroring);
    const QSignalBlocker blocker(widget);

    switch (what) {
    case ui::ChangeKind::Text:
        if (control.kind() == ui::ControlKind::EditBox)
            apply_text(static_cast<const ui::EditBox&>(control), widget);
        break;
    case ui::ChangeKind::Caption: {
        const QString caption = to_qstring(control.caption());
        if (auto* label = qobject_cast<QLabel*>(widget))
            label->setText(caption);
        else if (auto* button = qobject_cast<QAbstractButton*>(widget))
            button->setText(caption);
        else if (auto* group = qobject_cast<QGroupBox*>(widget))
            group->setTitle(caption);
        break;
    }
    case ui::ChangeKind::Items:
        if (control.kind() == ui::ControlKind::ComboBox || control.kind() == ui::ControlKind::ListBox)
            apply_items(static_cast<const ui::ItemList&>(control), widget);
        break;
    case ui::ChangeKind::Selection: apply_selection(control, widget); break;
    case ui::ChangeKind::Checked:
        if (control.kind() == ui::ControlKind::CheckBox)
            static_cast<QAbstractButton*>(widget)->setChecked(static_cast<const ui::CheckBox&>(control).checked());
        else if (control.kind() == ui::ControlKind::RadioBox)
            static_cast<QAbstractButton*>(widget)->setChecked(static_cast<const ui::RadioBox&>(control).checked());
        break;
    case ui::ChangeKind::Page:
        if (auto* tabs = qobject_cast<QTabWidget*>(widget))
            tabs->setCurrentIndex(static_cast<const ui::PageControl&>(control).current());
        break;
    case ui::ChangeKind::Visible: widget->setVisible(control.visible()); break;
    case ui::ChangeKind::Rows:
        if (control.kind() == ui::ControlKind::ListView)
            apply_rows(static_cast<const ui::ListView&>(control), widget);
        break;
    case ui::ChangeKind::Tip: apply_tip(control, widget); break;
    case ui::ChangeKind::Enabled: widget->setEnabled(control.enabled()); break;
    }
}

void WindowView::apply_text(const ui::EditBox& edit, QWidget* widget)
{
    if (auto* box = qobject_cast<QPlainTextEdit*>(widget)) {
        const QString text = to_widget_lines(edit.text());
        // Same text: leave the widget alone so the caret stays where the user put it.
        if (widget_text(*box) == text)
            return;
        const bool keep_caret = box->hasFocus();
        const int caret = box->textCursor().position();
        box->setPlainText(text);
        if (keep_caret) {
            QTextCursor cursor = box->textCursor();
            cursor.setPosition(std::min(caret, box->document()->characterCount() - 1));
            box->setTextCursor(cursor);
        }
        return;
    }
    if (auto* line = qobject_cast<QLineEdit*>(widget)) {
        const QString text = to_qstring(edit.text());
        if (line->text() == text)
            return;
        const bool keep_caret = line->hasFocus();
        const int caret = line->cursorPosition();
        line->setText(text);
        if (keep_caret)
            line->setCursorPosition(std::min(caret, static_cast<int>(text.size())));
    }
}

void WindowView::apply_items(const ui::ItemList& list, QWidget* widget)
{
    if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        combo->clear();
        combo->addItems(to_qstrings(list.items()));
    } else if (auto* box = qobject_cast<QListWidget*>(widget)) {
        box->clear();
        box->addItems(to_qstrings(list.items()));
    }
    apply_selection(list, widget);
}

void WindowView::apply_selection(const ui::Control& control, QWidget* widget)
{
    if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        combo->setCurrentIndex(static_cast<const ui::ItemList&>(control).selected());
    } else if (auto* box = qobject_cast<QListWidget*>(widget)) {
        const int selected = static_cast<const ui::ItemList&>(control).selected();
        const QSignalBlocker model_blocker(box->selectionModel());
        if (selected < 0) {
            box->clearSelection();
            box->setCurrentRow(-1);
        } else {
            box->setCurrentRow(selected, QItemSelectionModel::ClearAndSelect);
            box->scrollToItem(box->item(selected));
        }
        box->viewport()->update();
    } else if (auto* tree = qobject_cast<QTreeWidget*>(widget)) {
        const int selected = static_cast<const ui::ListView&>(control).selected();
        const QSignalBlocker model_blocker(tree->selectionModel());
        if (selected < 0) {
            tree->clearSelection();
            tree->setCurrentItem(nullptr);
        } else if (QTreeWidgetItem* item = tree->topLevelItem(selected)) {
            tree->setCurrentItem(item, 0, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
            tree->scrollToItem(item);
        }
        tree->viewport()->update();
    }
}

void WindowView::apply_rows(const ui::ListView& view, QWidget* widget)
{
    auto* tree = qobject_cast<QTreeWidget*>(widget);
    if (!tree)
        return;
    tree->clear();
    if (view.columns().empty()) {
        std::size_t cells = 1;
        for (const auto& row : view.rows())
            cells = std::max(cells, row.size());
        tree->setColumnCount(static_cast<int>(cells));
    }
    QList<QTreeWidgetItem*> items;
    items.reserve(view.row_count());
    for (const auto& row : view.rows())
        items.append(new QTreeWidgetItem(to_qstrings(row)));
    tree->addTopLevelItems(items);
    apply_selection(view, widget);
}

void WindowView::apply_tip(const ui::Control& control, QWidget* widget)
{
    for (const ui::BalloonTip* tips : m_tips) {
        if (std::optional<std::string> tip = tips->tip_for(control.name())) {
            widget->setToolTip(tip_rich_text(*tip));
            return;
        }
    }
    widget->setToolTip(QString());
}

void WindowView::connect_user_actions(ui::Control& control, QWidget* widget)
{
    switch (control.kind()) {
    case ui::ControlKind::EditBox: {
        auto* edit = static_cast<ui::EditBox*>(&control);
        if (auto* box = qobject_cast<QPlainTextEdit*>(widget)) {
            connect(box, &QPlainTextEdit::textChanged, this, [this, edit, box] {
                if (m_mirroring == 0)
                    user_action([edit, box] { edit->user_type(to_model_lines(widget_text(*box))); });
            });
        } else if (auto* line = qobject_cast<QLineEdit*>(widget)) {
            // textEdited: only the user's edits, never setText.
            connect(line, &QLineEdit::textEdited, this, [this, edit](const QString& text) {
                if (m_mirroring == 0)
                    user_action([edit, &text] { edit->user_type(to_std_string(text)); });
            });
        }
        break;
    }
    case ui::ControlKind::Button: {
        auto* button = static_cast<ui::Button*>(&control);
        connect(static_cast<QPushButton*>(widget), &QPushButton::clicked, this,
                [this, button] { user_action([button] { button->user_click(); }); });
        break;
    }
    case ui::ControlKind::CheckBox: {
        auto* check = static_cast<ui::CheckBox*>(&control);
        // The widget toggled itself; the model toggles too and then writes its state back.
        connect(static_cast<QCheckBox*>(widget), &QCheckBox::clicked, this,
                [this, check] { user_action([check] { check->user_click(); }); });
        break;
    }
    case ui::ControlKind::RadioBox: {
        auto* radio = static_cast<ui::RadioBox*>(&control);
        connect(static_cast<QRadioButton*>(widget), &QRadioButton::clicked, this,
                [this, radio] { user_action([radio] { radio->user_click(); }); });
        break;
    }
    case ui::ControlKind::ComboBox: {
        auto* combo = static_cast<ui::ComboBox*>(&control);
        connect(static_cast<QComboBox*>(widget), &QComboBox::activated, this, [this, combo](int index) {
            if (m_mirroring == 0)
                user_action([combo, index] { combo->user_choose(index); });
        });
        break;
    }
    case ui::ControlKind::ListBox: {
        auto* list = static_cast<ui::ListBox*>(&control);
        auto* box = static_cast<QListWidget*>(widget);
        connect(box, &QListWidget::itemSelectionChanged, this, [this, list, box] {
            if (m_mirroring != 0)
                return;
            const QModelIndexList rows = box->selectionModel()->selectedIndexes();
            if (rows.isEmpty()) {
                // A single-choice list cannot be emptied by the user: show the model's choice again.
                apply(*list, ui::ChangeKind::Selection);
                return;
            }
            const int row = rows.first().row();
            if (row != list->selected())
                user_action([list, row] { list->user_select(row); });
        });
        break;
    }
    case ui::ControlKind::ListView: {
        auto* view = static_cast<ui::ListView*>(&control);
        auto* tree = static_cast<QTreeWidget*>(widget);
        connect(tree, &QTreeWidget::itemSelectionChanged, this, [this, view, tree] {
            if (m_mirroring != 0)
                return;
            const QList<QTreeWidgetItem*> items = tree->selectedItems();
            if (items.isEmpty()) {
                apply(*view, ui::ChangeKind::Selection);
                return;
            }
            const int row = tree->indexOfTopLevelItem(items.first());
            if (row >= 0 && row != view->selected())
                user_action([view, row] { view->user_select(row); });
        });
        break;
    }
    case ui::ControlKind::PageControl: {
        auto* pages = static_cast<ui::PageControl*>(&control);
        connect(static_cast<QTabWidget*>(widget), &QTabWidget::currentChanged, this, [this, pages](int index) {
            if (m_mirroring == 0 && index >= 0)
                user_action([pages, index] { pages->user_choose(index); });
        });
        break;
    }
    case ui::ControlKind::Label:
    case ui::ControlKind::GroupBox:
    case ui::ControlKind::BalloonTip:
    case ui::ControlKind::DropTarget: break;
    }
}

void WindowView::watch(QWidget* widget, ui::Control* control)
{
    widget->installEventFilter(this);
    m_watched.insert(widget, control);
    // Scroll areas take drags on their viewport.
    if (auto* area = qobject_cast<QAbstractScrollArea*>(widget)) {
        area->viewport()->installEventFilter(this);
        m_watched.insert(area->viewport(), control);
    }
}

void WindowView::detach()
{
    if (!m_observing)
        return;
    m_window.remove_observer(this);
    m_observing = false;
}

void WindowView::user_action(const std::function<void()>& action)
{
    if (!m_observing)
        return;
    try {
        action();
    } catch (const std::exception& e) {
        if (m_on_fault)
            m_on_fault(e.what());
        else
            qCritical("%s", e.what());
    }
}

bool WindowView::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        if (handle_drag(event))
            return true;
        break;
    case QEvent::Enter: {
        ui::Control* control = m_watched.value(watched, nullptr);
        if (control) {
            auto it = m_widgets.find(control);
            if (it != m_widgets.end() && it->second == watched)
                user_action([control] { control->user_hover(); });
        }
        break;
    }
    default: break;
    }
    return QWidget::eventFilter(watched, event);
}

void WindowView::closeEvent(QCloseEvent* event)
{
    if (!m_closed_by_model && m_close_request) {
        const std::function<void()> request = m_close_request;
        user_action(request);
    }
    event->accept();
}

void WindowView::dragEnterEvent(QDragEnterEvent* event)
{
    if (!handle_drag(event))
        event->ignore();
}

void WindowView::dragMoveEvent(QDragMoveEvent* event)
{
    if (!handle_drag(event))
        event->ignore();
}

void WindowView::dropEvent(QDropEvent* event)
{
    if (!handle_drag(event))
        event->ignore();
}

ui::DropTarget* WindowView::drop_target() const
{
    for (const auto& control : m_window.controls()) {
        if (control->kind() == ui::ControlKind::DropTarget) {
            auto* target = static_cast<ui::DropTarget*>(control.get());
            if (target->registered())
                return target;
        }
    }
    return nullptr;
}

bool WindowView::accepts_drop(const QMimeData* mime) const
{
    if (!m_observing || !mime || !mime->hasUrls() || !drop_target())
        return false;
    const QList<QUrl> urls = mime->urls();
    return std::any_of(urls.begin(), urls.end(), [](const QUrl& url) { return url.isLocalFile(); });
}

bool WindowView::handle_drag(QEvent* event)
{
    auto* drop = static_cast<QDropEvent*>(event);
    if (!accepts_drop(drop->mimeData()))
        return false;
    drop->acceptProposedAction();
    if (event->type() != QEvent::Drop)
        return true;
    std::string text = dropped_files_text(drop->mimeData()->urls());
    // The handler may read files and show messages: run it once the drag has finished.
    QTimer::singleShot(0, this, [this, text = std::move(text)] {
        if (ui::DropTarget* target = drop_target())
            user_action([target, &text] { target->user_drop(text); });
    });
    return true;
}

}  // namespace mm::qt_front
