/*
 * Turns fuzz bytes into user actions on the editor window, and written scripts into the same kind
 * of bytes. run takes a verb byte, act reads that verb's operands and performs it on the control
 * that pick finds by index, and the session's invariants are checked after each action. encode
 * writes the layout that act reads, with indexes into the same lists, so the two have to change
 * together. Those lists hold pointers to the window's controls and must be collected before
 * anything is picked. The path of the last checked save is kept for later drops.
 */
#include "harness/editor_actions.h"

#include "harness/fuzz_check.h"
#include "shell/editor_kinds.h"
#include "shell/file_saving.h"
#include "shell/save_and_drop.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace mm::fuzz {

namespace {

using ui::ControlKind;

// Decides which list a control enters, and so what an index means: admitting another kind shifts
// the indexes in inputs already stored. Verbs that act on no control fall to the default and keep
// empty lists.
bool acts_on(Verb verb, ControlKind kind)
{
    switch (verb) {
    case Verb::Type: return kind == ControlKind::EditBox;
    case Verb::Choose: return kind == ControlKind::ComboBox;
    case Verb::Click: return kind == ControlKind::Button || kind == ControlKind::CheckBox || kind == ControlKind::RadioBox;
    case Verb::Select: return kind == ControlKind::ListBox || kind == ControlKind::ListView;
    case Verb::Page: return kind == ControlKind::PageControl;
    case Verb::Hover: return kind != ControlKind::BalloonTip && kind != ControlKind::DropTarget;
    default: return false;
    }
}

// Shown and enabled, and so is every parent.
bool reachable(const ui::Control& control)
{
    for (const ui::Control* c = &control; c; c = c->parent()) {
        if (!c->visible() || !c->enabled())
            return false;
    }
    return true;
}

// Chooses the pages that hold the control, outermost first (choosing a main page resets the pages
// inside it).
void show_pages_of(const ui::Control& control)
{
    std::vector<const ui::Control*> chain;
    for (const ui::Control* c = &control; c; c = c->parent())
        chain.push_back(c);
    // The chain was gathered from the control outwards, so it is walked backwards to choose the
    // outer pages first. The outermost control has no parent, hence the null test.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        ui::Control* parent = (*it)->parent();
        if (parent && parent->kind() == ControlKind::PageControl)
            static_cast<ui::PageControl*>(parent)->user_choose((*it)->page());
    }
}

// Resolves the script's backslash escapes: r, n, t and s (a blank). Any other escaped character
// stands for itself, and a single backslash at the very end is kept.
std::string unescape(std::string_view text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\' || i + 1 == text.size()) {
            out += text[i];
            continue;
        }
        // Stepping past the backslash here keeps the escaped character from being read again: two
        // backslashes followed by n give one backslash and an n, not a line break.
        switch (text[++i]) {
        case 'r': out += '\r'; break;
        case 'n': out += '\n'; break;
        case 't': out += '\t'; break;
        case 's': out += ' '; break;
        default: out += text[i]; break;
        }
    }
    return out;
}

// Cuts the first word off rest and leaves what follows in it: "choose box 2" gives "choose" and
// leaves "box 2". Just one blank is removed, so further blanks stay part of a text to type.
// Without a blank the whole text is the word and rest becomes empty.
std::string first_word(std::string& rest)
{
    const std::size_t blank = rest.find(' ');
    std::string word = rest.substr(0, blank);
    rest = blank == std::string::npos ? std::string() : rest.substr(blank + 1);
    return word;
}

// A word without a leading number, or with one too large for int, counts as 0; "12x" gives 12,
// since stoi stops at the first character that does not fit.
int to_int(const std::string& word)
{
    try {
        return std::stoi(word);
    } catch (const std::exception&) {
        return 0;
    }
}

}  // namespace

EditorDriver::EditorDriver(EditorSession& session)
    : m_session(session)
{
}

void EditorDriver::collect_controls()
{
    // The pointers stay in use for as long as the session's generation is the same; a new
    // generation means collecting them again.
    if (m_collected_generation == m_session.generation())
        return;
    m_collected_generation = m_session.generation();
    ui::Window& editor = m_session.editor();
    // Replaces all the lists, so no pointer from the former generation remains. One control can
    // stand in several: an edit box is listed for both Type and Hover.
    m_controls.assign(verb_count, {});
    for (const auto& c : editor.controls()) {
        for (int verb = 0; verb < verb_count; ++verb) {
            if (acts_on(static_cast<Verb>(verb), c->kind()))
                m_controls[static_cast<std::size_t>(verb)].push_back(c.get());
        }
    }
}

// Finds the control for an index, wrapping it round the list: index 7 among 3 candidates takes
// number 1. Null means the action is to be skipped.
ui::Control* EditorDriver::pick(Verb verb, std::uint16_t index) const
{
    const auto& candidates = m_controls[static_cast<std::size_t>(verb)];
    // Also keeps the remainder below from dividing by zero.
    if (candidates.empty())
        return nullptr;
    ui::Control* control = candidates[index % candidates.size()];
    if (!reachable(*control))
        return nullptr;
    if (verb == Verb::Type && control->appearance().read_only)
        return nullptr;
    // Done after the refusals, so a skipped action leaves the chosen pages as they were.
    show_pages_of(*control);
    return control;
}

