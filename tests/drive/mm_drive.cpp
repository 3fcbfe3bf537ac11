// mm_drive PROGRAM_DIR SCRIPT: starts the program headless, as start-up does, with recording
// desktop services, the skin library drawing into a recording painter and no network, and runs a
// script of user actions, one per line. See tests/drive/README.md.

#include "common/text.h"
#include "resources/resources.h"
#include "shell/program.h"
#include "support/recording_desktop.h"
#include "support/recording_skin_library.h"
#include "ui/window_manager.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using mm::ui::ControlKind;

// Raised when a script line cannot be carried out. It ends the run: main catches it, prints it
// with the line's number and returns 1.
class ScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Turns the escapes of a script line into the characters they stand for, since one line cannot
// hold a line break itself. Thus `a\r\nb` becomes two lines of text, and an unlisted escape
// throws.
std::string unescape(std::string_view text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A backslash that ends the text has no partner and is kept as it is; the test also keeps
        // the ++i below within the text.
        if (text[i] != '\\' || i + 1 == text.size()) {
            out += text[i];
            continue;
        }
        // Consuming the second character here makes `\\n` a backslash followed by n, and not a
        // line break.
        char next = text[++i];
        switch (next) {
        case 'r': out += '\r'; break;
        case 'n': out += '\n'; break;
        case 't': out += '\t'; break;
        case 's': out += ' '; break;
        case '\\': out += '\\'; break;
        default: throw ScriptError(std::string("unknown escape \\") + next);
        }
    }
    return out;
}

int to_index(const std::string& word)
{
    try {
        std::size_t used = 0;
        int value = std::stoi(word, &used);
        // stoi stops at the first character that is no digit, so "12abc" would pass as 12;
        // comparing the used length refuses it. "-1" is accepted. Words without a number or beyond
        // int make stoi throw, and end in the same error below.
        if (used == word.size())
            return value;
    } catch (const std::exception&) {
    }
    throw ScriptError("\"" + word + "\" is not an index");
}

struct Line {
    std::string verb;
    std::string rest;  // after the verb and one blank

    // The next blank-separated word of `rest`, consumed.
    std::string word()
    {
        // Without a blank, substr takes all that is left and `rest` becomes empty. Only one blank
        // is consumed, so two in a row give an empty word and an error. What remains keeps its
        // blanks: after one word of "box a  b", `rest` is "a  b".
        std::size_t blank = rest.find(' ');
        std::string w = rest.substr(0, blank);
        rest = blank == std::string::npos ? std::string() : rest.substr(blank + 1);
        if (w.empty())
            throw ScriptError("`" + verb + "` needs more arguments");
        return w;
    }
};

class Driver {
public:
    Driver(const std::filesystem::path& program_dir)
        : m_desktop(std::filesystem::absolute(program_dir))
        , m_program(
              m_windows, m_desktop, [](std::string_view) { return std::string(); }, &m_skins)
    {
        m_program.start();
        m_skins.watch(*m_program.skin_loader());
    }

