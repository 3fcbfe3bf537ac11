/*
 * Carries out desktop requests through Qt: modal boxes for messages and input, clipboard writes,
 * and opening addresses and folders. Both open calls go through the one stored opener, and when it
 * returns false they fall back to the message box with the address or path in it. Texts and paths
 * are converted between the program's strings and Qt's on the way in and out.
 */
#include "qt/qt_desktop_services.h"

#include "qt/conversions.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QFile>
#include <QGuiApplication>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QUrl>

namespace mm::qt_front {

namespace {

// Dialogs belong to the window the user works in.
QWidget* dialog_parent()
{
    return QApplication::activeWindow();
}

QString dialog_text(std::string_view text)
{
    return to_widget_lines(text);
}

// Followed by the address or the folder, so that the user can open it by hand.
constexpr std::string_view no_browser_message = "无法打开网页：没有找到可以打开它的浏览器。请把下面的地址复制到浏览器中打开：\r\n";
constexpr std::string_view no_file_manager_message = "无法打开文件夹：没有找到可以打开它的文件管理器。文件夹在：\r\n";

}  // namespace

// An opener passed in replaces the desktop's own, so the fallback messages can be reached without
// starting a browser. The test runs before the move, and an empty std::function counts as false.
QtDesktopServices::QtDesktopServices(std::filesystem::path program_directory, UrlOpener open)
    : m_program_directory(std::move(program_directory))
    , m_open(open ? std::move(open) : UrlOpener(&QDesktopServices::openUrl))
{
}

void QtDesktopServices::show_message(std::string_view text)
{
    QMessageBox box(QMessageBox::NoIcon, to_qstring(ui::message_caption), dialog_text(text), QMessageBox::Ok,
                    dialog_parent());
    box.setTextFormat(Qt::PlainText);
    // The text can be selected and copied: an address, a folder, a line of a file.
    box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

std::optional<std::string> QtDesktopServices::show_input_box(std::string_view prompt, std::string_view initial)
{
    QInputDialog dialog(dialog_parent());
    dialog.setWindowTitle(to_qstring(ui::input_caption));
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setTextEchoMode(QLineEdit::Normal);
    dialog.setLabelText(dialog_text(prompt));
    dialog.setTextValue(to_qstring(initial));
    dialog.setWindowModality(Qt::ApplicationModal);
    // The prompt is plain text, whatever it looks like.
    for (QLabel* label : dialog.findChildren<QLabel*>())
        label->setTextFormat(Qt::PlainText);
    // Cancelling gives nullopt, while accepting an empty field gives an empty string, so the
    // caller can tell the two apart.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return to_std_string(dialog.textValue());
}

bool QtDesktopServices::set_clipboard_text(std::string_view text)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard)
        return false;
    clipboard->setText(to_qstring(text));
    return true;
}

void QtDesktopServices::open_url(std::string_view url)
{
    if (!m_open(QUrl::fromUserInput(to_qstring(url))))
        show_message(std::string(no_browser_message) + std::string(url));
}

void QtDesktopServices::open_folder(const std::filesystem::path& folder)
{
    // decodeName reads the bytes in the encoding Qt uses for file names; program_directory() goes
    // the other way with encodeName.
    const QString path = QFile::decodeName(QByteArray::fromStdString(folder.string()));
    if (!m_open(QUrl::fromLocalFile(path)))
        show_message(std::string(no_file_manager_message) + to_std_string(path));
}

std::filesystem::path QtDesktopServices::program_directory() const
{
    if (!m_program_directory.empty())
        return m_program_directory;
    return std::filesystem::path(QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString());
}

}  // namespace mm::qt_front