void EditorDriver::run(FuzzInput& input, int max_actions)
{
    collect_controls();
    // Forgets the file saved during an earlier run, so that what an input does does not depend on
    // the input before it.
    m_last_saved.clear();
    for (int done = 0; done < max_actions && !input.empty(); ++done) {
        const std::uint8_t verb = input.byte();
        // Tested before the remainder is taken, which would otherwise turn this byte into an
        // ordinary verb. Closing ends the run: bytes after it are not read.
        if (verb == close_byte) {
            for (ui::Window* window : m_session.windows().open_windows())
                m_session.windows().close(*window);
            return;
        }
        act(static_cast<Verb>(verb % verb_count), input);
        m_session.check_invariants();
    }
}

void EditorDriver::act(Verb verb, FuzzInput& input)
{
    switch (verb) {
    case Verb::Answer: m_session.desktop().queue_answer(input.short_text()); return;
    case Verb::Cancel: m_session.desktop().queue_answer(std::nullopt); return;
    case Verb::Drop: {
        const auto source = static_cast<DropSource>(input.byte() % drop_source_count);
        // Text is read only for the two sources that write an input file; encode adds it for just
        // the same two.
        std::string text;
        if (source == DropSource::InputFile || source == DropSource::Several)
            text = input.long_text();
        drop(source, text);
        return;
    }
    default: break;
    }

    // The operands are read before the control is looked up, so a skipped action uses up as many
    // bytes as a performed one and the next verb starts at the same place.
    const std::uint16_t index = input.word();
    std::string text;
    int number = 0;
    if (verb == Verb::Type)
        text = input.short_text();
    else if (verb == Verb::Choose || verb == Verb::Select || verb == Verb::Page)
        number = input.index();
    ui::Control* control = pick(verb, index);
    if (!control)
        return;

    switch (verb) {
    case Verb::Type:
        // The session is told that a preview is being typed into before the text goes in, and so
        // before the invariant check that follows the action.
        for (const editor::EditorKind* kind : shell::editor_kinds) {
            if (kind->preview_box.text() == control->name())
                m_session.preview_typed_into(*kind);
        }
        static_cast<ui::EditBox*>(control)->user_type(std::move(text));
        break;
    case Verb::Choose: static_cast<ui::ComboBox*>(control)->user_choose(number); break;
    case Verb::Click:
        switch (control->kind()) {
        case ControlKind::Button:
            static_cast<ui::Button*>(control)->user_click();
            check_saved_file(*control);
            break;
        case ControlKind::CheckBox: static_cast<ui::CheckBox*>(control)->user_click(); break;
        // Radio boxes are what remains, as acts_on lets Click have only three kinds; a fourth
        // would need its own case or this cast would be wrong. Select below relies on its two
        // kinds in the same way.
        default: static_cast<ui::RadioBox*>(control)->user_click(); break;
        }
        break;
    case Verb::Select:
        if (control->kind() == ControlKind::ListBox)
            static_cast<ui::ListBox*>(control)->user_select(number);
        else
            static_cast<ui::ListView*>(control)->user_select(number);
        break;
    case Verb::Page: static_cast<ui::PageControl*>(control)->user_choose(number); break;
    case Verb::Hover: control->user_hover(); break;
    default: break;
    }
}

void EditorDriver::drop(DropSource source, const std::string& text)
{
    const std::filesystem::path input_file = m_session.scratch() / "拖放.yml";
    const std::filesystem::path missing = m_session.scratch() / "不存在.yml";
    // Before any save in this run, dropping the last saved file becomes dropping one that does not
    // exist.
    const std::filesystem::path saved = m_last_saved.empty() ? missing : m_last_saved;
    switch (source) {
    case DropSource::InputFile:
        write_bytes(input_file, text);
        m_session.drop(input_file.string());
        break;
    case DropSource::LastSaved: m_session.drop(saved.string()); break;
    case DropSource::Missing: m_session.drop(missing.string()); break;
    case DropSource::Several:
        write_bytes(input_file, text);
        // Two paths, each ended by a line break: the file just written, then the last saved one.
        m_session.drop(input_file.string() + "\r\n" + saved.string() + "\r\n");
        break;
    case DropSource::Folder: m_session.drop(m_session.scratch().string()); break;
    }
}

