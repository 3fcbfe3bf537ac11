/*
 * Loads Qt's translation file and installs it on the application, or returns a bilingual hint
 * naming the path that was tried.
 */
#include "qt/qt_translation.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

namespace mm::qt_front {

QString install_qt_translation(QCoreApplication& app, const QString& folder)
{
    const QString from = folder.isEmpty() ? QLibraryInfo::path(QLibraryInfo::TranslationsPath) : folder;
    const QString name = QString::fromLatin1(qt_translation_name);
    // The application owns the translator, which must outlive this call because Qt keeps using it;
    // one that fails to load or install is deleted at once.
    auto* translator = new QTranslator(&app);
    if (translator->load(name, from) && QCoreApplication::installTranslator(translator))
        return {};
    delete translator;
    const QString file = QDir(from).filePath(name + QStringLiteral(".qm"));
    // The single arg() call replaces both occurrences of %1.
    return QStringLiteral("未找到 Qt 的中文翻译 %1，对话框的按钮和右键菜单将显示英文：请安装 qt6-translations-l10n（sudo apt-get install qt6-translations-l10n）后重新启动。 "
                          "Qt's Chinese translation %1 was not found, dialog buttons and context menus show in English: install qt6-translations-l10n (sudo apt-get install qt6-translations-l10n) and start again.")
        .arg(file);
}

}  // namespace mm::qt_front
