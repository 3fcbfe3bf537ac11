#pragma once

// Fonts sized for layouts drawn for a 9 pt Windows UI font, with Chinese glyphs.

#include <QFont>
#include <QString>

class QApplication;

namespace mm::qt_front {

QFont ui_font();
// For preview boxes: fixed pitch, Chinese glyphs twice the Latin width.
QFont monospace_font();

// The application-wide font (tips and dialogs use it), the editor's style and its hover tips.
void prepare_application(QApplication& app);

// False when none of the Chinese UI fonts is installed: captions would show as empty boxes.
bool chinese_font_installed();
// What to tell the user then, in Chinese and English on one line.
QString missing_font_message();

}  // namespace mm::qt_front
