#pragma once
// Answers the program's boxes and dialogs from a script and records what they said.

#include <QPrinter>
#include <QString>
#include <QStringList>
#include <deque>
#include <functional>

#include "ui/widgets/Dialogs.h"

namespace birth::testing {

class ScriptedDialogs final : public Dialogs {
  public:
    struct Shown {
        QString kind; // "error", "confirm", "question", "information", "input", "print", "folder", "save",
                      // "modal"
        QString text; // the message, or the input box's caption
        QString informativeText = {}; // under an error box's text; a file dialog's filters
    };

    // Answers, consumed in order; a box without a scripted answer takes OK/the default.
    // The error box with OK and Cancel (true: OK) and the question (true: Yes; else No).
    std::deque<bool> confirmAnswers;
    // The input box: a null QString() is Cancel.
    std::deque<QString> inputAnswers;
    // The print dialog: nullopt cancels; else the PDF file the job is written to.
    std::deque<std::optional<QString>> printAnswers;
    // Runs on the printer of a confirmed print dialog, after its PDF file is set:
    // settings the user could choose there (orientation), or a look at the job's printer.
    std::function<void(QPrinter&)> onPrinter;
    // The folder dialog: nullopt cancels.
    std::deque<std::optional<QString>> folderAnswers;
    // The dialog naming a file to write: nullopt cancels.
    std::deque<std::optional<QString>> saveFileAnswers;
    // Runs while a modal dialog of ours is "open".
    std::function<void(QDialog&)> onModal;

    std::vector<Shown> shown;
    QStringList texts(const QString& kind) const;

    using Dialogs::showError;
    void showError(QWidget* parent, const QString& text, const QString& informativeText) override;
    bool confirmError(QWidget* parent, const QString& text) override;
    bool askToGoOn(QWidget* parent, const QString& text, const QString& question) override;
    void showInformation(QWidget* parent, const QString& text) override;
    std::optional<QString> inputText(QWidget* parent, const QString& caption, const QString& prompt,
                                     const QString& value) override;
    bool choosePrinter(QWidget* parent, QPrinter& printer) override;
    std::optional<QString> chooseFolder(QWidget* parent, const QString& caption,
                                        const QString& startFolder) override;
    std::optional<QString> chooseSaveFile(QWidget* parent, const QString& caption, const QString& startPath,
                                          const QString& filters) override;
    void runModal(QDialog& dialog) override;

  private:
    bool nextConfirmAnswer();
};

} // namespace birth::testing
