#pragma once
// The Book Report window: what the books of the open folder held and which of their
// lines to look at again, then the register's lines to check, as text to read, select
// and copy. It stays open beside the main window, and shows the books of each folder
// opened while it is open. The lines to check are counted off the window's thread
// (OverviewTask) while the report shows, once for each folder.

#include <QDialog>
#include <QLocale>
#include <memory>

#include "core/overview/LinesToCheck.h"

class QPlainTextEdit;
class QPushButton;

namespace birth {

class OverviewTask;
class Records;
struct OverviewResult;

class BookReportWindow : public QDialog {
    Q_OBJECT

  public:
    explicit BookReportWindow(QWidget* mainWindow);

    void setReport(const QString& text);
    // The records whose lines to check end the report, with what the checks take; they
    // must stay until forgetRecords.
    void checkLines(const Records& records, CheckSettings settings);
    // Before the records go: a count under way is waited for.
    void forgetRecords();
    QString report() const;

  signals:
    // The lines to check of the folder open are shown.
    void linesChecked();

  protected:
    void showEvent(QShowEvent* event) override;

  private slots:
    void copyReport();

  private:
    void countIfWanted();
    void showChecks(std::shared_ptr<const OverviewResult> result);
    void showText();

    QPlainTextEdit* m_text = nullptr;
    QPushButton* m_copyButton = nullptr;
    QPushButton* m_closeButton = nullptr;
    OverviewTask* m_task = nullptr;
    const QLocale m_locale;
    QString m_bookText;
    const Records* m_records = nullptr;
    CheckSettings m_settings;
    std::shared_ptr<const OverviewResult> m_result;
    bool m_countFailed = false; // memory ran out, or a thread would not start
};

} // namespace birth
