/*
 * Shows an edit box's text without building a document for it: one pass over the bytes records
 * where every so many lines start, and other line starts are found by walking on from such a mark.
 * Lines are decoded and laid out when they are painted or measured, and the layouts are not kept.
 * The vertical scroll bar counts lines, the horizontal one pixels. The caret and the anchor are
 * line and column places, clamped to the text when set. The view never changes the text: in an
 * editable view, an event that would is handed on through editing_asked.
 */
#include "qt/large_text_view.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextBoundaryFinder>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace mm::qt_front {

namespace {

// Space around the text, as a text document leaves.
constexpr int margin = 4;

// Lines wider than this are measured by an estimate until they are laid out in sight.
constexpr std::size_t measured_line_bytes = 10'000;

// Whether the text has at least `bytes` bytes or `line_count` lines.
bool text_reaches(std::string_view text, std::size_t bytes, int line_count)
{
    // The tests run from the cheapest to the dearest, so that most answers come without looking at
    // each byte in turn.
    if (text.size() >= bytes)
        return true;
    // Every line but the last ends in at least one byte.
    if (text.size() + 1 < static_cast<std::size_t>(line_count))
        return false;
    const auto count = [text](char c) {
        int found = 0;
        for (const char* at = text.data(); (at = static_cast<const char*>(std::memchr(at, c, static_cast<std::size_t>(text.data() + text.size() - at)))); ++at)
            ++found;
        return found;
    };
    // Each LF ends a line, and so does each CR that no LF follows.
    const int line_feeds = count('\n');
    // Line feeds alone give a lower bound. Adding every CR gives an upper bound, since the CR of a
    // CR LF is then counted twice over. For "a\r\nb\rc" the bounds are 2 and 4 lines, and the loop
    // below finds the true 3; it runs just when the wanted count lies between the bounds.
    if (line_feeds + 1 >= line_count)
        return true;
    if (line_feeds + count('\r') + 1 < line_count)
        return false;
    int lines = 1;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n' || (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n')))
            ++lines;
    }
    return lines >= line_count;
}

}  // namespace

bool is_large_text(std::string_view text)
{
    return text_reaches(text, large_text_bytes, large_text_lines);
}

bool is_viewed_text(std::string_view text)
{
    return text_reaches(text, viewed_text_bytes, viewed_text_lines);
}

namespace {

// One row of the key table: a motion, with the standard key that moves the caret by it and the one
// that also extends the selection. Standard keys stand for the platform's own bindings.
struct KeyMotion {
    QKeySequence::StandardKey move;
    QKeySequence::StandardKey select;
    LargeTextView::Motion motion;
};

constexpr KeyMotion key_motions[] = {
    {QKeySequence::MoveToNextChar, QKeySequence::SelectNextChar, LargeTextView::Motion::NextCharacter},
    {QKeySequence::MoveToPreviousChar, QKeySequence::SelectPreviousChar, LargeTextView::Motion::PreviousCharacter},
    {QKeySequence::MoveToNextWord, QKeySequence::SelectNextWord, LargeTextView::Motion::NextWord},
    {QKeySequence::MoveToPreviousWord, QKeySequence::SelectPreviousWord, LargeTextView::Motion::PreviousWord},
    {QKeySequence::MoveToNextLine, QKeySequence::SelectNextLine, LargeTextView::Motion::NextLine},
    {QKeySequence::MoveToPreviousLine, QKeySequence::SelectPreviousLine, LargeTextView::Motion::PreviousLine},
    {QKeySequence::MoveToNextPage, QKeySequence::SelectNextPage, LargeTextView::Motion::NextPage},
    {QKeySequence::MoveToPreviousPage, QKeySequence::SelectPreviousPage, LargeTextView::Motion::PreviousPage},
    {QKeySequence::MoveToStartOfLine, QKeySequence::SelectStartOfLine, LargeTextView::Motion::LineStart},
    {QKeySequence::MoveToEndOfLine, QKeySequence::SelectEndOfLine, LargeTextView::Motion::LineEnd},
    {QKeySequence::MoveToStartOfDocument, QKeySequence::SelectStartOfDocument, LargeTextView::Motion::TextStart},
    {QKeySequence::MoveToEndOfDocument, QKeySequence::SelectEndOfDocument, LargeTextView::Motion::TextEnd},
};

// Whether a key would change the text in an editor. Tab moves the focus, as in the editors.
bool changes_text(const QKeyEvent* key)
{
    static constexpr QKeySequence::StandardKey edits[] = {
        QKeySequence::Paste,
        QKeySequence::Cut,
        QKeySequence::Undo,
        QKeySequence::Redo,
        QKeySequence::DeleteStartOfWord,
        QKeySequence::DeleteEndOfWord,
        QKeySequence::DeleteEndOfLine,
        QKeySequence::DeleteCompleteLine,
        QKeySequence::InsertLineSeparator,
    };
    for (const QKeySequence::StandardKey edit : edits) {
        if (key->matches(edit))
            return true;
    }
    // These keys change the text whatever the modifiers.
    switch (key->key()) {
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
    case Qt::Key_Return:
    case Qt::Key_Enter: return true;
    default: break;
    }
    // Typed characters are told by the key's text. Tab's text is a control character, which
    // isPrint turns down, so Tab does not count as a change.
    const QString text = key->text();
    return !text.isEmpty() && text.at(0).isPrint() && !key->modifiers().testAnyFlags(Qt::ControlModifier | Qt::MetaModifier);
}

// The motion a key asks for, and whether it extends the selection; nullptr for other keys.
const KeyMotion* motion_of(QKeyEvent* key, bool& select)
{
    // The first row that matches wins. `select` is left as it was when none does, so callers set
    // it beforehand.
    for (const KeyMotion& entry : key_motions) {
        if (key->matches(entry.move)) {
            select = false;
            return &entry;
        }
        if (key->matches(entry.select)) {
            select = true;
            return &entry;
        }
    }
    return nullptr;
}

}  // namespace

