#include "ScriptedDialogs.h"

#include <QDialog>

namespace birth::testing {

QStringList ScriptedDialogs::texts(const QString& kind) const
{
    QStringList result;
    for (const Shown& entry : shown)
        if (entry.kind == kind)
            result.append(entry.text);
    return result;
}

void ScriptedDialogs::showError(QWidget*, const QString& text, const QString& informativeText)
{
    shown.push_back({QStringLiteral("error"), text, informativeText});
}

bool ScriptedDialogs::nextConfirmAnswer()
{
    if (confirmAnswers.empty())
        return false;
    const bool answer = confirmAnswers.front();
    confirmAnswers.pop_front();
    return answer;
}

bool ScriptedDialogs::confirmError(QWidget*, const QString& text)
{
    shown.push_back({QStringLiteral("confirm"), text});
    return nextConfirmAnswer();
}

bool ScriptedDialogs::askToGoOn(QWidget*, const QString& text, const QString& question)
{
    shown.push_back({QStringLiteral("question"), text, question});
    return nextConfirmAnswer();
}

void ScriptedDialogs::showInformation(QWidget*, const QString& text)
{
    shown.push_back({QStringLiteral("information"), text});
}

std::optional<QString> ScriptedDialogs::inputText(QWidget*, const QString& caption, const QString& prompt,
                                                  const QString& value)
{
    shown.push_back(
        {QStringLiteral("input"), caption + QStringLiteral(" | ") + prompt + QStringLiteral(" | ") + value});
    if (inputAnswers.empty())
        return std::nullopt;
    const QString answer = inputAnswers.front();
    inputAnswers.pop_front();
    if (answer.isNull())
        return std::nullopt;
    return answer;
}

bool ScriptedDialogs::choosePrinter(QWidget*, QPrinter& printer)
{
    shown.push_back({QStringLiteral("print"), printer.docName()});
    if (printAnswers.empty() || !printAnswers.front()) {
        if (!printAnswers.empty())
            printAnswers.pop_front();
        return false;
    }
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(*printAnswers.front());
    printAnswers.pop_front();
    if (onPrinter)
        onPrinter(printer);
    return true;
}

std::optional<QString> ScriptedDialogs::chooseFolder(QWidget*, const QString& caption,
                                                     const QString& startFolder)
{
    shown.push_back({QStringLiteral("folder"), caption + QStringLiteral(" | ") + startFolder, QString()});
    if (folderAnswers.empty())
        return std::nullopt;
    const std::optional<QString> answer = folderAnswers.front();
    folderAnswers.pop_front();
    return answer;
}

std::optional<QString> ScriptedDialogs::chooseSaveFile(QWidget*, const QString& caption,
                                                       const QString& startPath, const QString& filters)
{
    shown.push_back({QStringLiteral("save"), caption + QStringLiteral(" | ") + startPath, filters});
    if (saveFileAnswers.empty())
        return std::nullopt;
    const std::optional<QString> answer = saveFileAnswers.front();
    saveFileAnswers.pop_front();
    return answer;
}

void ScriptedDialogs::runModal(QDialog& dialog)
{
    shown.push_back({QStringLiteral("modal"), dialog.windowTitle()});
    if (onModal)
        onModal(dialog);
}

} // namespace birth::testing
