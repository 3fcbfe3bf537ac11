// Qt's own texts show in Chinese: the edit boxes' context menus (the dialogs' buttons are checked
// with the desktop services), and a missing translation is told and changes nothing.

#include "view_fixture.h"

#include "qt/qt_translation.h"
#include "support/window_fixture.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <memory>

namespace mm::test {
namespace {

QStringList menu_texts(QMenu& menu)
{
    QStringList texts;
    for (const QAction* action : menu.actions()) {
        if (!action->isSeparator())
            texts.append(action->text().section(QLatin1Char('\t'), 0, 0));
    }
    return texts;
}

class QtTexts : public SampleWindow { };

TEST_F(QtTexts, EditBoxMenusAreChinese)
{
    show_view();
    const std::unique_ptr<QMenu> line_menu(widget<QLineEdit>("单行编辑框").createStandardContextMenu());
    const std::unique_ptr<QMenu> text_menu(widget<QPlainTextEdit>("多行编辑框").createStandardContextMenu());
    for (QMenu* menu : {line_menu.get(), text_menu.get()}) {
        const QStringList texts = menu_texts(*menu);
        SCOPED_TRACE(texts.join(QLatin1Char(' ')).toStdString());
        for (const char* chinese : {"撤消(&U)", "重做(&R)", "剪切(&T)", "复制(&C)", "粘贴(&P)", "删除", "全选"})
            EXPECT_TRUE(texts.contains(QString::fromUtf8(chinese))) << chinese;
    }
}

TEST(QtTranslation, MissingFileIsToldAndTheTextsStay)
{
    TempDir empty;
    const QString folder = QString::fromStdString(empty.path().string());
    const QString problem = qt_front::install_qt_translation(*QCoreApplication::instance(), folder);
    EXPECT_TRUE(problem.contains(folder + QStringLiteral("/qtbase_zh_CN.qm"))) << problem.toStdString();
    EXPECT_TRUE(problem.contains(QStringLiteral("qt6-translations-l10n"))) << problem.toStdString();
    // The translation installed at start is still in force.
    const QDialogButtonBox buttons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    EXPECT_EQ(buttons.button(QDialogButtonBox::Cancel)->text(), QString::fromUtf8("取消"));
}

}  // namespace
}  // namespace mm::test