LargeTextView::LargeTextView(QWidget* parent)
    : QAbstractScrollArea(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    viewport()->setCursor(Qt::IBeamCursor);
    // Not editable until told.
    viewport()->setBackgroundRole(QPalette::Window);
    viewport()->setAutoFillBackground(true);
}

void LargeTextView::set_editable(bool editable)
{
    // The view starts out not editable, with the matching background set in the constructor, so an
    // unchanged value needs no work.
    if (editable == m_editable)
        return;
    m_editable = editable;
    // Without this attribute Qt sends the view no input method events, and inputMethodEvent could
    // not ask for editing.
    setAttribute(Qt::WA_InputMethodEnabled, editable);
    // Read-only, as a read-only field looks: the text on the window's colour.
    viewport()->setBackgroundRole(editable ? QPalette::Base : QPalette::Window);
    place_notice();
    viewport()->update();
}

void LargeTextView::set_notice(const QString& notice)
{
    // The label is made with the first notice that has text, so a view without one carries no
    // extra widget. It is a child of the scroll area, not of the viewport, so the text scrolls
    // beneath it and Qt deletes it with the view.
    if (!m_notice) {
        if (notice.isEmpty())
            return;
        m_notice = new QLabel(this);
        m_notice->setTextFormat(Qt::PlainText);
        m_notice->setContentsMargins(margin, 1, margin, 1);
        m_notice->setAutoFillBackground(true);
        m_notice->setBackgroundRole(QPalette::ToolTipBase);
        m_notice->setForegroundRole(QPalette::ToolTipText);
        m_notice->hide();
    }
    m_notice->setText(notice);
    place_notice();
}

const QLabel* LargeTextView::shown_notice() const
{
    // isHidden, not isVisible: a label in a window that is not on screen yet still counts as
    // shown.
    return m_notice && !m_notice->isHidden() ? m_notice : nullptr;
}

void LargeTextView::place_notice()
{
    if (!m_notice)
        return;
    const bool shown = !m_editable && !m_notice->text().isEmpty();
    const int height = shown ? m_notice->sizeHint().height() : 0;
    // New margins resize the viewport, and the scroll area answers that with resizeEvent, which
    // calls this method again. The comparison ends that round, as the second call finds the height
    // already set.
    if (viewportMargins().top() != height)
        setViewportMargins(0, height, 0, 0);
    if (shown) {
        // Over the viewport's width, below the frame.
        const QRect viewport_area = viewport()->geometry();
        m_notice->setGeometry(viewport_area.left(), viewport_area.top() - height, viewport_area.width(), height);
    }
    m_notice->setVisible(shown);
}

