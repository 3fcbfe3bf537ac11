#pragma once

// Text crossing the boundary between the model (UTF-8, CR LF line ends) and Qt widgets (QString,
// LF line ends).

#include <QList>
#include <QString>
#include <QUrl>

#include <string>
#include <string_view>

namespace mm::qt_front {

QString to_qstring(std::string_view text);
std::string to_std_string(const QString& text);

// Multi-line edit box content: CR LF in the model, LF in the widget.
QString to_widget_lines(std::string_view model_text);
std::string to_model_lines(const QString& widget_text);

// A hover tip (a small HTML subset with CR LF line breaks) as Qt rich text. Only the subset's
// tags (font, b, i, u, br) and character references are markup; any other < or & shows as typed.
QString tip_rich_text(std::string_view tip);

// The text a drop target receives for dropped URLs: one local file gives its native path, several
// give each path followed by CR LF. URLs that are not local files are left out; none left gives
// empty text.
std::string dropped_files_text(const QList<QUrl>& urls);

}  // namespace mm::qt_front
