#include "ui/report/BookReportWindow.h"

#include <QClipboard>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/widgets/DesignScale.h"

namespace birth {

BookReportWindow::BookReportWindow(QWidget* mainWindow) : QDialog(mainWindow)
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

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_text);
    layout->addWidget(buttons);
}

void BookReportWindow::setReport(const QString& text)
{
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
