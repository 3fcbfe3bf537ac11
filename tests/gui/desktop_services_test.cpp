/*
 * Drives the Qt desktop services through real modal dialogs, the clipboard and Qt's URL handling.
 * A call that shows a dialog blocks until it is closed, so each test first arms when_dialog_shown,
 * whose timer fires inside the dialog's own event loop, reads the widgets and presses a button.
 * What was read is copied into locals of the test and compared once the call has returned. Opening
 * addresses is observed either through handlers registered with QDesktopServices or through a
 * function handed to the constructor.
 */
#include "qt/qt_desktop_services.h"

#include "support/window_fixture.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QFile>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <gtest/gtest.h>

#include <functional>

namespace mm::qt_front {
namespace {

// Runs `act` on the modal dialog once it is shown; `act` must close it.
void when_dialog_shown(std::function<void(QWidget&)> act)
{
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, act = std::move(act)] {
        QWidget* dialog = QApplication::activeModalWidget();
        // Other ticks may come before the dialog is up; the timer simply keeps polling until one
        // is visible.
        if (!dialog || !dialog->isVisible())
            return;
        // Stopped before `act` runs, because simulated typing can process events and another tick
        // would run `act` again on the same dialog. The deletion is deferred since the timer is
        // still emitting the signal that called this lambda.
        timer->stop();
        timer->deleteLater();
        // Turns null if the dialog is destroyed while `act` runs, so the check afterwards does not
        // touch a dead widget.
        const QPointer<QWidget> guard = dialog;
        act(*dialog);
        // A failed expectation must not leave the test waiting on the dialog.
        if (guard && guard->isVisible())
            if (auto* d = qobject_cast<QDialog*>(guard.data()))
                d->reject();
    });
    timer->start();
}

// Receives the addresses QDesktopServices would open.
class UrlRecorder final : public QObject {
    Q_OBJECT

public:
    QList<QUrl> urls;

public slots:
    void open(const QUrl& url) { urls.append(url); }
};

TEST(QtDesktopServices, MessageBoxHasTheCaptionTextAndOnlyOk)
{
    QtDesktopServices desktop;
    QString title;
    QString text;
    // Starts as something other than the expected NoIcon, so the expectation fails if the box was
    // never read.
    QMessageBox::Icon icon = QMessageBox::Warning;
    QList<QAbstractButton*> buttons;
    QString ok_text;
    bool modal = false;
    when_dialog_shown([&](QWidget& dialog) {
        auto* box = qobject_cast<QMessageBox*>(&dialog);
        // A failed ASSERT leaves just this lambda, not the test; the helper then rejects the
        // dialog so that show_message can return.
        ASSERT_NE(box, nullptr);
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        buttons = box->buttons();
        modal = box->isModal();
        ok_text = box->button(QMessageBox::Ok)->text();
        box->button(QMessageBox::Ok)->click();
    });
    desktop.show_message("生成完毕\r\n文件: Mobs/a.yml");
    EXPECT_EQ(title, QString::fromUtf8("信息："));
    EXPECT_EQ(text, QString::fromUtf8("生成完毕\n文件: Mobs/a.yml"));
    EXPECT_EQ(icon, QMessageBox::NoIcon);
    EXPECT_EQ(buttons.size(), 1);
    // Qt's own texts are in Chinese too.
    EXPECT_EQ(ok_text, QString::fromUtf8("确定"));
    EXPECT_TRUE(modal);
}

struct InputCase {
    const char* name;
    const char* typed;  // nullptr: keep the initial text
    bool ok;
    // Cancel gives nullopt, while OK on an emptied line gives an empty string; the two must stay
    // distinct.
    std::optional<std::string> reply;
    const char* pasted = nullptr;  // pasted after typing
};

class InputBox : public ::testing::TestWithParam<InputCase> { };

TEST_P(InputBox, AnswersWithTheTextOrNothing)
{
    const InputCase& c = GetParam();
    QtDesktopServices desktop;
    QString title;
    QString prompt;
    QString initial;
    QString ok_text;
    QString cancel_text;
    when_dialog_shown([&](QWidget& dialog) {
        auto* input = qobject_cast<QInputDialog*>(&dialog);
        ASSERT_NE(input, nullptr);
        title = input->windowTitle();
        prompt = input->labelText();
        auto* line = input->findChild<QLineEdit*>();
        initial = line->text();
        // An empty `typed` still clears the line, unlike nullptr, which leaves the initial text
        // for OK to return.
        if (c.typed) {
            line->clear();
            QTest::keyClicks(line, QString::fromUtf8(c.typed));
        }
        if (c.pasted) {
            QGuiApplication::clipboard()->setText(QString::fromUtf8(c.pasted));
            line->paste();
        }
        auto* buttons = input->findChild<QDialogButtonBox*>();
        ok_text = buttons->button(QDialogButtonBox::Ok)->text();
        cancel_text = buttons->button(QDialogButtonBox::Cancel)->text();
        buttons->button(c.ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)->click();
    });
    const std::optional<std::string> reply = desktop.ask_text("请输入实体名：\r\n(英文)", "骷髅");
    EXPECT_EQ(title, QString::fromUtf8("请输入："));
    EXPECT_EQ(prompt, QString::fromUtf8("请输入实体名：\n(英文)"));
    EXPECT_EQ(initial, QString::fromUtf8("骷髅"));
    EXPECT_EQ(ok_text, QString::fromUtf8("确定"));
    EXPECT_EQ(cancel_text, QString::fromUtf8("取消"));
    EXPECT_EQ(reply, c.reply);
}

