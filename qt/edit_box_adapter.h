#pragma once

// Edit boxes. A single-line box is a line edit. A multi-line box is shown by a text editor, or by
// a read-only view of the model's text (qt/large_text_view.h) while its text is large; the one
// showing it is the adapter's widget, and the editor then holds no text. The adapter hands the
// text from one to the other as its size crosses the thresholds, and to the editor when the user
// starts to change a text the view shows.

#include "qt/control_adapter.h"

#include <string_view>

class QEvent;
class QLineEdit;
class QPlainTextEdit;

namespace mm::qt_front {

class LargeTextView;

class EditBoxAdapter final : public ControlAdapter {
public:
    EditBoxAdapter(ui::EditBox& edit, AdapterHost& host)
        : ControlAdapter(edit, host)
        , m_edit(edit)
    {
    }

    QWidget* create(QWidget* parent) override;
    void apply(const PendingChanges& changes) override;
    // Typing goes to the editor, also while the view shows a large text.
    void connect_user_actions() override;
    void detach() override;

private:
    void apply_line(QLineEdit& line);
    void apply_text();
    // Whether the text is shown by the view rather than the editor, when not being typed.
    bool shown_by_view() const;
    void show_large_text();
    void show_text_editor();
    // The user began to change a text the view shows: the editor takes over and gets the event.
    void edit_in_place(QEvent* event);
    // Only the lines that differ from the model's text are replaced.
    static void apply_lines(QPlainTextEdit& box, std::string_view model_text);

    ui::EditBox& m_edit;
    QPlainTextEdit* m_editor = nullptr;  // multi-line boxes
    LargeTextView* m_large = nullptr;  // made the first time the text is large
    // The user is typing into the editor, while that action runs.
    bool m_typing = false;
};

}  // namespace mm::qt_front
