#include "qt/edit_box_adapter.h"

#include "qt/conversions.h"
#include "qt/large_text_view.h"

#include <QAnyStringView>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <limits>
#include <vector>

namespace mm::qt_front {

namespace {

// Shown over a text too large to type into, which the program still changes.
constexpr const char* too_large_notice = "预览过大，只能查看和复制，不能在此输入";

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

}  // namespace

QWidget* EditBoxAdapter::create(QWidget* parent)
{
    if (m_edit.multi_line()) {
        auto* box = new QPlainTextEdit(parent);
        const ui::ScrollBars bars = m_edit.scroll_bars();
        const bool horizontal = bars == ui::ScrollBars::Horizontal || bars == ui::ScrollBars::Both;
        const bool vertical = bars == ui::ScrollBars::Vertical || bars == ui::ScrollBars::Both;
        box->setHorizontalScrollBarPolicy(policy(horizontal));
        box->setVerticalScrollBarPolicy(policy(vertical));
        // Without a horizontal bar a multi-line box wraps its lines.
        box->setLineWrapMode(horizontal ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
        box->setTabChangesFocus(true);
        box->setReadOnly(m_edit.appearance().read_only);
        m_editor = box;
        set_widget(box);
        return box;
    }
    auto* line = new QLineEdit(parent);
    // Code may put long texts in a single-line box; the widget must hold them whole.
    line->setMaxLength(std::numeric_limits<int>::max());
    line->setReadOnly(m_edit.appearance().read_only);
    set_widget(line);
    return line;
}

void EditBoxAdapter::apply(const PendingChanges& changes)
{
    if (!changes.has(ui::ChangeKind::Text))
        return;
    if (m_editor)
        apply_text();
    else
        apply_line(*static_cast<QLineEdit*>(widget()));
}

void EditBoxAdapter::apply_line(QLineEdit& line)
{
    const QString text = to_qstring(m_edit.text());
    if (line.text() == text)
        return;
    const bool keep_caret = line.hasFocus();
    const int caret = line.cursorPosition();
    line.setText(text);
    if (keep_caret)
        line.setCursorPosition(std::min(caret, static_cast<int>(text.size())));
}

void EditBoxAdapter::apply_text()
{
    const bool large_shown = m_large && widget() == m_large;
    // Text the user is typing into the editor stays there, whatever its size.
    const bool typed_here = m_typing && !large_shown;
    if (shown_by_view() && !typed_here)
        show_large_text();
    else
        show_text_editor();
}

bool EditBoxAdapter::shown_by_view() const
{
    // The view does not wrap lines.
    return is_large_text(m_edit.text()) || (m_editor->lineWrapMode() == QPlainTextEdit::NoWrap && is_viewed_text(m_edit.text()));
}

void EditBoxAdapter::show_large_text()
{
    const bool editable = !m_edit.appearance().read_only && !is_large_text(m_edit.text());
    if (m_large && widget() == m_large) {
        m_large->set_editable(editable);
        m_large->text_changed();
        return;
    }
    if (!m_large) {
        m_large = new LargeTextView(m_editor->parentWidget());
        m_large->setObjectName(m_editor->objectName());
        m_large->setGeometry(m_editor->geometry());
        m_large->hide();
        m_large->stackUnder(m_editor);
        apply_appearance(*m_large);
        QWidget::setTabOrder(m_editor, m_large);
        host().watch(m_large, m_edit);
        QObject::connect(m_large, &LargeTextView::editing_asked, host().context(), [this](QEvent* event) { edit_in_place(event); });
        if (!m_edit.appearance().read_only)
            m_large->set_notice(QString::fromUtf8(too_large_notice));
    }
    m_large->set_editable(editable);
    const bool focused = m_editor->hasFocus();
    m_large->show_text(&m_edit);
    set_widget(m_large);
    m_large->setEnabled(m_edit.enabled());
    m_large->setToolTip(host().tip_for(m_edit));
    m_large->setVisible(m_edit.visible());
    if (focused)
        m_large->setFocus();
    m_editor->hide();
    {
        // The editor gives up its document; the model keeps the text.
        const QSignalBlocker blocker(m_editor);
        m_editor->clear();
    }
}

void EditBoxAdapter::show_text_editor()
{
    if (widget() == m_editor) {
        apply_lines(*m_editor, m_edit.text());
        return;
    }
    const bool focused = m_large->hasFocus();
    set_widget(m_editor);
    apply_lines(*m_editor, m_edit.text());
    m_editor->setEnabled(m_edit.enabled());
    m_editor->setToolTip(host().tip_for(m_edit));
    m_editor->setVisible(m_edit.visible());
    if (focused)
        m_editor->setFocus();
    m_large->hide();
    m_large->show_text(nullptr);
}

void EditBoxAdapter::edit_in_place(QEvent* event)
{
    if (widget() != m_large || !m_large->editable())
        return;
    const LargeTextView::Place anchor = m_large->anchor();
    const LargeTextView::Place caret = m_large->caret();
    const int first_line = m_large->first_line_in_sight();
    const int left = m_large->horizontalScrollBar()->value();
    QPlainTextEdit& editor = *m_editor;
    // Filling the editor is not the user's typing.
    host().mirror([&] {
        const QSignalBlocker blocker(editor);
        m_large->setFocus();
        show_text_editor();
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
    });
    // The event that asked goes on to the editor, as if the editor had been there all along.
    const bool on_viewport = event->type() == QEvent::MouseButtonPress || event->type() == QEvent::ContextMenu;
    event->setAccepted(false);
    QCoreApplication::sendEvent(on_viewport ? editor.viewport() : static_cast<QWidget*>(&editor), event);
}

void EditBoxAdapter::apply_lines(QPlainTextEdit& box, std::string_view model_text)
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

void EditBoxAdapter::connect_user_actions()
{
    if (m_editor) {
        QObject::connect(m_editor, &QPlainTextEdit::textChanged, host().context(), [this] {
            if (host().mirroring())
                return;
            const bool typing_before = m_typing;
            m_typing = true;
            host().user_action([this] { m_edit.user_type(to_model_lines(widget_text(*m_editor))); });
            m_typing = typing_before;
        });
        return;
    }
    // textEdited: only the user's edits, never setText.
    QObject::connect(static_cast<QLineEdit*>(widget()), &QLineEdit::textEdited, host().context(), [this](const QString& text) {
        if (!host().mirroring())
            host().user_action([this, &text] { m_edit.user_type(to_std_string(text)); });
    });
}

void EditBoxAdapter::detach()
{
    if (m_large)
        m_large->show_text(nullptr);
}

}  // namespace mm::qt_front