    void run(Line line)
    {
        const std::string& v = line.verb;
        if (v == "type") {
            auto& c = control(line.word(), ControlKind::EditBox, v);
            static_cast<mm::ui::EditBox&>(c).user_type(unescape(line.rest));
        } else if (v == "choose") {
            auto& c = control(line.word(), ControlKind::ComboBox, v);
            static_cast<mm::ui::ComboBox&>(c).user_choose(to_index(line.word()));
        } else if (v == "click") {
            click(any_control(line.word()));
        } else if (v == "select") {
            auto& c = any_control(line.word());
            int index = to_index(line.word());
            if (c.kind() == ControlKind::ListBox)
                static_cast<mm::ui::ListBox&>(c).user_select(index);
            else if (c.kind() == ControlKind::ListView)
                static_cast<mm::ui::ListView&>(c).user_select(index);
            else
                wrong_kind(c, v, "a list box or list view");
        } else if (v == "page") {
            auto& c = control(line.word(), ControlKind::PageControl, v);
            static_cast<mm::ui::PageControl&>(c).user_choose(to_index(line.word()));
        } else if (v == "hover") {
            any_control(line.word()).user_hover();
        } else if (v == "answer") {
            m_desktop.queue_answer(unescape(line.rest));
        } else if (v == "cancel") {
            m_desktop.queue_answer(std::nullopt);
        } else if (v == "drop") {
            drop(unescape(line.rest));
        } else if (v == "close") {
            close(line.word());
        } else if (v == "save") {
            auto& c = any_control(line.word());
            write(line.word(), content(c));
        } else if (v == "visible") {
            auto& c = any_control(line.word());
            write(line.word(), c.visible() ? "shown\n" : "hidden\n");
        } else if (v == "tip") {
            auto& c = any_control(line.word());
            write(line.word(), tip_of(c));
        } else if (v == "messages") {
            std::string out;
            for (const auto& m : m_desktop.messages)
                out += m + "\n";
            write(line.word(), out);
        } else if (v == "clipboard") {
            write(line.word(), m_desktop.clipboard);
        } else if (v == "opened") {
            std::string out;
            for (const auto& u : m_desktop.opened_urls)
                out += "url " + u + "\n";
            for (const auto& f : m_desktop.opened_folders)
                out += "folder " + relative_to_program(f) + "\n";
            write(line.word(), out);
        } else if (v == "skins") {
            std::string out;
            for (const auto& applied : m_skins.applied)
                out += stored_resource_name(applied.skin_data) + "\t" + applied.password + "\t" + std::to_string(applied.first) + "\t" + std::to_string(applied.second) + "\t" + std::to_string(applied.third) + "\n";
            write(line.word(), out);
        } else if (v == "windows") {
            std::string out;
            for (auto* w : m_windows.open_windows())
                out += w->name() + "\n";
            write(line.word(), out);
        } else {
            throw ScriptError("unknown action `" + v + "`");
        }
    }

private:
    mm::ui::Control& any_control(const std::string& name)
    {
        auto open = m_windows.open_windows();
        // Searches from the window opened last, so when several open windows have a control of
        // this name, the newest one wins. WindowManager::window_with goes the other way and gives
        // the oldest.
        for (auto it = open.rbegin(); it != open.rend(); ++it) {
            if (auto* c = (*it)->find(name))
                return *c;
        }
        throw ScriptError("no open window has a control named " + name);
    }

    [[noreturn]] static void wrong_kind(const mm::ui::Control& c, const std::string& verb, const std::string& wanted)
    {
        throw ScriptError(c.name() + " is a " + std::string(mm::ui::kind_name(c.kind())) + ", `" + verb + "` needs " + wanted);
    }

    mm::ui::Control& control(const std::string& name, ControlKind kind, const std::string& verb)
    {
        auto& c = any_control(name);
        // wrong_kind always throws, so the caller gets a control whose kind() matches and can cast
        // it to that class.
        if (c.kind() != kind)
            wrong_kind(c, verb, "a " + std::string(mm::ui::kind_name(kind)));
        return c;
    }

    void click(mm::ui::Control& c)
    {
        // Each clickable kind has its own user_click, so the kind decides the cast; other kinds
        // are refused.
        switch (c.kind()) {
        case ControlKind::Button: static_cast<mm::ui::Button&>(c).user_click(); break;
        case ControlKind::CheckBox: static_cast<mm::ui::CheckBox&>(c).user_click(); break;
        case ControlKind::RadioBox: static_cast<mm::ui::RadioBox&>(c).user_click(); break;
        default: wrong_kind(c, "click", "a button, check box or radio box");
        }
    }

    void drop(const std::string& paths)
    {
        // Relative paths are taken from the driver's folder; $PROGRAM stands for the program directory.
        std::string expanded = mm::common::replace_text(paths, "$PROGRAM", m_desktop.program_directory().string());
        std::string text;
        // `a.txt|b.txt` gives two absolute paths, each ended by CR LF, while a single path gets no
        // line end. A trailing bar adds no piece, so `a.txt|` still counts as one.
        auto pieces = mm::common::split_text(expanded, "|");
        for (const auto& piece : pieces) {
            // The path is normalised as text alone, which resolves "." and ".." even when the file
            // does not exist.
            std::string path = std::filesystem::absolute(piece).lexically_normal().string();
            text += pieces.size() > 1 ? path + "\r\n" : path;
        }
        // The first drop target in layout order takes the whole text, starting with the window
        // opened first, the reverse of any_control.
        for (auto* w : m_windows.open_windows()) {
            for (const auto& c : w->controls()) {
                if (c->kind() == ControlKind::DropTarget) {
                    static_cast<mm::ui::DropTarget&>(*c).user_drop(text);
                    return;
                }
            }
        }
        throw ScriptError("no open window takes dropped files");
    }

    void close(const std::string& window_name)
    {
        // open_windows returns a copy, so closing changes the manager's list and not the one
        // walked here.
        for (auto* w : m_windows.open_windows()) {
            if (w->name() == window_name) {
                m_windows.close(*w);
                return;
            }
        }
        throw ScriptError("no open window named " + window_name);
    }