void LargeTextView::show_text(const ui::EditBox* box)
{
    // The view keeps the pointer and does not own the box, so the box must live until another one,
    // or null, is shown.
    m_box = box;
    m_marks.clear();
    // clear() keeps the memory, and the marks of a huge text would otherwise stay allocated while
    // a small one is shown.
    m_marks.shrink_to_fit();
    // Zero makes sync() look for the lines again even when the new box happens to have the same
    // revision number as the old one.
    m_line_count = 0;
    m_widest = 0;
    m_anchor = m_caret = {};
    verticalScrollBar()->setValue(0);
    horizontalScrollBar()->setValue(0);
    text_changed();
}

void LargeTextView::text_changed()
{
    // The lines come first: clamping the caret and the anchor and setting the scroll ranges all
    // rest on the new line count. The lookups call sync() themselves, but the caret and the scroll
    // bars are fitted to a changed text here, so this must be called after a change.
    sync();
    // A rebuilt text mostly keeps its lines where they were: so do the caret and the selection.
    m_caret = clamped(m_caret);
    m_anchor = clamped(m_anchor);
    update_scroll_bars();
    viewport()->update();
}

void LargeTextView::sync() const
{
    // Without a box there are no lines at all, while an empty text has one empty line. Callers
    // take a count of 0 to mean that there is no place to go to.
    if (!m_box) {
        m_marks.clear();
        m_line_count = 0;
        return;
    }
    if (m_line_count == 0 || m_box->revision() != m_revision)
        find_lines();
}

