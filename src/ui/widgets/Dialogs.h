#pragma once
// The one seam for modal boxes and dialogs. The program uses QtDialogs; tests
// answer through a scripted implementation so that nothing ever blocks.
// The boxes of the jump-count dialog (confirmError, inputText) show their texts the
// way labels do, "&&" as one "&"; the other boxes show their texts as they are, so
// an "&" the user typed into a search box stays visible in its message.

#include <QString>
#include <optional>

class QDialog;
class QPrinter;
class QWidget;

namespace birth {

class Dialogs {
  public:
    virtual ~Dialogs() = default;

    // Caption "Error", error icon, OK.
    void showError(QWidget* parent, const QString& text) { showError(parent, text, QString()); }
    // The same with `informativeText` under the text, such as where a file was looked for and why it failed.
    virtual void showError(QWidget* parent, const QString& text, const QString& informativeText) = 0;
    // Caption "Error", error icon, OK and Cancel; true for OK.
    virtual bool confirmError(QWidget* parent, const QString& text) = 0;
    // Caption "Warning", warning icon, `text` with `question` under it, Yes and No; true for Yes.
    virtual bool askToGoOn(QWidget* parent, const QString& text, const QString& question) = 0;
    // Caption "Information", information icon, OK.
    virtual void showInformation(QWidget* parent, const QString& text) = 0;
    // A one-line input box holding `value`, fully selected; nullopt unless left by OK.
    virtual std::optional<QString> inputText(QWidget* parent, const QString& caption, const QString& prompt,
                                             const QString& value) = 0;
    // The print dialog for `printer`; true when the user confirms.
    virtual bool choosePrinter(QWidget* parent, QPrinter& printer) = 0;
    // A folder dialog opening at `startFolder`; nullopt when cancelled.
    virtual std::optional<QString> chooseFolder(QWidget* parent, const QString& caption,
                                                const QString& startFolder) = 0;
    // A dialog naming a file to write, opening at `startPath`, offering `filters`
    // ("GEDCOM (*.ged);;CSV (*.csv)"); nullopt when cancelled.
    virtual std::optional<QString> chooseSaveFile(QWidget* parent, const QString& caption,
                                                  const QString& startPath, const QString& filters) = 0;
    // Shows a dialog of our own modally and returns when it is closed.
    virtual void runModal(QDialog& dialog) = 0;
};

// "&&" -> "&", and a lone "&" (a mnemonic marker) dropped: the text as shown.
QString withoutMnemonics(const QString& text);

} // namespace birth
