#pragma once

// Qt's own texts (the buttons of message and input boxes, the edit boxes' context menus) in
// Chinese, from the translation that comes with Qt.

#include <QString>

class QCoreApplication;

namespace mm::qt_front {

// The file, in Qt's translations folder: qtbase_zh_CN.qm.
inline constexpr const char* qt_translation_name = "qtbase_zh_CN";

// Installs Qt's Chinese translation from `folder` (empty: the translations folder of the Qt the
// program runs on). Returns an empty text when it is installed, or what to tell the user when the
// file is missing or unreadable; Qt's texts then stay English and the program goes on.
QString install_qt_translation(QCoreApplication& app, const QString& folder = {});

}  // namespace mm::qt_front