namespace {

// Where the line after the one starting at `from` starts; the text's size after the last line.
// CR LF, a lone CR and a lone LF each end a line, as in a text editor.
std::size_t next_line(std::string_view text, std::size_t from)
{
    // Must end lines just as find_lines() does, since line_bytes() walks with it from a mark that
    // find_lines() set. If the two differed, lines after a mark would be numbered wrongly.
    std::size_t at = from;
    while (at < text.size() && text[at] != '\r' && text[at] != '\n')
        ++at;
    if (at == text.size())
        return at;
    if (text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n')
        ++at;
    return at + 1;
}

}  // namespace

void LargeTextView::find_lines() const
{
    const std::string& text = m_box->text();
    m_revision = m_box->revision();
    m_marks.clear();
    m_marks.push_back(0);
    m_looked_up = 0;
    m_looked_up_start = 0;
    const char* const begin = text.data();
    const std::size_t size = text.size();
    const auto find = [begin, size](char c, std::size_t from) -> const char* {
        return from < size ? static_cast<const char*>(std::memchr(begin + from, c, size - from)) : nullptr;
    };
    // The next CR and the next LF are kept side by side, and each is searched for again once the
    // walk has passed it. A text without any CR is therefore searched for one a single time, not
    // once a line.
    const char* cr = find('\r', 0);
    const char* lf = find('\n', 0);
    std::size_t start = 0;
    std::size_t longest = 0;
    int longest_line = 0;
    int lines = 1;
    while (cr || lf) {
        const char* end = !lf || (cr && cr < lf) ? cr : lf;
        const std::size_t at = static_cast<std::size_t>(end - begin);
        std::size_t next = at + 1;
        // CR LF is one line end. In "a\r\nb" the CR is at 1 and the next line starts at 3; both
        // positions are then behind the start and are looked up anew, so the LF does not end a
        // second line.
        if (*end == '\r' && next < size && begin[next] == '\n')
            ++next;
        if (at - start > longest) {
            longest = at - start;
            longest_line = lines - 1;
        }
        start = next;
        if (lines++ % lines_a_mark == 0)
            m_marks.push_back(start);
        if (cr && cr < begin + next)
            cr = find('\r', next);
        if (lf && lf < begin + next)
            lf = find('\n', next);
    }
    // The last line has no line end, so the loop has not measured it.
    if (size - start > longest) {
        longest = size - start;
        longest_line = lines - 1;
    }
    // Set before line_text() is called below: that goes through sync(), which would start this
    // method again if the count were still 0 or the revision still old.
    m_line_count = lines;
    m_marks.shrink_to_fit();

    // The horizontal range starts from the line with the most bytes; a wider one widens it when
    // it is laid out.
    const QFontMetrics metrics(font());
    // The most bytes need not mean the widest line, since a Chinese character takes three bytes
    // and a Latin letter one. This is a first guess that widen_to() corrects upwards. For a very
    // long line even measuring the text is spared, and the average character width stands in.
    if (longest <= measured_line_bytes)
        m_widest = metrics.horizontalAdvance(line_text(longest_line));
    else
        m_widest = metrics.averageCharWidth() * static_cast<int>(line_text(longest_line).size());
}

int LargeTextView::line_count() const
{
    sync();
    return m_line_count;
}

std::string_view LargeTextView::line_bytes(int line) const
{
    sync();
    // The result for a line outside the text is empty. Otherwise it points into the box's text,
    // and holds until that text changes.
    if (!m_box || line < 0 || line >= m_line_count)
        return {};
    const std::string_view text = m_box->text();
    // From the mark before the line, or from the line looked up last when that is nearer: lines
    // in sight are looked up one after another.
    const int mark = line / lines_a_mark;
    int at_line = mark * lines_a_mark;
    std::size_t start = m_marks[static_cast<std::size_t>(mark)];
    if (m_looked_up > at_line && m_looked_up <= line) {
        at_line = m_looked_up;
        start = m_looked_up_start;
    }
    for (; at_line < line; ++at_line)
        start = next_line(text, start);
    m_looked_up = line;
    m_looked_up_start = start;
    std::size_t end = start;
    while (end < text.size() && text[end] != '\r' && text[end] != '\n')
        ++end;
    return text.substr(start, end - start);
}

QString LargeTextView::line_text(int line) const
{
    const std::string_view bytes = line_bytes(line);
    // Enough bytes for the characters shown (at most three bytes to a UTF-16 unit), and no more.
    constexpr std::size_t enough = 3 * static_cast<std::size_t>(longest_shown_line) + 4;
    // The bytes may end inside a character, which decodes to replacement characters. With n units
    // to show there are 3n + 4 bytes, so a broken character starts after at least 3n + 1 whole
    // ones, which make more than n units. The damage falls past the cut below.
    const std::string_view head = bytes.substr(0, std::min(bytes.size(), enough));
    QString text = QString::fromUtf8(head.data(), static_cast<qsizetype>(head.size()));
    if (text.size() > longest_shown_line) {
        qsizetype cut = longest_shown_line;
        // A cut between the two halves of a surrogate pair would leave half a character, so the
        // pair goes as a whole and the text is one unit shorter.
        if (text.at(cut - 1).isHighSurrogate())
            --cut;
        text.truncate(cut);
    }
    return text;
}

QString LargeTextView::whole_line_text(int line) const
{
    const std::string_view bytes = line_bytes(line);
    return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

bool LargeTextView::is_cut(int line) const
{
    // UTF-8 never has fewer bytes than the text has UTF-16 units, so a line with few enough bytes
    // cannot be cut. That test spares decoding the whole line for nearly every line.
    return line_bytes(line).size() > static_cast<std::size_t>(longest_shown_line) && whole_line_text(line).size() > line_text(line).size();
}

LargeTextView::Place LargeTextView::clamped(Place place) const
{
    const int lines = line_count();
    if (lines == 0)
        return {};
    // The line is settled first, as the column's limit is the length of the line the place ends up
    // on. That limit is the line as shown, so no place lies in the part cut off.
    place.line = std::clamp(place.line, 0, lines - 1);
    place.column = std::clamp(place.column, 0, line_length(place.line));
    return place;
}

int LargeTextView::line_height() const
{
    // Zero means not measured yet; changeEvent() sets it back when the font changes. The result is
    // at least 1, as other methods divide by it.
    if (m_line_height == 0) {
        // As tall as a text editor's line: Chinese text is drawn in a fallback font that may be
        // taller than the box's own.
        QTextLayout sample(QString::fromUtf8("中Ay"));
        lay_out(sample);
        m_line_height = std::max(static_cast<int>(std::ceil(sample.lineAt(0).height())), 1);
    }
    return m_line_height;
}

int LargeTextView::full_lines_in_sight() const
{
    // Leaves out a line cut off at the bottom, and gives at least 1 so that a page motion moves
    // even in a tiny view. With a height of 100, a margin of 4 and lines of 15 px, 96 / 15 gives
    // 6.
    return std::max((viewport()->height() - margin) / line_height(), 1);
}

int LargeTextView::first_line_in_sight() const
{
    return verticalScrollBar()->value();
}

int LargeTextView::lines_in_sight() const
{
    const int height = line_height();
    // Rounds up, so that a line partly in sight at the bottom is painted too. With a height of
    // 100, a top margin of 4 and lines of 15 px, (96 + 14) / 15 gives 7, one more than the full
    // lines.
    const int fit = std::max((viewport()->height() - top_margin() + height - 1) / height, 1);
    return std::clamp(line_count() - first_line_in_sight(), 0, fit);
}

void LargeTextView::scroll_to_line(int line)
{
    verticalScrollBar()->setValue(line);
}

int LargeTextView::text_left() const
{
    return margin - horizontalScrollBar()->value();
}

int LargeTextView::top_margin() const
{
    // A text editor leaves the margin above the text's first line only, not above the first line
    // in sight when scrolled.
    return first_line_in_sight() == 0 ? margin : 0;
}

int LargeTextView::line_top(int line) const
{
    return top_margin() + (line - first_line_in_sight()) * line_height();
}

void LargeTextView::lay_out(QTextLayout& layout) const
{
    layout.setFont(font());
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.setCacheEnabled(true);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (line.isValid())
        line.setLineWidth(std::numeric_limits<int>::max() / 256);
    layout.endLayout();
}

void LargeTextView::update_scroll_bars()
{
    const int full = full_lines_in_sight();
    QScrollBar* vertical = verticalScrollBar();
    vertical->setRange(0, std::max(line_count() - full, 0));
    vertical->setPageStep(full);
    vertical->setSingleStep(1);
    QScrollBar* horizontal = horizontalScrollBar();
    const int width = viewport()->width();
    // Leaves the margin on both sides. With a widest line of 500 and a view of 300 the greatest
    // value is 208; the text then starts at 4 - 208 = -204 and ends at 296.
    horizontal->setRange(0, std::max(m_widest + 2 * margin - width, 0));
    horizontal->setPageStep(std::max(width, 1));
    horizontal->setSingleStep(std::max(2 * QFontMetrics(font()).averageCharWidth(), 1));
}

void LargeTextView::widen_to(int width)
{
    // The width just grows here; find_lines() sets it afresh. While a call is waiting no second
    // one is posted, since the waiting one reads the newest width when it runs.
    if (width <= m_widest)
        return;
    m_widest = width;
    if (m_widen_posted)
        return;
    // Not while painting: a new range may scroll.
    m_widen_posted = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_widen_posted = false;
            update_scroll_bars();
        },
        Qt::QueuedConnection);
}