// In the last case "sp1" is typed and " \r\n/mm mobs killall\r\n" pasted after it. The space and
// line break between them come out as one space and the final break is gone, giving "sp1 /mm mobs
// killall".
INSTANTIATE_TEST_SUITE_P(Cases, InputBox,
                         ::testing::Values(
                             InputCase {"OkWithTypedText", "SkeletonKing", true, "SkeletonKing"},
                             InputCase {"OkWithInitialText", nullptr, true, "骷髅"},
                             InputCase {"OkWithNothing", "", true, ""},
                             InputCase {"Cancel", "abc", false, std::nullopt},
                             InputCase {"PastedLinesGiveOneLine", "sp1", true, "sp1 /mm mobs killall", " \r\n/mm mobs killall\r\n"}),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

TEST(QtDesktopServices, ClipboardGetsTheText)
{
    QtDesktopServices desktop;
    EXPECT_TRUE(desktop.set_clipboard_text("mm summon 骷髅王"));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromUtf8("mm summon 骷髅王"));
}

TEST(QtDesktopServices, AddressesAndFoldersGoToTheDesktop)
{
    UrlRecorder recorder;
    // Handlers are registered for the whole process, by scheme and slot name, so "open" must match
    // the recorder's slot.
    QDesktopServices::setUrlHandler("https", &recorder, "open");
    QDesktopServices::setUrlHandler("file", &recorder, "open");
    QtDesktopServices desktop;
    desktop.open_url("https://example.org/wiki/Mobs");
    desktop.open_folder("/srv/mc/我的服务器/Mobs");
    // Removed before the ASSERT below, which may leave the test early: the recorder is a local and
    // must not stay registered after it is gone.
    QDesktopServices::unsetUrlHandler("https");
    QDesktopServices::unsetUrlHandler("file");
    ASSERT_EQ(recorder.urls.size(), 2);
    EXPECT_EQ(recorder.urls[0], QUrl("https://example.org/wiki/Mobs"));
    EXPECT_EQ(recorder.urls[1], QUrl::fromLocalFile(QString::fromUtf8("/srv/mc/我的服务器/Mobs")));
}

// No browser or file manager could be started: the user is told what could not be opened, in a
// message box whose text can be copied.
TEST(QtDesktopServices, WhatCannotBeOpenedIsTold)
{
    struct Case {
        const char* name;
        std::function<void(QtDesktopServices&)> open;
        QUrl asked;
        const char* message;
    };
    const Case cases[] = {
        {"WebPage", [](QtDesktopServices& d) { d.open_url("https://example.org/wiki/Mobs"); }, QUrl("https://example.org/wiki/Mobs"),
         "无法打开网页：没有找到可以打开它的浏览器。请把下面的地址复制到浏览器中打开：\nhttps://example.org/wiki/Mobs"},
        {"Folder", [](QtDesktopServices& d) { d.open_folder("/srv/mc/我的服务器/Mobs"); }, QUrl::fromLocalFile(QString::fromUtf8("/srv/mc/我的服务器/Mobs")),
         "无法打开文件夹：没有找到可以打开它的文件管理器。文件夹在：\n/srv/mc/我的服务器/Mobs"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QList<QUrl> asked;
        // The second argument takes the place of the real opener; returning false reports that
        // nothing could open the address.
        QtDesktopServices desktop({}, [&asked](const QUrl& url) {
            asked.append(url);
            return false;
        });
        QString text;
        Qt::TextInteractionFlags selectable;
        // Armed anew for each case, since the helper acts on one dialog and then deletes its
        // timer.
        when_dialog_shown([&](QWidget& dialog) {
            auto* box = qobject_cast<QMessageBox*>(&dialog);
            ASSERT_NE(box, nullptr);
            text = box->text();
            selectable = box->textInteractionFlags();
            box->button(QMessageBox::Ok)->click();
        });
        c.open(desktop);
        // The address was tried exactly once; a folder is asked for as a file URL, though the
        // message shows its plain path.
        EXPECT_EQ(asked, QList<QUrl> {c.asked});
        EXPECT_EQ(text, QString::fromUtf8(c.message));
        EXPECT_TRUE(selectable.testFlag(Qt::TextSelectableByMouse));
    }
}

TEST(QtDesktopServices, ProgramDirectoryIsTheProgramsFolderUnlessGiven)
{
    test::TempDir dir;
    // A directory passed to the constructor comes back as given; without one, the folder of the
    // running executable is used, here that of the test program.
    EXPECT_EQ(QtDesktopServices(dir.path()).program_directory(), dir.path());
    const std::filesystem::path own = QtDesktopServices().program_directory();
    EXPECT_EQ(QString::fromStdString(own.string()), QCoreApplication::applicationDirPath());
    EXPECT_TRUE(std::filesystem::is_directory(own));
}

}  // namespace
}  // namespace mm::qt_front

#include "desktop_services_test.moc"
