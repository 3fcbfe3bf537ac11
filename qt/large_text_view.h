#pragma once

// A read-only view of a multi-line box's text that is too large for a text document: it keeps
// how many lines the box's own text has and where every 64th starts (no copy of the text), and
// lays out only the lines in sight, in the widget's font. The user can scroll both ways, select with the mouse or the
// keyboard, select all and copy to the clipboard.

#include "ui/controls.h"

#include <QAbstractScrollArea>
#include <QString>

#include <compare>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

class QLabel;
class QTextLayout;

namespace mm::qt_front {

// A multi-line box whose text has at least this many bytes or lines is shown by a LargeTextView,
// and cannot be typed into. A text document holds about 8 bytes per byte of text and 480 bytes per
// line, and following a rebuilt text costs it about 0.8 microseconds per line (10 ns per byte):
// past these sizes a keystroke would no longer be painted within a 16 ms frame.
inline constexpr std::size_t large_text_bytes = 1'500'000;
inline constexpr int large_text_lines = 15'000;
bool is_large_text(std::string_view text);

// A multi-line box that does not wrap its lines shows a text of this many bytes or lines in a
// LargeTextView too, until the user starts to change it: then the editor takes over, at the
// view's caret and scroll place. A file's read thus holds no text document, which would cost
// several times the file.
inline constexpr std::size_t viewed_text_bytes = 64 * 1024;
inline constexpr int viewed_text_lines = 1'000;
bool is_viewed_text(std::string_view text);

class LargeTextView final : public QAbstractScrollArea {
    Q_OBJECT

public:
    // A place in the text: a line (0-based) and a position in the line's shown text, in UTF-16
    // units as QString counts them.
    struct Place {
        int line = 0;
        int column = 0;
        auto operator<=>(const Place&) const = default;
    };

    // Lines are shown up to this many characters; copying takes them whole.
    static constexpr int longest_shown_line = 100'000;

    enum class Motion {
        NextCharacter,
        PreviousCharacter,
        NextWord,
        PreviousWord,
        NextLine,
        PreviousLine,
        NextPage,
        PreviousPage,
        LineStart,
        LineEnd,
        TextStart,
        TextEnd,
    };

    explicit LargeTextView(QWidget* parent = nullptr);

    // An editable view asks for its editor (editing_asked) when the user types, pastes, deletes,
    // uses an input method, asks for the context menu or pastes with the middle button. One that
    // is not looks read-only: the window's colours and no caret, and its notice above the text.
    void set_editable(bool editable);
    bool editable() const { return m_editable; }
    // The line shown above the text while the view is not editable (why, and where to change the
    // text instead); empty: none.
    void set_notice(const QString& notice);
    // The notice's label while it is shown, else nullptr.
    const QLabel* shown_notice() const;

    // Shows the box's text from now on; nullptr shows nothing. The view reads the text again
    // whenever the box has been written since (its revision moved), and never keeps a copy.
    void show_text(const ui::EditBox* box);
    const ui::EditBox* box() const { return m_box; }
    // The box's text may have changed: shown again, the first line in sight, the caret and the
    // selection kept at their lines where the text still has them.
    void text_changed();

    int line_count() const;
    // A line as shown: without its line end, cut at longest_shown_line characters.
    QString line_text(int line) const;
    int first_line_in_sight() const;
    // Lines at least partly in sight.
    int lines_in_sight() const;
    void scroll_to_line(int line);

    Place caret() const { return m_caret; }
    Place anchor() const { return m_anchor; }
    bool has_selection() const { return m_anchor != m_caret; }
    // The caret goes to `caret`; the text from `anchor` to it is selected. Places are clamped.
    void select(Place anchor, Place caret);
    void select_all();
    // The selected text, lines ending in LF as a text editor copies them.
    QString selected_text() const;
    // Puts the selected text on the clipboard; nothing when nothing is selected.
    void copy() const;

    // The caret's rectangle at a place, and the place nearest a point, in viewport coordinates.
    QRect place_rect(Place place) const;
    Place place_at(QPoint point) const;

signals:
    // The event that would change the text, to be given to the editor that takes over.
    void editing_asked(QEvent* event);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // Finds the lines again when the box was written since they were found.
    void sync() const;
    void find_lines() const;
    std::string_view line_bytes(int line) const;
    // The whole line, also when its shown text is cut.
    QString whole_line_text(int line) const;
    bool is_cut(int line) const;
    int line_length(int line) const { return static_cast<int>(line_text(line).size()); }
    Place clamped(Place place) const;
    // The place on a line nearest a horizontal position in viewport coordinates.
    Place place_on(int line, qreal x) const;

    int line_height() const;
    int full_lines_in_sight() const;
    void lay_out(QTextLayout& layout) const;
    // Left edge of the text in viewport coordinates (scrolled), and a line's top.
    int text_left() const;
    int line_top(int line) const;
    int top_margin() const;
    void update_scroll_bars();
    // A line laid out wider than any before widens the horizontal range.
    void widen_to(int width);

    void move_caret(Place to, bool keep_anchor);
    void ensure_visible(Place place);
    Place moved(Place from, Motion motion) const;
    void set_selection_clipboard() const;
    // Shows or hides the notice and makes room for it above the viewport.
    void place_notice();

    const ui::EditBox* m_box = nullptr;
    // The lines of the box's text at m_revision: how many, and where every lines_a_mark-th starts
    // (a few bytes per hundred lines of text).
    static constexpr int lines_a_mark = 64;
    mutable std::uint64_t m_revision = 0;
    mutable int m_line_count = 0;
    mutable std::vector<std::size_t> m_marks;
    // The line looked up last and where it starts.
    mutable int m_looked_up = 0;
    mutable std::size_t m_looked_up_start = 0;
    mutable int m_widest = 0;
    mutable bool m_widen_posted = false;
    mutable int m_line_height = 0;
    Place m_anchor;
    Place m_caret;
    bool m_selecting = false;
    bool m_editable = false;
    QLabel* m_notice = nullptr;  // made when a notice is set
};

}  // namespace mm::qt_front
