#pragma once
// The About box: a description of the transcription, the credits, the version
// and the program's icon. The caller creates one for each opening, shows it
// modally and destroys it afterwards.

#include <QDialog>

class QPlainTextEdit;
class QPushButton;

namespace birth {

class AboutDialog : public QDialog {
    Q_OBJECT

  public:
    // Places itself below the top of `mainWindow`, centred across the screen.
    explicit AboutDialog(QWidget* mainWindow);

  private:
    void createDescription();
    void createCredits();
    void createIcon();
    void createCloseButton();
    void placeBelowTopOf(const QWidget& mainWindow);

    QPlainTextEdit* m_description = nullptr;
    QPushButton* m_closeButton = nullptr;
};

} // namespace birth
