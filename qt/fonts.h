#pragma once

// Fonts sized for layouts drawn for a 9 pt Windows UI font, with Chinese glyphs.

#include <QFont>

class QApplication;

namespace mm::qt_front {

QFont ui_font();
// For preview boxes: fixed pitch, Chinese glyphs twice the Latin width.
QFont monospace_font();

// The application-wide font (tooltips and dialogs use it).
void prepare_application(QApplication& app);

}  // namespace mm::qt_front
