/*
 * Turns a skin's colours into the look of the whole application. The colours are first read into
 * named fields, from which both a palette and a style sheet for push buttons and tool tips are
 * derived. Shades the skin does not supply, such as bevels, placeholder and disabled text, are
 * calculated from those it does. Nothing is stored here, so each call rebuilds both from scratch.
 */
#include "qt/qt_skin_library.h"

#include <QApplication>
#include <QPalette>
#include <QString>
#include <QStyle>
#include <QStyleFactory>

namespace mm::qt_front {

namespace {

using ui::SkinRole;

QColor colour_of(const ui::SkinColours& colours, SkinRole role)
{
    // This overload of fromRgb ignores the alpha bits, so a value whose top byte is zero still
    // gives an opaque colour.
    return QColor::fromRgb(static_cast<QRgb>(colours[role]));
}

// The roles by name, as the palette and the style sheet use them.
struct Colours {
    explicit Colours(const ui::SkinColours& c)
        : window(colour_of(c, SkinRole::window))
        , window_text(colour_of(c, SkinRole::window_text))
        , base(colour_of(c, SkinRole::base))
        , alternate_base(colour_of(c, SkinRole::alternate_base))
        , text(colour_of(c, SkinRole::text))
        , button(colour_of(c, SkinRole::button))
        , button_text(colour_of(c, SkinRole::button_text))
        , highlight(colour_of(c, SkinRole::highlight))
        , highlighted_text(colour_of(c, SkinRole::highlighted_text))
        , border(colour_of(c, SkinRole::border))
    {
    }

    QColor window;
    QColor window_text;
    QColor base;
    QColor alternate_base;
    QColor text;
    QColor button;
    QColor button_text;
    QColor highlight;
    QColor highlighted_text;
    QColor border;
};

// The point halfway between two colours, taken channel by channel with integer division: 255 and 0
// give 127. The result is opaque, as alpha is not passed on.
QColor mixed(const QColor& a, const QColor& b)
{
    return QColor((a.red() + b.red()) / 2, (a.green() + b.green()) / 2, (a.blue() + b.blue()) / 2);
}

QPalette palette_of(const Colours& c)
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
    // The bevel shades scale the button colour's HSV value: lighter(115) multiplies it by 1.15 and
    // darker(160) divides it by 1.6, so a value of 200 becomes 230 and 125. A black button has
    // value 0 and stays black in all of them.
    p.setColor(QPalette::Light, c.button.lighter(135));
    p.setColor(QPalette::Midlight, c.button.lighter(115));
    p.setColor(QPalette::Mid, c.button.darker(125));
    p.setColor(QPalette::Dark, c.button.darker(160));
    p.setColor(QPalette::Shadow, c.button.darker(250));
    // setColor without a group fills the active, inactive and disabled groups alike, so the
    // disabled texts must be overridden after the roles above are set. Each is faded halfway into
    // the window colour.
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, mixed(p.color(QPalette::Active, role), c.window));
    return p;
}

QString style_sheet_of(const Colours& c)
{
    // The arguments fill %1 to %8 by position, so a new colour goes at the end of the list or the
    // markers must be renumbered. %8 is the lighter top of the button's gradient, which runs down
    // to the plain button colour %2.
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

void QtSkinLibrary::apply_skin(const ui::SkinColours& skin)
{
    const Colours colours(skin);
    // The application's style (qt/editor_style.h) draws every part from the palette.
    QApplication::setPalette(palette_of(colours));
    // The rules hold literal colour names, not palette references, so the sheet has to be set
    // again with every skin.
    qApp->setStyleSheet(style_sheet_of(colours));
}

}  // namespace mm::qt_front
