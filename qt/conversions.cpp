#include "qt/conversions.h"

#include <QDir>
#include <QRegularExpression>

namespace mm::qt_front {

QString to_qstring(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string to_std_string(const QString& text)
{
    return text.toStdString();
}

QString to_widget_lines(std::string_view model_text)
{
    QString text = to_qstring(model_text);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text;
}

std::string to_model_lines(const QString& widget_text)
{
    QString text = widget_text;
    // A text document may hand out its own separators in place of LF.
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    text.replace(QChar::LineSeparator, QLatin1Char('\n'));
    std::string utf8 = to_std_string(text);
    std::string result;
    // The extra sixteenth leaves room for one added CR per 16 bytes: 1600 bytes reserve 1700.
    result.reserve(utf8.size() + utf8.size() / 16);
    for (char c : utf8) {
        // Expects bare LFs: a CR LF already present would come out as CR CR LF.
        if (c == '\n')
            result += '\r';
        result += c;
    }
    return result;
}

QString tip_rich_text(std::string_view tip)
{
    // The tags of the tips' small subset, and character references; anything else that looks like
    // markup (<&sq>, <trigger.uuid>, &6) is text the user must see as written.
    static const QRegularExpression subset_tag(QStringLiteral(R"(</?(font|b|i|u|br)(\s[^<>]*)?/?>)"),
                                               QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression reference(QStringLiteral(R"(&(#[0-9]+|#[xX][0-9A-Fa-f]+|[A-Za-z][A-Za-z0-9]*);)"));
    const QString text = to_qstring(tip);
    QString html;
    html.reserve(text.size() + 16);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char('<') && !subset_tag.match(text, i, QRegularExpression::NormalMatch, QRegularExpression::AnchorAtOffsetMatchOption).hasMatch())
            html += QStringLiteral("&lt;");
        else if (c == QLatin1Char('&') && !reference.match(text, i, QRegularExpression::NormalMatch, QRegularExpression::AnchorAtOffsetMatchOption).hasMatch())
            html += QStringLiteral("&amp;");
        else
            html += c;
    }
    html.replace(QStringLiteral("\r\n"), QStringLiteral("<br>"));
    html.replace(QLatin1Char('\n'), QStringLiteral("<br>"));
    // <qt> makes Qt take the tip as rich text whatever it starts with.
    return QStringLiteral("<qt>") + html + QStringLiteral("</qt>");
}

std::string dropped_files_text(const QList<QUrl>& urls)
{
    std::vector<std::string> paths;
    for (const QUrl& url : urls) {
        if (url.isLocalFile() && !url.toLocalFile().isEmpty())
            paths.push_back(to_std_string(QDir::toNativeSeparators(url.toLocalFile())));
    }
    if (paths.size() == 1)
        return paths.front();
    std::string text;
    for (const std::string& path : paths)
        text += path + "\r\n";
    return text;
}

}  // namespace mm::qt_front