QRect LargeTextView::place_rect(Place place) const
{
    place = clamped(place);
    QTextLayout layout(line_text(place.line));
    lay_out(layout);
    const int x = text_left() + static_cast<int>(layout.lineAt(0).cursorToX(place.column));
    return QRect(x, line_top(place.line), 1, line_height());
}

LargeTextView::Place LargeTextView::place_on(int line, qreal x) const
{
    const int lines = line_count();
    if (lines == 0)
        return {};
    // Callers may pass a line before the first or after the last, as page motions and dragging do.
    // `x` is in the viewport's coordinates, so the scrolled text's left edge is taken off before
    // the layout is asked.
    line = std::clamp(line, 0, lines - 1);
    QTextLayout layout(line_text(line));
    lay_out(layout);
    return {line, layout.lineAt(0).xToCursor(x - text_left())};
}

LargeTextView::Place LargeTextView::place_at(QPoint point) const
{
    // A point above the first line gets row -1 by name, because integer division rounds towards
    // zero: with lines of 15 px, -10 / 15 would give row 0.
    const int row = point.y() < top_margin() ? -1 : (point.y() - top_margin()) / line_height();
    return place_on(first_line_in_sight() + row, point.x());
}

void LargeTextView::select(Place anchor, Place caret)
{
    m_anchor = clamped(anchor);
    m_caret = clamped(caret);
    viewport()->update();
}

void LargeTextView::select_all()
{
    const int lines = line_count();
    if (lines == 0)
        return;
    select({0, 0}, {lines - 1, line_length(lines - 1)});
}

