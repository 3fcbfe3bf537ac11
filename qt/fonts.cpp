/*
 * Builds the two 12 px fonts of the front end and installs the proportional one as the
 * application's default. Qt looks for the families in the order listed, so the first one installed
 * is used; the style hint guides its choice when none of them is found.
 */
#include "qt/fonts.h"

#include <QApplication>
#include <QStringList>

namespace mm::qt_front {

namespace {

// The layouts' geometries fit a 12 px font.
constexpr int ui_pixel_size = 12;

}  // namespace

QFont ui_font()
{
    QFont font;
    font.setFamilies({QStringLiteral("Noto Sans CJK SC"), QStringLiteral("Source Han Sans SC"),
                      QStringLiteral("WenQuanYi Micro Hei"), QStringLiteral("Microsoft YaHei")});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(ui_pixel_size);
    return font;
}

QFont monospace_font()
{
    QFont font;
    font.setFamilies({QStringLiteral("Noto Sans Mono CJK SC"), QStringLiteral("Sarasa Mono SC"),
                      QStringLiteral("WenQuanYi Zen Hei Mono")});
    font.setStyleHint(QFont::Monospace);
    font.setFixedPitch(true);
    font.setPixelSize(ui_pixel_size);
    return font;
}

void prepare_application(QApplication& app)
{
    app.setFont(ui_font());
}

}  // namespace mm::qt_front
