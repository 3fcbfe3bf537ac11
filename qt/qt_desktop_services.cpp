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

}  // namespace

QtDesktopServices::QtDesktopServices(std::filesystem::path program_directory)
    : m_program_directory(std::move(program_directory))
{
}

void QtDesktopServices::show_message(std::string_view text)
{
    QMessageBox box(QMessageBox::NoIcon, to_qstring(ui::message_caption), dialog_text(text), QMessageBox::Ok,
                    dialog_parent());
    box.setTextFormat(Qt::PlainText);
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
    QDesktopServices::openUrl(QUrl::fromUserInput(to_qstring(url)));
}

void QtDesktopServices::open_folder(const std::filesystem::path& folder)
{
    QDesktopServices::openUrl(QUrl::fromLocalFile(QFile::decodeName(QByteArray::fromStdString(folder.string()))));
}

std::filesystem::path QtDesktopServices::program_directory() const
{
    if (!m_program_directory.empty())
        return m_program_directory;
    return std::filesystem::path(QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString());
}

}  // namespace mm::qt_front