    std::string relative_to_program(const std::filesystem::path& p) const
    {
        // Both paths are normalised first, so different spellings of one folder compare equal.
        // With the program in /p, /p/out becomes $PROGRAM/out. The result is empty when no
        // relative path can be formed, as between two drives, and the path is then given as it is.
        auto rel = p.lexically_normal().lexically_relative(m_desktop.program_directory().lexically_normal());
        return rel.empty() ? p.string() : "$PROGRAM/" + rel.generic_string();
    }

    // The path below resources/ of the stored file that holds exactly these bytes, else their count.
    static std::string stored_resource_name(std::string_view bytes)
    {
        for (std::string_view path : mm::resources::paths()) {
            // Compares whole contents, so of several equal files the first in the order of paths()
            // gives the name.
            if (mm::resources::find(path) == bytes)
                return std::string(path);
        }
        return std::to_string(bytes.size()) + " bytes";
    }

    static std::string tip_of(const mm::ui::Control& c)
    {
        // A tip is held by a balloon tip control of the same window, under the name of the control
        // it belongs to. The first one with an entry wins, and without any the result is empty.
        for (const auto& other : c.window().controls()) {
            if (other->kind() == ControlKind::BalloonTip) {
                auto tip = static_cast<const mm::ui::BalloonTip&>(*other).tip_for(c.name());
                if (tip)
                    return *tip;
            }
        }
        return {};
    }

    static std::string content(const mm::ui::Control& c)
    {
        std::string out;
        switch (c.kind()) {
        case ControlKind::EditBox: return static_cast<const mm::ui::EditBox&>(c).text();
        case ControlKind::CheckBox:
            return std::string(static_cast<const mm::ui::CheckBox&>(c).checked() ? "checked\n" : "unchecked\n") + c.caption() + "\n";
        case ControlKind::RadioBox:
            return std::string(static_cast<const mm::ui::RadioBox&>(c).checked() ? "checked\n" : "unchecked\n") + c.caption() + "\n";
        case ControlKind::ComboBox: {
            const auto& combo = static_cast<const mm::ui::ComboBox&>(c);
            out = std::to_string(combo.selected()) + "\n";
            for (int i = 0; i < combo.count(); ++i)
                out.append(combo.item_view(i)).append("\n");
            return out;
        }
        case ControlKind::ListBox: {
            const auto& list = static_cast<const mm::ui::ListBox&>(c);
            for (int i = 0; i < list.count(); ++i)
                out.append(list.item_view(i)).append("\n");
            return out;
        }
        case ControlKind::ListView: {
            const auto& view = static_cast<const mm::ui::ListView&>(c);
            for (int row = 0; row < view.row_count(); ++row) {
                for (int i = 0; i < view.cell_count(row); ++i)
                    out.append(i ? "\t" : "").append(view.cell_view(row, i));
                out += "\n";
            }
            return out;
        }
        case ControlKind::PageControl:
            return std::to_string(static_cast<const mm::ui::PageControl&>(c).current()) + "\n";
        default: return c.caption();
        }
    }

    void write(const std::string& file, const std::string& bytes)
    {
        // Binary mode keeps CR LF as the program produced it, and a file from an earlier line or
        // run is replaced. A file that cannot be opened fails the check below and stops the
        // script.
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out << bytes;
        if (!out)
            throw ScriptError("cannot write " + file);
    }

    mm::test::RecordingDesktop m_desktop;
    mm::test::RecordingSkinLibrary m_skins;
    mm::ui::WindowManager m_windows;
    // Declared last because it is handed the desktop, the skins and the windows: members are built
    // in this order and destroyed in reverse, so those three outlive it.
    mm::shell::Program m_program;
};

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: mm_drive PROGRAM_DIR SCRIPT\n";
        return 2;
    }
    std::ifstream script(argv[2], std::ios::binary);
    if (!script) {
        std::cerr << "mm_drive: cannot read " << argv[2] << "\n";
        return 2;
    }
    int number = 0;
    try {
        std::filesystem::create_directories(argv[1]);
        Driver driver(argv[1]);
        std::string text;
        while (std::getline(script, text)) {
            ++number;
            if (!text.empty() && text.back() == '\r')
                text.pop_back();
            if (text.empty() || text.front() == '#')
                continue;
            std::size_t blank = text.find(' ');
            Line line {text.substr(0, blank), blank == std::string::npos ? std::string() : text.substr(blank + 1)};
            driver.run(std::move(line));
        }
    } catch (const std::exception& e) {
        std::cerr << argv[2] << ":" << number << ": " << e.what() << "\n";
        return 1;
    }
    return 0;
}
