#pragma once
// The Book Report window: what the books of the open folder held and which of their
// lines to look at again, as text to read, select and copy. It stays open beside
// the main window, and shows the books of each folder opened while it is open.

#include <QDialog>

class QPlainTextEdit;
class QPushButton;

namespace birth {

class BookReportWindow : public QDialog {
    Q_OBJECT

  public:
    explicit BookReportWindow(QWidget* mainWindow);

    void setReport(const QString& text);
    QString report() const;

  private slots:
    void copyReport();

  private:
    QPlainTextEdit* m_text = nullptr;
    QPushButton* m_copyButton = nullptr;
    QPushButton* m_closeButton = nullptr;
};

} // namespace birth
