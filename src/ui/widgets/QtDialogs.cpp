#include "ui/widgets/QtDialogs.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFontMetrics>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QUrl>

#include "shared/files/FileNames.h"

namespace birth {

namespace {

// Room for the title bar's icon and buttons beside the title, in pixels.
constexpr int kTitleBarAllowance = 120;

QMessageBox::StandardButton messageBox(QWidget* parent, QMessageBox::Icon icon, const QString& caption,
                                       const QString& text, QMessageBox::StandardButtons buttons,
                                       const QString& informativeText = QString())
{
    QMessageBox box(icon, caption, text, buttons, parent);
    box.setTextFormat(Qt::PlainText);
    // Shown as rich text when it looks like markup; a path never should be.
    if (!informativeText.isEmpty())
        box.setInformativeText(
            informativeText.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>")));
    // Where there is a No, it is the answer that changes nothing.
    box.setDefaultButton(buttons & QMessageBox::No ? QMessageBox::No : QMessageBox::Ok);
    if (buttons & QMessageBox::Cancel)
        box.setEscapeButton(QMessageBox::Cancel);
    if (buttons & QMessageBox::No)
        box.setEscapeButton(QMessageBox::No);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

} // namespace

QString withoutMnemonics(const QString& text)
{
    QString shown;
    shown.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&') && i + 1 < text.size())
            ++i; // "&&" shows one "&"; "&x" shows "x" underlined, here plain
        shown.append(text[i]);
    }
    return shown;
}

void QtDialogs::showError(QWidget* parent, const QString& text, const QString& informativeText)
{
    messageBox(parent, QMessageBox::Critical, QCoreApplication::translate("QtDialogs", "Error"), text,
               QMessageBox::Ok, informativeText);
}

bool QtDialogs::confirmError(QWidget* parent, const QString& text)
{
    return messageBox(parent, QMessageBox::Critical, QCoreApplication::translate("QtDialogs", "Error"),
                      withoutMnemonics(text), QMessageBox::Ok | QMessageBox::Cancel) == QMessageBox::Ok;
}

bool QtDialogs::askToGoOn(QWidget* parent, const QString& text, const QString& question)
{
    return messageBox(parent, QMessageBox::Warning, QCoreApplication::translate("QtDialogs", "Warning"), text,
                      QMessageBox::Yes | QMessageBox::No, question) == QMessageBox::Yes;
}

void QtDialogs::showInformation(QWidget* parent, const QString& text)
{
    messageBox(parent, QMessageBox::Information, QCoreApplication::translate("QtDialogs", "Information"),
               text, QMessageBox::Ok);
}

std::optional<QString> QtDialogs::inputText(QWidget* parent, const QString& caption, const QString& prompt,
                                            const QString& value)
{
    QInputDialog dialog(parent);
    dialog.setWindowTitle(caption);
    // The label is the line edit's buddy, so it shows "&&" as one "&".
    dialog.setLabelText(prompt);
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setTextValue(value);
    if (auto* edit = dialog.findChild<QLineEdit*>()) {
        // The dialog sizes itself to its contents: a line edit as wide as the title
        // beside the title bar's icon and buttons keeps the whole title readable.
        QFont titleFont = dialog.font();
        titleFont.setBold(true);
        edit->setMinimumWidth(QFontMetrics(titleFont).horizontalAdvance(caption) + kTitleBarAllowance);
        edit->setMaxLength(255);
        edit->selectAll();
    }
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.textValue();
}

bool QtDialogs::choosePrinter(QWidget* parent, QPrinter& printer)
{
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

std::optional<QString> QtDialogs::chooseFolder(QWidget* parent, const QString& caption,
                                               const QString& startFolder)
{
    // As a URL the answer keeps the bytes of a name that is no UTF-8, which a path in
    // text would lose; the same goes for the folder it starts in.
    const QUrl start =
        QUrl::fromEncoded(QByteArrayLiteral("file://") +
                          QByteArray::fromStdString(toFileName(startFolder)).toPercentEncoding("/"));
    const QUrl folder = QFileDialog::getExistingDirectoryUrl(parent, caption, start);
    if (!folder.isLocalFile())
        return std::nullopt;
    return fromFileName(
        QByteArray::fromPercentEncoding(folder.path(QUrl::FullyEncoded).toLatin1()).toStdString());
}

std::optional<QString> QtDialogs::chooseSaveFile(QWidget* parent, const QString& caption,
                                                 const QString& startPath, const QString& filters)
{
    const QString file = QFileDialog::getSaveFileName(parent, caption, startPath, filters);
    if (file.isEmpty())
        return std::nullopt;
    return file;
}

void QtDialogs::runModal(QDialog& dialog)
{
    dialog.exec();
}

} // namespace birth