QString LargeTextView::selected_text() const
{
    // The anchor may lie after the caret, so the two are put in order first. They are clamped
    // again because the text may have become shorter since they were set.
    const Place from = clamped(std::min(m_anchor, m_caret));
    const Place to = clamped(std::max(m_anchor, m_caret));
    QString text;
    for (int line = from.line; line <= to.line; ++line) {
        // Lines are joined by a single LF whatever ends them in the text. A cut line selected up
        // to its shown end is copied whole, so the copy can hold more than the highlighted part;
        // one selected to an earlier column gives just that part.
        const QString shown = line_text(line);
        const int start = line == from.line ? from.column : 0;
        const int end = line == to.line ? to.column : static_cast<int>(shown.size());
        // The end of a cut line stands for the end of the whole line.
        if (end == shown.size() && is_cut(line))
            text += whole_line_text(line).mid(start);
        else
            text += QStringView(shown).mid(start, end - start);
        if (line < to.line)
            text += QLatin1Char('\n');
    }
    return text;
}

void LargeTextView::copy() const
{
    if (has_selection())
        QGuiApplication::clipboard()->setText(selected_text());
}

void LargeTextView::set_selection_clipboard() const
{
    // Not every platform has a selection clipboard, the one a middle click pastes from on X11, so
    // its support is asked for first.
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (has_selection() && clipboard->supportsSelection())
        clipboard->setText(selected_text(), QClipboard::Selection);
}

LargeTextView::Place LargeTextView::moved(Place from, Motion motion) const
{
    const int lines = line_count();
    if (lines == 0)
        return {};
    from = clamped(from);
    QTextLayout layout(line_text(from.line));
    lay_out(layout);
    const int length = static_cast<int>(layout.text().size());
    // Moves up and down keep the caret's distance from the left, not its column, as characters
    // differ in width. place_on() takes text_left() off again and clamps the line, so a page
    // motion may aim past either end of the text.
    const auto to_line = [this, &layout, &from](int line) { return place_on(line, text_left() + layout.lineAt(0).cursorToX(from.column)); };
    switch (motion) {
    case Motion::NextCharacter:
        // The layout gives the next position, not column + 1, so the caret does not stop inside a
        // surrogate pair or between a letter and its combining mark. At a line's end the motion
        // goes on to the next line; at the text's end it stays.
        if (from.column < length)
            return {from.line, layout.nextCursorPosition(from.column)};
        return from.line + 1 < lines ? Place {from.line + 1, 0} : from;
    case Motion::PreviousCharacter:
        if (from.column > 0)
            return {from.line, layout.previousCursorPosition(from.column)};
        return from.line > 0 ? Place {from.line - 1, line_length(from.line - 1)} : from;
    case Motion::NextWord:
        if (from.column < length)
            return {from.line, layout.nextCursorPosition(from.column, QTextLayout::SkipWords)};
        return from.line + 1 < lines ? Place {from.line + 1, 0} : from;
    case Motion::PreviousWord:
        if (from.column > 0)
            return {from.line, layout.previousCursorPosition(from.column, QTextLayout::SkipWords)};
        return from.line > 0 ? Place {from.line - 1, line_length(from.line - 1)} : from;
    // With no line below, the caret goes to the end of the last line; with none above, the next
    // case sends it to the start of the text.
    case Motion::NextLine: return from.line + 1 < lines ? to_line(from.line + 1) : Place {from.line, length};
    case Motion::PreviousLine: return from.line > 0 ? to_line(from.line - 1) : Place {0, 0};
    case Motion::NextPage: return to_line(from.line + full_lines_in_sight());
    case Motion::PreviousPage: return to_line(from.line - full_lines_in_sight());
    case Motion::LineStart: return {from.line, 0};
    case Motion::LineEnd: return {from.line, length};
    case Motion::TextStart: return {0, 0};
    case Motion::TextEnd: return {lines - 1, line_length(lines - 1)};
    }
    return from;
}

void LargeTextView::move_caret(Place to, bool keep_anchor)
{
    m_caret = clamped(to);
    // Without keep_anchor the anchor follows the caret, which clears the selection.
    if (!keep_anchor)
        m_anchor = m_caret;
    ensure_visible(m_caret);
    viewport()->update();
}