// Called after every button click. If the button saves some kind and the desktop's message reports
// success, the file on disk must match the editor; for other buttons the loop ends without a
// check.
void EditorDriver::check_saved_file(const ui::Control& button)
{
    for (const editor::EditorKind* row : shell::editor_kinds) {
        const editor::EditorKind& kind = *row;
        if (kind.save_button.empty() || kind.save_button.text() != button.name())
            continue;
        FuzzDesktop& desktop = m_session.desktop();
        // A saved file that does not parse as YAML is still saved; the message says so after the saved text.
        if (!std::string_view(desktop.last_message).starts_with(shell::saved_message))
            return;
        // Cleared so that a later click on a save button that is refused is not taken for a save
        // because of this message.
        desktop.last_message.clear();
        const ui::Window& editor = m_session.editor();
        const std::string name = editor.edit_box(kind.name_box).text() + std::string(shell::saved_extension);
        const std::filesystem::path folder = m_session.program_directory() / shell::text_path(kind.folder);
        const std::filesystem::path path = folder / shell::text_path(name);
        // Normalising resolves ".." in the text of the path alone, without the disk: a name such
        // as "../x" gives a parent other than the kind's folder.
        check(path.lexically_normal().parent_path() == folder.lexically_normal(), "a saved name leaves its folder", path.string());
        check(std::filesystem::is_regular_file(path), "a save reported as done wrote no file", path.string());
        check(read_bytes(path) == editor.edit_box(kind.preview_box).text(), "a saved file differs from the preview", path.string());
        m_last_saved = path;
        return;
    }
}

// Translates a script line by line. Lines with an unknown verb, or naming a control that is not in
// the verb's list, are left out, so a script can give no bytes at all; editor_seeds writes no seed
// then.
std::string EditorDriver::encode(std::string_view script, const std::filesystem::path& input_folder)
{
    collect_controls();
    FuzzOutput out;
    // Gives the position pick will look up: it is below the list's size, so wrapping leaves it
    // unchanged. The first control of that name counts.
    auto index_of = [this](Verb verb, const std::string& name) -> int {
        const auto& candidates = m_controls[static_cast<std::size_t>(verb)];
        for (std::size_t i = 0; i < candidates.size(); ++i) {
            if (candidates[i]->name() == name)
                return static_cast<int>(i);
        }
        return -1;
    };
    std::istringstream lines {std::string(script)};
    std::string line;
    while (std::getline(lines, line)) {
        // getline splits at the line feed only, so a script with CRLF endings would keep a
        // carriage return on each last word.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty() || line.front() == '#')
            continue;
        std::string rest = line;
        const std::string verb = first_word(rest);
        if (verb == "answer") {
            out.byte(static_cast<std::uint8_t>(Verb::Answer));
            out.short_text(unescape(rest));
        } else if (verb == "cancel") {
            out.byte(static_cast<std::uint8_t>(Verb::Cancel));
        } else if (verb == "close") {
            // The close byte closes all open windows and ends the run, so a script line that
            // closes some other window is not translated.
            if (rest == m_session.editor().name())
                out.byte(close_byte);
        } else if (verb == "drop") {
            const std::string paths = unescape(rest);
            const bool several = paths.find('|') != std::string::npos;
            // Only the first of the paths separated by "|" has its contents encoded; when run, the
            // second place is taken by the last saved file.
            const std::string first = paths.substr(0, paths.find('|'));
            out.byte(static_cast<std::uint8_t>(Verb::Drop));
            // Checked before the disk, since such a path stands for a file the program writes and
            // is not looked for in the input folder.
            if (first.starts_with("$PROGRAM")) {
                out.byte(static_cast<std::uint8_t>(DropSource::LastSaved));
            } else if (!std::filesystem::exists(input_folder / first)) {
                out.byte(static_cast<std::uint8_t>(DropSource::Missing));
            } else if (std::filesystem::is_directory(input_folder / first)) {
                out.byte(static_cast<std::uint8_t>(DropSource::Folder));
            } else {
                out.byte(static_cast<std::uint8_t>(several ? DropSource::Several : DropSource::InputFile));
                out.long_text(read_bytes(input_folder / first));
            }
        } else {
            const std::vector<std::pair<std::string_view, Verb>> verbs = {
                {"type", Verb::Type}, {"choose", Verb::Choose}, {"click", Verb::Click}, {"select", Verb::Select}, {"page", Verb::Page}, {"hover", Verb::Hover}};
            const auto found = std::find_if(verbs.begin(), verbs.end(), [&](const auto& v) { return v.first == verb; });
            if (found == verbs.end())
                continue;
            const std::string name = first_word(rest);
            const int index = index_of(found->second, name);
            // Nothing has been written for this line yet, so leaving it out cannot put the
            // following bytes out of step.
            if (index < 0)
                continue;
            out.byte(static_cast<std::uint8_t>(found->second));
            out.word(static_cast<std::uint16_t>(index));
            // Text or number follows the index, as act reads them; Click and Hover end after the
            // index.
            if (found->second == Verb::Type)
                out.short_text(unescape(rest));
            else if (found->second == Verb::Choose || found->second == Verb::Select || found->second == Verb::Page)
                out.index(to_int(rest));
        }
    }
    return out.bytes();
}

}  // namespace mm::fuzz
