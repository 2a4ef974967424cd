#pragma once
// The About box: a description of the transcription, the credits, the version
// and the program's icon. The caller creates one for each opening, shows it
// modally and destroys it afterwards.

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace birth {

class TForm2 : public QDialog {
    Q_OBJECT

  public:
    // Places itself below the top of `mainWindow`, centred across the screen.
    explicit TForm2(QWidget* mainWindow);

  private:
    void createMemo();
    void createLabels();
    void createImage();
    void createCloseButton();
    void FormCreate(const QWidget& mainWindow);

    QPlainTextEdit* Memo1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Image1 = nullptr;
    QPushButton* BitBtn1 = nullptr;
};

} // namespace birth