void LargeTextView::ensure_visible(Place place)
{
    QScrollBar* vertical = verticalScrollBar();
    const int full = full_lines_in_sight();
    if (place.line < vertical->value())
        vertical->setValue(place.line);
    else if (place.line >= vertical->value() + full)
        vertical->setValue(place.line - full + 1);

    QTextLayout layout(line_text(place.line));
    lay_out(layout);
    widen_to(static_cast<int>(layout.lineAt(0).naturalTextWidth()));
    // The posted update would come too late: setValue() below is held to the range, and the old
    // one may end before the caret. The posted call still runs later and sets the same ranges.
    if (m_widen_posted)
        update_scroll_bars();
    const int x = margin + static_cast<int>(layout.lineAt(0).cursorToX(place.column));
    QScrollBar* horizontal = horizontalScrollBar();
    const int width = viewport()->width();
    // `x` counts from the left edge of the unscrolled view. With a width of 300 and the caret 400
    // px into the text, x is 404 and the bar goes to 108, which puts the caret at 296, a margin
    // away from the right edge.
    if (x - margin < horizontal->value())
        horizontal->setValue(x - margin);
    else if (x + margin > horizontal->value() + width)
        horizontal->setValue(x + margin - width);
}

bool LargeTextView::event(QEvent* event)
{
    if (event->type() == QEvent::ShortcutOverride) {
        // The keys this view answers are not taken as the window's shortcuts.
        auto* key = static_cast<QKeyEvent*>(event);
        bool select = false;
        // Accepting the override makes Qt send the key here as a key press. Keys that change the
        // text are claimed in an editable view alone; in a read-only one they stay free for the
        // window's shortcuts.
        if (key->matches(QKeySequence::Copy) || key->matches(QKeySequence::SelectAll) || motion_of(key, select) || (m_editable && changes_text(key))) {
            event->accept();
            return true;
        }
    }
    return QAbstractScrollArea::event(event);
}

void LargeTextView::paintEvent(QPaintEvent* event)
{
    QPainter painter(viewport());
    const int first = first_line_in_sight();
    const int count = lines_in_sight();
    const Place from = clamped(std::min(m_anchor, m_caret));
    const Place to = clamped(std::max(m_anchor, m_caret));
    const QPalette& colours = palette();
    const QPalette::ColorRole text_role = m_editable ? QPalette::Text : QPalette::WindowText;
    painter.setPen(colours.color(text_role));
    const int space = QFontMetrics(font()).horizontalAdvance(QLatin1Char(' '));
    for (int line = first; line < first + count; ++line) {
        QTextLayout layout(line_text(line));
        lay_out(layout);
        const QTextLine text_line = layout.lineAt(0);
        // The true width is known once the line is laid out, so lines coming into sight widen the
        // horizontal range.
        widen_to(static_cast<int>(text_line.naturalTextWidth()));
        const QPointF at(text_left(), line_top(line));
        QList<QTextLayout::FormatRange> selections;
        if (from != to && line >= from.line && line <= to.line) {
            const int start = line == from.line ? from.column : 0;
            const int end = line == to.line ? to.column : static_cast<int>(layout.text().size());
            QTextLayout::FormatRange range;
            range.start = start;
            // An empty line inside the selection gets a range of length 0, and shows as selected
            // through the line end filled below.
            range.length = end - start;
            range.format.setBackground(colours.brush(QPalette::Highlight));
            range.format.setForeground(colours.brush(QPalette::HighlightedText));
            selections.append(range);
            // A selected line end shows as a space's width.
            if (line < to.line) {
                const QRectF line_end(at.x() + text_line.naturalTextWidth(), at.y(), space, text_line.height());
                painter.fillRect(line_end, colours.brush(QPalette::Highlight));
            }
        }
        layout.draw(&painter, at, selections, event->rect());
        // A view that cannot be typed into shows no caret, as a read-only editor does.
        if (m_editable && hasFocus() && line == m_caret.line) {
            painter.setPen(colours.color(text_role));
            layout.drawCursor(&painter, at, m_caret.column, 1);
        }
    }
}

void LargeTextView::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    // The notice goes first, as its height is taken from the viewport, and the scroll ranges are
    // worked out from the viewport's size.
    place_notice();
    update_scroll_bars();
}

void LargeTextView::changeEvent(QEvent* event)
{
    QAbstractScrollArea::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        m_line_height = 0;
    if (event->type() == QEvent::FontChange && m_box) {
        // Widths were measured in the old font.
        find_lines();
        update_scroll_bars();
        viewport()->update();
    }
}

void LargeTextView::scrollContentsBy(int, int)
{
    // Nothing is shifted: the paint works out each line's place from the scroll bars' values, so a
    // repaint is all that scrolling needs.
    viewport()->update();
}

