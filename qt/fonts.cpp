/*
 * Builds the interface font and the fixed-pitch font, both at one pixel size and with Chinese
 * families listed first, and gives the application its font, style and tips. The check for a
 * Chinese font walks the same family list that the interface font is built from, so a family added
 * there counts for both.
 */
#include "qt/fonts.h"

#include "qt/editor_style.h"
#include "qt/tip_window.h"

#include <QApplication>
#include <QFontDatabase>
#include <QStringList>

namespace mm::qt_front {

namespace {

// The layouts' geometries fit a 12 px font.
constexpr int ui_pixel_size = 12;

QStringList ui_families()
{
    return {QStringLiteral("Noto Sans CJK SC"), QStringLiteral("Source Han Sans SC"), QStringLiteral("WenQuanYi Micro Hei"),
            QStringLiteral("Microsoft YaHei")};
}

}  // namespace

QFont ui_font()
{
    QFont font;
    font.setFamilies(ui_families());
    font.setStyleHint(QFont::SansSerif);
    // Set in pixels, so the size does not follow the screen's DPI as a point size would.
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
    use_editor_style(app);
    install_tip_presenter(app);
}

bool chinese_font_installed()
{
    const QStringList installed = QFontDatabase::families();
    for (const QString& family : ui_families()) {
        // One family is enough: Qt passes over the families of a font's list that are not
        // installed.
        if (installed.contains(family, Qt::CaseInsensitive))
            return true;
    }
    // Any font that writes Simplified Chinese will do.
    return !QFontDatabase::families(QFontDatabase::SimplifiedChinese).isEmpty();
}

QString missing_font_message()
{
    return QStringLiteral("未找到中文字体，界面文字可能显示为方框：请安装 fonts-noto-cjk（sudo apt-get install fonts-noto-cjk）后重新启动。 "
                          "No Chinese font found, captions may show as boxes: install fonts-noto-cjk (sudo apt-get install fonts-noto-cjk) and start again.");
}

}  // namespace mm::qt_front
