#include "ui/report/BookReportWindow.h"

#include <QClipboard>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/records/Records.h"
#include "shared/report/BookReportText.h"
#include "ui/overview/OverviewTask.h"
#include "ui/widgets/DesignScale.h"

namespace birth {

BookReportWindow::BookReportWindow(QWidget* mainWindow) : QDialog(mainWindow), m_task(new OverviewTask(this))
{
    setObjectName(QStringLiteral("bookReportWindow"));
    setWindowTitle(tr("Book Report"));
    setModal(false);
    resize(scaled(800), scaled(560));

    m_text = new QPlainTextEdit(this);
    m_text->setObjectName(QStringLiteral("bookReportText"));
    m_text->setReadOnly(true);
    m_text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Book lines read best in columns.
    m_text->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    m_text->setLineWrapMode(QPlainTextEdit::NoWrap);

    auto* buttons = new QDialogButtonBox(this);
    m_copyButton = buttons->addButton(tr("&Copy"), QDialogButtonBox::ActionRole);
    m_copyButton->setObjectName(QStringLiteral("copyReportButton"));
    m_closeButton = buttons->addButton(QDialogButtonBox::Close);
    m_closeButton->setObjectName(QStringLiteral("closeReportButton"));
    connect(m_copyButton, &QPushButton::clicked, this, &BookReportWindow::copyReport);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);

    connect(m_task, &OverviewTask::finished, this, &BookReportWindow::showChecks);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_text);
    layout->addWidget(buttons);
}

void BookReportWindow::setReport(const QString& text)
{
    m_bookText = text;
    showText();
}

void BookReportWindow::checkLines(const Records& records, CheckSettings settings)
{
    forgetRecords();
    m_records = &records;
    m_settings = std::move(settings);
    showText();
    countIfWanted();
}

void BookReportWindow::forgetRecords()
{
    m_task->drop();
    m_records = nullptr;
    m_result = nullptr;
    m_countFailed = false;
    showText();
}

void BookReportWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    countIfWanted();
}

// Counted while the report shows, once for each folder: a large register's lines are
// counted only for a user who reads them.
void BookReportWindow::countIfWanted()
{
    if (!isVisible() || !m_records || m_result || m_countFailed || m_task->running())
        return;
    m_task->start({m_records->order().begin(), m_records->order().end()}, m_settings);
}

void BookReportWindow::showChecks(std::shared_ptr<const OverviewResult> result)
{
    m_result = std::move(result);
    m_countFailed = m_result == nullptr;
    showText();
    if (m_result)
        emit linesChecked();
}

void BookReportWindow::showText()
{
    QString text = m_bookText;
    if (m_countFailed)
        text += QLatin1Char('\n') + tr("Lines to check: not counted, as memory ran out.") + QLatin1Char('\n');
    else if (m_records)
        text += QLatin1Char('\n') + bookReportChecksText(m_result ? &m_result->checks : nullptr, m_locale);
    m_text->setPlainText(text);
}

QString BookReportWindow::report() const
{
    return m_text->toPlainText();
}

void BookReportWindow::copyReport()
{
    QGuiApplication::clipboard()->setText(report());
}

} // namespace birth