void LargeTextView::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::SelectAll)) {
        select_all();
        return;
    }
    if (event->matches(QKeySequence::Copy)) {
        copy();
        return;
    }
    bool select = false;
    if (const KeyMotion* entry = motion_of(event, select)) {
        // The motion starts from the caret, not from the near end of the selection, whether or not
        // it extends the selection.
        move_caret(moved(m_caret, entry->motion), select);
        return;
    }
    if (m_editable && changes_text(event)) {
        // The event is passed on as a pointer and lives only during this call, so a slot must be
        // connected directly, not queued.
        emit editing_asked(event);
        return;
    }
    // Everything else (typing included) is not for a read-only view; Tab still moves the focus.
    QAbstractScrollArea::keyPressEvent(event);
}

void LargeTextView::mousePressEvent(QMouseEvent* event)
{
    // A middle click pastes the selection clipboard in an editor, so where there is one the click
    // counts as asking to edit.
    if (event->button() == Qt::MiddleButton && m_editable && QGuiApplication::clipboard()->supportsSelection()) {
        emit editing_asked(event);
        return;
    }
    if (event->button() != Qt::LeftButton) {
        QAbstractScrollArea::mousePressEvent(event);
        return;
    }
    // With Shift the anchor stays, and the selection reaches from it to the click.
    move_caret(place_at(event->position().toPoint()), event->modifiers().testFlag(Qt::ShiftModifier));
    m_selecting = true;
}

void LargeTextView::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_selecting || !event->buttons().testFlag(Qt::LeftButton)) {
        QAbstractScrollArea::mouseMoveEvent(event);
        return;
    }
    const QPoint point = event->position().toPoint();
    // Dragging past the top or the bottom scrolls a line at a time.
    int line = first_line_in_sight() + (point.y() - top_margin()) / line_height();
    if (point.y() < 0)
        line = first_line_in_sight() - 1;
    else if (point.y() >= viewport()->height())
        line = first_line_in_sight() + full_lines_in_sight();
    const Place place = place_on(line, point.x());
    move_caret(place, true);
}

void LargeTextView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && m_selecting) {
        m_selecting = false;
        // Set once the drag has ended, so the selected text is not put together anew at every move
        // of the mouse.
        set_selection_clipboard();
        return;
    }
    QAbstractScrollArea::mouseReleaseEvent(event);
}

void LargeTextView::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QAbstractScrollArea::mouseDoubleClickEvent(event);
        return;
    }
    // The word under the pointer.
    const Place at = place_at(event->position().toPoint());
    const QString text = line_text(at.line);
    QTextBoundaryFinder words(QTextBoundaryFinder::Word, text);
    words.setPosition(at.column);
    // A click right at a word's start must not step back, or it would take what stands before the
    // word. In "foo bar", column 5 gives 4 to 7; column 4 starts a word and stays 4, where a step
    // back would give 3.
    const qsizetype start = words.isAtBoundary() && words.boundaryReasons().testFlag(QTextBoundaryFinder::StartOfItem) ? at.column : words.toPreviousBoundary();
    // The search backwards has moved the finder, so it is put back before looking for the word's
    // end.
    words.setPosition(at.column);
    const qsizetype end = words.toNextBoundary();
    // The finder returns -1 when there is no further boundary, which stands for the line's start
    // here and for its end below.
    m_anchor = {at.line, static_cast<int>(std::max<qsizetype>(start, 0))};
    move_caret({at.line, static_cast<int>(end < 0 ? text.size() : end)}, true);
    // Done here because the press that set m_selecting has been released already, so the release
    // after a double click does not do it.
    set_selection_clipboard();
}

void LargeTextView::focusInEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusInEvent(event);
    // The caret is drawn with the focus alone, so gaining it or losing it needs a repaint.
    viewport()->update();
}

void LargeTextView::focusOutEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusOutEvent(event);
    viewport()->update();
}

void LargeTextView::inputMethodEvent(QInputMethodEvent* event)
{
    // An event with neither committed nor composed text brings nothing to type, so it does not ask
    // for editing.
    if (m_editable && (!event->commitString().isEmpty() || !event->preeditString().isEmpty())) {
        emit editing_asked(event);
        return;
    }
    QAbstractScrollArea::inputMethodEvent(event);
}

void LargeTextView::contextMenuEvent(QContextMenuEvent* event)
{
    if (m_editable) {
        emit editing_asked(event);
        return;
    }
    QAbstractScrollArea::contextMenuEvent(event);
}

}  // namespace mm::qt_front
