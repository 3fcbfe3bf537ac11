#include "qt/qt_skin_library.h"

#include <QApplication>
#include <QPalette>
#include <QString>
#include <QStyle>
#include <QStyleFactory>

#include <array>
#include <bitset>
#include <string>

namespace mm::qt_front {

namespace {

constexpr std::string_view skin_magic = ".SHE";

struct SkinKey {
    std::string_view key;
    QColor SkinColours::*colour;
};

constexpr std::array<SkinKey, 10> skin_keys {{
    {"window", &SkinColours::window},
    {"window_text", &SkinColours::window_text},
    {"base", &SkinColours::base},
    {"alternate_base", &SkinColours::alternate_base},
    {"text", &SkinColours::text},
    {"button", &SkinColours::button},
    {"button_text", &SkinColours::button_text},
    {"highlight", &SkinColours::highlight},
    {"highlighted_text", &SkinColours::highlighted_text},
    {"border", &SkinColours::border},
}};

int hex_digit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// "#RRGGBB" exactly; nothing otherwise.
std::optional<QColor> parse_colour(std::string_view text)
{
    if (text.size() != 7 || text[0] != '#')
        return std::nullopt;
    int channels[3] = {};
    for (int i = 0; i < 3; ++i) {
        const int high = hex_digit(text[static_cast<std::size_t>(1 + 2 * i)]);
        const int low = hex_digit(text[static_cast<std::size_t>(2 + 2 * i)]);
        if (high < 0 || low < 0)
            return std::nullopt;
        channels[i] = high * 16 + low;
    }
    return QColor(channels[0], channels[1], channels[2]);
}

QColor mixed(const QColor& a, const QColor& b)
{
    return QColor((a.red() + b.red()) / 2, (a.green() + b.green()) / 2, (a.blue() + b.blue()) / 2);
}

QPalette palette_of(const SkinColours& c)
{
    QPalette p;
    p.setColor(QPalette::Window, c.window);
    p.setColor(QPalette::WindowText, c.window_text);
    p.setColor(QPalette::Base, c.base);
    p.setColor(QPalette::AlternateBase, c.alternate_base);
    p.setColor(QPalette::Text, c.text);
    p.setColor(QPalette::Button, c.button);
    p.setColor(QPalette::ButtonText, c.button_text);
    p.setColor(QPalette::Highlight, c.highlight);
    p.setColor(QPalette::HighlightedText, c.highlighted_text);
    p.setColor(QPalette::ToolTipBase, c.base);
    p.setColor(QPalette::ToolTipText, c.text);
    p.setColor(QPalette::PlaceholderText, mixed(c.text, c.base));
    p.setColor(QPalette::BrightText, c.highlighted_text);
    p.setColor(QPalette::Link, c.highlight);
    p.setColor(QPalette::Light, c.button.lighter(135));
    p.setColor(QPalette::Midlight, c.button.lighter(115));
    p.setColor(QPalette::Mid, c.button.darker(125));
    p.setColor(QPalette::Dark, c.button.darker(160));
    p.setColor(QPalette::Shadow, c.button.darker(250));
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, mixed(p.color(QPalette::Active, role), c.window));
    return p;
}

QString style_sheet_of(const SkinColours& c)
{
    return QStringLiteral(
               "QPushButton { background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 %8, stop: 1 %2); "
               "color: %3; border: 1px solid %1; border-radius: 3px; }\n"
               "QPushButton:hover { border-color: %4; }\n"
               "QPushButton:pressed { background-color: %4; color: %5; }\n"
               "QToolTip { background-color: %6; color: %7; border: 1px solid %1; }\n")
        .arg(c.border.name(), c.button.name(), c.button_text.name(), c.highlight.name(),
             c.highlighted_text.name(), c.base.name(), c.text.name(), c.button.lighter(118).name());
}

}  // namespace

std::optional<SkinColours> parse_skin(std::string_view skin_data)
{
    if (skin_data.substr(0, skin_magic.size()) != skin_magic)
        return std::nullopt;
    SkinColours colours;
    std::bitset<skin_keys.size()> given;
    std::string_view rest = skin_data.substr(skin_magic.size());
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        std::string_view line = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (line.empty() || line.front() == '#')
            continue;
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos)
            return std::nullopt;
        const std::string_view key = line.substr(0, equals);
        for (std::size_t i = 0; i < skin_keys.size(); ++i) {
            if (skin_keys[i].key != key)
                continue;
            const std::optional<QColor> colour = parse_colour(line.substr(equals + 1));
            if (!colour)
                return std::nullopt;
            colours.*skin_keys[i].colour = *colour;
            given.set(i);
        }
    }
    if (!given.all())
        return std::nullopt;
    return colours;
}

void QtSkinLibrary::attach_res(std::string_view skin_data, std::string_view /*password*/, int /*first*/,
                               int /*second*/, int /*third*/)
{
    const std::optional<SkinColours> colours = parse_skin(skin_data);
    if (!colours)
        return;
    // The application's style (qt/editor_style.h) draws every part from the palette.
    QApplication::setPalette(palette_of(*colours));
    qApp->setStyleSheet(style_sheet_of(*colours));
}

}  // namespace mm::qt_front
