/*
 * Runs a Qt dialog modally inside each call, so a method returns only once the user has answered,
 * and the class keeps no state between calls.
 */
#pragma once
// The program's modal boxes and dialogs, shown with Qt's own.

#include "ui/widgets/Dialogs.h"

namespace birth {

class QtDialogs final : public Dialogs {
  public:
    using Dialogs::showError;
    // Declaring this overload hides the base class's others, which the using line above brings
    // back.
    void showError(QWidget* parent, const QString& text, const QString& informativeText) override;
    bool confirmError(QWidget* parent, const QString& text) override;
    bool askToGoOn(QWidget* parent, const QString& text, const QString& question) override;
    void showInformation(QWidget* parent, const QString& text) override;
    // Accepting an empty line gives an empty string, which callers must tell apart from nullopt
    // for a cancelled dialog.
    std::optional<QString> inputText(QWidget* parent, const QString& caption, const QString& prompt,
                                     const QString& value) override;
    bool choosePrinter(QWidget* parent, QPrinter& printer) override;
    std::optional<QString> chooseFolder(QWidget* parent, const QString& caption,
                                        const QString& startFolder) override;
    std::optional<QString> chooseSaveFile(QWidget* parent, const QString& caption, const QString& startPath,
                                          const QString& filters) override;
    void runModal(QDialog& dialog) override;
};

} // namespace birth
