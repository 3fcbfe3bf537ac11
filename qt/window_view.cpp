#include "qt/window_view.h"

#include "qt/conversions.h"
#include "qt/fonts.h"
#include "qt/large_text_view.h"
#include "qt/list_models.h"
#include "qt/list_table_view.h"
#include "qt/view_fitting.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStringList>
#include <QTabWidget>
#include <QTextDocument>
#include <QTimer>
#include <QtDebug>

#include <QAnyStringView>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>

#include <algorithm>
#include <exception>
#include <limits>
#include <string_view>

namespace mm::qt_front {

namespace {

// The models of the list widgets, which the view creates with them.
ListBoxModel& items_of(QListView& box)
{
    return *static_cast<ListBoxModel*>(box.model());
}

ListViewModel& rows_of(ListTableView& table)
{
    return *static_cast<ListViewModel*>(table.model());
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

constexpr std::uint32_t bit(ui::ChangeKind what)
{
    return 1U << static_cast<unsigned>(what);
}

constexpr ui::ChangeKind all_kinds[] = {
    ui::ChangeKind::Items,
    ui::ChangeKind::Rows,
    ui::ChangeKind::Text,
    ui::ChangeKind::Caption,
    ui::ChangeKind::Selection,
    ui::ChangeKind::Checked,
    ui::ChangeKind::Page,
    ui::ChangeKind::Visible,
    ui::ChangeKind::Enabled,
    ui::ChangeKind::Tip,
};

// The lines of a model text as a multi-line widget holds them: its blocks. CR LF, a lone CR and
// a lone LF each end a line; there is always at least one line.
std::vector<std::string_view> widget_blocks_of(std::string_view text)
{
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c != '\r' && c != '\n')
            continue;
        lines.push_back(text.substr(start, i - start));
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    lines.push_back(text.substr(start));
    return lines;
}

bool same_line(const QTextBlock& block, std::string_view line)
{
    const QString text = block.text();
    return QAnyStringView::equal(QStringView(text), QUtf8StringView(line.data(), static_cast<qsizetype>(line.size())));
}

// The part of a control's rectangle that its ancestors and the window leave in sight, in window
// coordinates.
QRect area_in_sight(const ui::Control& control, const ui::Geometry& window)
{
    const ui::Geometry& g = control.geometry();
    QRect area(g.left, g.top, g.width, g.height);
    for (const ui::Control* parent = control.parent(); parent; parent = parent->parent()) {
        const ui::Geometry& pg = parent->geometry();
        area.translate(pg.left, pg.top);
        area &= QRect(pg.left, pg.top, pg.width, pg.height);
    }
    return area & QRect(0, 0, window.width, window.height);
}

// Shown over a text too large to type into, which the program still changes.
constexpr const char* too_large_notice = "预览过大，只能查看和复制，不能在此输入";

constexpr std::uint32_t content_kinds = bit(ui::ChangeKind::Text) | bit(ui::ChangeKind::Items) | bit(ui::ChangeKind::Rows) | bit(ui::ChangeKind::Selection);

// Keeps one of a view's depth counters (mirroring, acting) raised for a scope.
class Raised final {
public:
    explicit Raised(int& depth)
        : m_depth(depth)
    {
        ++m_depth;
    }
    ~Raised() { --m_depth; }
    Raised(const Raised&) = delete;
    Raised& operator=(const Raised&) = delete;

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

void WindowView::change_recorded(const ui::Control& control, const ui::Change& change)
{
    auto it = m_widgets.find(&control);
    if (it == m_widgets.end())
        return;
    Pending& pending = pending_for(control);
    pending.kinds |= bit(change.what);
    if (change.what == ui::ChangeKind::Items || change.what == ui::ChangeKind::Rows) {
        if (!pending.list) {
            int shown = 0;
            if (auto* combo = qobject_cast<QComboBox*>(it->second))
                shown = combo->count();
            else if (auto* list = qobject_cast<QListView*>(it->second))
                shown = items_of(*list).shown();
            else if (auto* table = qobject_cast<ListTableView*>(it->second))
                shown = rows_of(*table).shown();
            pending.list.emplace(shown);
        }
        pending.list->add(change);
    }
    if (m_acting == 0)
        flush();
    else
        schedule_flush();
}

WindowView::Pending& WindowView::pending_for(const ui::Control& control)
{
    auto [it, added] = m_pending.try_emplace(&control);
    if (added)
        m_pending_order.push_back(&control);
    return it->second;
}

void WindowView::schedule_flush()
{
    // A handler may open a message box, whose event loop paints this window: the flush runs there
    // as well, before the box shows over a stale form.
    if (m_flush_posted)
        return;
    m_flush_posted = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_flush_posted = false;
            flush();
        },
        Qt::QueuedConnection);
}

void WindowView::flush()
{
    // Detached: the model window may be gone.
    if (!m_observing) {
        m_pending.clear();
        m_pending_order.clear();
        return;
    }
    apply_pending();
}

void WindowView::apply_pending()
{
    // Widgets are written with their signals blocked, so nothing here changes the model; the loop
    // still takes the lists first in case a widget's own event code does.
    while (!m_pending_order.empty()) {
        std::vector<const ui::Control*> order;
        order.swap(m_pending_order);
        auto pending = std::move(m_pending);
        m_pending.clear();
        for (const ui::Control* control : order) {
            auto widget = m_widgets.find(control);
            if (widget != m_widgets.end())
                apply(*control, widget->second, pending[control]);
        }
    }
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
        if (area_in_sight(*control, g).isEmpty()) {
            m_out_of_sight.insert(control.get());
            widget->setFocusPolicy(Qt::NoFocus);
        }
        m_widgets.emplace(control.get(), widget);
        watch(widget, control.get());
    }
    setAcceptDrops(has_drop_target);

