// Copying the shown record to the clipboard as 16 lines of text.

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>

#include "app/TForm1.h"

namespace birth {

QString TForm1::clipboardText() const
{
    const QString lineEnd = QStringLiteral("\r\n");
    QString text = windowTitle() + lineEnd + lineEnd;
    const std::pair<const QLabel*, const QLabel*> rows[] = {
        {Label23, lblBook},  {Label1, lblPage},   {Label2, lblLine},    {Label3, lblLName},
        {Label4, lblFName},  {Label11, lblDOB},   {Label5, lblSex},     {Label6, lblRace},
        {Label7, lblFather}, {Label8, lblMother}, {Label9, lblRes},     {Label12, lblPlace},
        {Label13, lblDate},  {Label14, lblNotes},
    };
    for (const auto& [caption, value] : rows)
        text += caption->text() + QStringLiteral("  ") + value->text() + lineEnd;
    return text;
}

void TForm1::mnuCopy2CBClick()
{
    QGuiApplication::clipboard()->setText(clipboardText());
}

} // namespace birth
