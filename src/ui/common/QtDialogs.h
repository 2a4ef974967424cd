#pragma once
// The program's modal boxes and dialogs, shown with Qt's own.

#include "ui/common/Dialogs.h"

namespace birth {

class QtDialogs final : public Dialogs {
  public:
    void showError(QWidget* parent, const QString& text) override;
    bool confirmError(QWidget* parent, const QString& text) override;
    void showInformation(QWidget* parent, const QString& text) override;
    std::optional<QString> inputText(QWidget* parent, const QString& caption, const QString& prompt,
                                     const QString& value) override;
    bool choosePrinter(QWidget* parent, QPrinter& printer) override;
    void runModal(QDialog& dialog) override;
};

} // namespace birth