    for (const auto& control : m_window.controls()) {
        if (!m_widgets.contains(control.get()))
            continue;
        Pending& pending = pending_for(*control);
        for (ui::ChangeKind what : all_kinds)
            pending.kinds |= bit(what);
        pending.list = ui::ListPatch::reload_all();
    }
    apply_pending();
    for (const auto& control : m_window.controls()) {
        auto it = m_widgets.find(control.get());
        if (it == m_widgets.end())
            continue;
        // A large text may already show in its view; typing goes to the editor behind it.
        auto boxes = m_text_boxes.find(control.get());
        connect_user_actions(*control, boxes != m_text_boxes.end() ? boxes->second.editor : it->second);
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
            m_text_boxes[&control].editor = box;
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
        auto* list = new QListView(parent);
        list->setModel(new ListBoxModel(static_cast<const ui::ItemList&>(control), list));
        list->setSelectionMode(QAbstractItemView::SingleSelection);
        list->setEditTriggers(QAbstractItemView::NoEditTriggers);
        return list;
    }
    case ui::ControlKind::ListView: {
        const auto& view = static_cast<const ui::ListView&>(control);
        auto* table = new ListTableView(parent);
        table->setModel(new ListViewModel(view, table));
        if (view.columns().empty()) {
            table->horizontalHeader()->hide();
        } else {
            for (std::size_t i = 0; i < view.column_widths().size() && i < view.columns().size(); ++i)
                table->setColumnWidth(static_cast<int>(i), view.column_widths()[i]);
        }
        fit_columns_to_content(*table);
        return table;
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

void WindowView::apply(const ui::Control& control, QWidget* widget, Pending& pending)
{
    Raised mirroring(m_mirroring);
    const QSignalBlocker blocker(widget);
    const auto has = [&pending](ui::ChangeKind what) { return (pending.kinds & bit(what)) != 0; };

    if (!mirrors_content(control)) {
        if ((pending.kinds & content_kinds) != 0 || pending.list)
            m_stale.insert(&control);
        pending.kinds &= ~content_kinds;
        pending.list.reset();
    } else if (m_stale.erase(&control) > 0) {
        pending.kinds |= content_kinds;
        pending.list = ui::ListPatch::reload_all();
    }

    if (pending.list) {
        if (control.kind() == ui::ControlKind::ComboBox || control.kind() == ui::ControlKind::ListBox)
            apply_items(static_cast<const ui::ItemList&>(control), widget, *pending.list);
        else if (auto* table = qobject_cast<ListTableView*>(widget); table && control.kind() == ui::ControlKind::ListView)
            rows_of(*table).follow(*pending.list);
    }
    // A list change may have moved the selection without telling it.
    if (pending.list || has(ui::ChangeKind::Selection))
        apply_selection(control, widget);
    if (has(ui::ChangeKind::Text) && control.kind() == ui::ControlKind::EditBox) {
        apply_text(static_cast<const ui::EditBox&>(control), widget);
        // A multi-line box may now be shown by its other widget.
        widget = m_widgets.at(&control);
    }
    if (has(ui::ChangeKind::Caption)) {
        const QString caption = to_qstring(control.caption());
        if (auto* label = qobject_cast<QLabel*>(widget))
            label->setText(caption);
        else if (auto* button = qobject_cast<QAbstractButton*>(widget))
            button->setText(caption);
        else if (auto* group = qobject_cast<QGroupBox*>(widget))
            group->setTitle(caption);
    }
    if (has(ui::ChangeKind::Checked)) {
        if (control.kind() == ui::ControlKind::CheckBox)
            static_cast<QAbstractButton*>(widget)->setChecked(static_cast<const ui::CheckBox&>(control).checked());
        else if (control.kind() == ui::ControlKind::RadioBox)
            static_cast<QAbstractButton*>(widget)->setChecked(static_cast<const ui::RadioBox&>(control).checked());
    }
    if (has(ui::ChangeKind::Page)) {
        if (auto* tabs = qobject_cast<QTabWidget*>(widget))
            tabs->setCurrentIndex(static_cast<const ui::PageControl&>(control).current());
    }
    if (has(ui::ChangeKind::Visible))
        widget->setVisible(control.visible());
    if (has(ui::ChangeKind::Enabled))
        widget->setEnabled(control.enabled());
    if (has(ui::ChangeKind::Tip))
        apply_tip(control, widget);
}

void WindowView::apply_text(const ui::EditBox& edit, QWidget* widget)
{
    if (auto boxes = m_text_boxes.find(&edit); boxes != m_text_boxes.end()) {
        TextBoxes& box = boxes->second;
        const bool large_shown = widget == box.large && box.large;
        // Text the user is typing into the editor stays there, whatever its size.
        const bool typed_here = m_typed_into == &edit && !large_shown;
        if (shown_by_view(edit, box) && !typed_here)
            show_large_text(edit, box);
        else
            show_text_editor(edit, box);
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

bool WindowView::shown_by_view(const ui::EditBox& edit, const TextBoxes& box)
{
    // The view does not wrap lines.
    return is_large_text(edit.text()) || (box.editor->lineWrapMode() == QPlainTextEdit::NoWrap && is_viewed_text(edit.text()));
}

void WindowView::show_large_text(const ui::EditBox& edit, TextBoxes& box)
{
    QWidget*& shown = m_widgets.at(&edit);
    const bool editable = !edit.appearance().read_only && !is_large_text(edit.text());
    if (shown == box.large) {
        box.large->set_editable(editable);
        box.large->text_changed();
        return;
    }
    if (!box.large) {
        box.large = new LargeTextView(box.editor->parentWidget());
        box.large->setObjectName(box.editor->objectName());
        box.large->setGeometry(box.editor->geometry());
        box.large->hide();
        box.large->stackUnder(box.editor);
        apply_appearance(edit, box.large);
        QWidget::setTabOrder(box.editor, box.large);
        watch(box.large, m_watched.value(box.editor));
        connect(box.large, &LargeTextView::editing_asked, this, [this, &edit](QEvent* event) { edit_in_place(edit, event); });
        if (!edit.appearance().read_only)
            box.large->set_notice(QString::fromUtf8(too_large_notice));
    }
    box.large->set_editable(editable);
    const bool focused = box.editor->hasFocus();
    box.large->show_text(&edit);
    shown = box.large;
    box.large->setEnabled(edit.enabled());
    apply_tip(edit, box.large);
    box.large->setVisible(edit.visible());
    if (focused)
        box.large->setFocus();
    box.editor->hide();
    {
        // The editor gives up its document; the model keeps the text.
        const QSignalBlocker blocker(box.editor);
        box.editor->clear();
    }
}

void WindowView::show_text_editor(const ui::EditBox& edit, TextBoxes& box)
{
    QWidget*& shown = m_widgets.at(&edit);
    if (shown == box.editor) {
        apply_lines(*box.editor, edit.text());
        return;
    }
    const bool focused = box.large->hasFocus();
    shown = box.editor;
    apply_lines(*box.editor, edit.text());
    box.editor->setEnabled(edit.enabled());
    apply_tip(edit, box.editor);
    box.editor->setVisible(edit.visible());
    if (focused)
        box.editor->setFocus();
    box.large->hide();
    box.large->show_text(nullptr);
}

void WindowView::edit_in_place(const ui::EditBox& edit, QEvent* event)
{
    TextBoxes& box = m_text_boxes.at(&edit);
    if (m_widgets.at(&edit) != box.large || !box.large->editable())
        return;
    const LargeTextView::Place anchor = box.large->anchor();
    const LargeTextView::Place caret = box.large->caret();
    const int first_line = box.large->first_line_in_sight();
    const int left = box.large->horizontalScrollBar()->value();
    QPlainTextEdit& editor = *box.editor;
    {
        // Filling the editor is not the user's typing.
        Raised mirroring(m_mirroring);
        const QSignalBlocker blocker(editor);
        box.large->setFocus();
        show_text_editor(edit, box);
        const QTextDocument& document = *editor.document();
        const auto position = [&document](LargeTextView::Place place) {
            const QTextBlock block = document.findBlockByNumber(place.line);
            if (!block.isValid())
                return document.characterCount() - 1;
            return block.position() + std::min(place.column, block.length() - 1);
        };
        QTextCursor cursor(editor.document());
        cursor.setPosition(position(anchor));
        cursor.setPosition(position(caret), QTextCursor::KeepAnchor);
        editor.setTextCursor(cursor);
        editor.verticalScrollBar()->setValue(first_line);
        editor.horizontalScrollBar()->setValue(left);
    }
    // The event that asked goes on to the editor, as if the editor had been there all along.
    const bool on_viewport = event->type() == QEvent::MouseButtonPress || event->type() == QEvent::ContextMenu;
    event->setAccepted(false);
    QCoreApplication::sendEvent(on_viewport ? editor.viewport() : static_cast<QWidget*>(&editor), event);
}

void WindowView::apply_lines(QPlainTextEdit& box, std::string_view model_text)
{
    QTextDocument& document = *box.document();
    const std::vector<std::string_view> lines = widget_blocks_of(model_text);
    const int shown_count = document.blockCount();
    const int model_count = static_cast<int>(lines.size());

    // Lines alike at the start and at the end stay; the lines between are replaced. The same text
    // leaves the widget alone, so the caret and the selection stay where the user put them.
    int head = 0;
    for (QTextBlock block = document.begin(); head < shown_count && head < model_count && same_line(block, lines[static_cast<std::size_t>(head)]); block = block.next())
        ++head;
    if (head == shown_count && head == model_count)
        return;
    int tail = 0;
    const int tail_limit = std::min(shown_count, model_count) - head;
    for (QTextBlock block = document.lastBlock(); tail < tail_limit && same_line(block, lines[static_cast<std::size_t>(model_count - 1 - tail)]); block = block.previous())
        ++tail;

    const int shown_end = shown_count - tail;  // shown lines [head, shown_end) go
    const int model_end = model_count - tail;  // model lines [head, model_end) come
    QString insert;
    if (model_end > head) {
        const std::string_view first = lines[static_cast<std::size_t>(head)];
        const std::string_view last = lines[static_cast<std::size_t>(model_end - 1)];
        insert = to_widget_lines(std::string_view(first.data(), static_cast<std::size_t>(last.data() + last.size() - first.data())));
    }
    int from = 0;
    int to = 0;
    const auto end_of = [&document](int line) {
        const QTextBlock block = document.findBlockByNumber(line);
        return block.position() + block.length() - 1;
    };
    if (shown_end > head && model_end > head) {
        from = document.findBlockByNumber(head).position();
        to = end_of(shown_end - 1);
    } else if (shown_end > head) {
        // Whole lines go, with the line end before the next kept line (or after the last kept one).
        if (tail > 0) {
            from = document.findBlockByNumber(head).position();
            to = document.findBlockByNumber(shown_end).position();
        } else {
            from = end_of(head - 1);
            to = end_of(shown_count - 1);
        }
    } else if (tail > 0) {
        from = to = document.findBlockByNumber(head).position();
        insert.append(QLatin1Char('\n'));
    } else {
        from = to = end_of(shown_count - 1);
        insert.prepend(QLatin1Char('\n'));
    }

    // Where the user looks stays in view: a change above the first line shown moves the view with
    // the lines it shows.
    QScrollBar* vertical = box.verticalScrollBar();
    QScrollBar* horizontal = box.horizontalScrollBar();
    const int top_line = box.cursorForPosition(QPoint(0, 0)).blockNumber();
    int vertical_value = vertical->value();
    const int horizontal_value = horizontal->value();
    if (shown_end <= top_line && head < top_line)
        vertical_value += model_end - shown_end;

    // A model write is no step the user can undo, as it was not when the whole text was set.
    document.setUndoRedoEnabled(false);
    QTextCursor cursor(&document);
    cursor.beginEditBlock();
    cursor.setPosition(from);
    cursor.setPosition(to, QTextCursor::KeepAnchor);
    cursor.insertText(insert);
    cursor.endEditBlock();
    document.setUndoRedoEnabled(true);

    vertical->setValue(vertical_value);
    horizontal->setValue(horizontal_value);
}

void WindowView::apply_items(const ui::ItemList& list, QWidget* widget, const ui::ListPatch& patch)
{
    const auto items_from = [&list](int first) {
        QStringList texts;
        texts.reserve(list.count() - first);
        for (int i = first; i < list.count(); ++i)
            texts.append(to_qstring(list.item_view(i)));
        return texts;
    };
    if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        if (!patch.reload()) {
            for (int at : patch.removals())
                combo->removeItem(at);
        }
        if (patch.reload() || combo->count() != patch.kept() || patch.kept() + patch.appended() != list.count()) {
            combo->clear();
            combo->addItems(items_from(0));
        } else if (patch.appended() > 0) {
            combo->addItems(items_from(patch.kept()));
        }
    } else if (auto* box = qobject_cast<QListView*>(widget)) {
        // Laying out a long list item by item measures every text; past this many items all are
        // given the size of one, so a long list shows and grows at once.
        constexpr int measured_items = 1000;
        const bool uniform = list.count() > measured_items;
        if (box->uniformItemSizes() != uniform)
            box->setUniformItemSizes(uniform);
        items_of(*box).follow(patch);
    }
}

void WindowView::apply_selection(const ui::Control& control, QWidget* widget)
{
    if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        combo->setCurrentIndex(static_cast<const ui::ItemList&>(control).selected());
    } else if (auto* box = qobject_cast<QListView*>(widget)) {
        show_selected(*box, static_cast<const ui::ItemList&>(control).selected());
    } else if (auto* table = qobject_cast<ListTableView*>(widget)) {
        show_selected(*table, static_cast<const ui::ListView&>(control).selected());
    }
}

void WindowView::show_selected(QAbstractItemView& list, int row)
{
    QItemSelectionModel* selection = list.selectionModel();
    const QSignalBlocker model_blocker(selection);
    const QModelIndex index = list.model()->index(row, 0);
    if (row < 0 || !index.isValid()) {
        selection->clearSelection();
        selection->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    } else {
        selection->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        list.scrollTo(index);
    }
    list.viewport()->update();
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
                if (m_mirroring != 0)
                    return;
                const ui::Control* typed_before = m_typed_into;
                m_typed_into = edit;
                user_action([edit, box] { edit->user_type(to_model_lines(widget_text(*box))); });
                m_typed_into = typed_before;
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
        auto* box = static_cast<QListView*>(widget);
        connect(box->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this, list, box] {
            if (m_mirroring != 0)
                return;
            const QModelIndexList rows = box->selectionModel()->selectedIndexes();
            if (rows.isEmpty()) {
                // A single-choice list cannot be emptied by the user: show the model's choice again.
                pending_for(*list).kinds |= bit(ui::ChangeKind::Selection);
                flush();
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
        auto* table = static_cast<ListTableView*>(widget);
        connect(table->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this, view, table] {
            if (m_mirroring != 0)
                return;
            const QModelIndexList rows = table->selectionModel()->selectedRows();
            if (rows.isEmpty()) {
                pending_for(*view).kinds |= bit(ui::ChangeKind::Selection);
                flush();
                return;
            }
            const int row = rows.first().row();
            if (row != view->selected())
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
    m_pending.clear();
    m_pending_order.clear();
    if (!m_observing)
        return;
    m_window.remove_observer(this);
    m_observing = false;
    // The widgets that read the model's controls on demand stop reading them.
    for (const auto& [control, widget] : m_widgets) {
        if (auto* table = qobject_cast<ListTableView*>(widget))
            rows_of(*table).detach();
        else if (auto* list = qobject_cast<QListView*>(widget))
            items_of(*list).detach();
    }
    for (auto& [control, boxes] : m_text_boxes) {
        if (boxes.large)
            boxes.large->show_text(nullptr);
    }
}

void WindowView::user_action(const std::function<void()>& action)
{
    if (!m_observing)
        return;
    {
        Raised acting(m_acting);
        try {
            action();
        } catch (const std::exception& e) {
            if (m_on_fault)
                m_on_fault(e.what());
            else
                qCritical("%s", e.what());
        }
    }
    // The action's handlers have returned: its changes reach the widgets, each once.
    if (m_acting == 0)
        flush();
}

bool WindowView::event(QEvent* event)
{
    if (event->type() == QEvent::UpdateRequest)
        flush();
    return QWidget::event(event);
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
