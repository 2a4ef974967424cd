#include "app/CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "core/records/FolderBooks.h"
#include "ui/common/FileNames.h"
#include "ui/export/ExportFile.h"

namespace birth {

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("CommandLine", text);
}

StartRequest ending(int status, const QString& message)
{
    return {status, message, QString(), QString()};
}

StartRequest usageError(const QString& problem)
{
    return ending(kUsageErrorStatus, QStringLiteral("birth-records: ") + problem + QLatin1Char('\n'));
}

QString lastFolder(const QString& currentFolder, const QStringList& recentFolders)
{
    for (const QString& folder : recentFolders) {
        if (folderHoldsBooks(toFileName(folder)))
            return folder;
    }
    return currentFolder;
}

} // namespace

bool asksForExport(int argc, const char* const* argv)
{
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--export" || argument.starts_with("--export="))
            return true;
    }
    return false;
}

StartRequest readCommandLine(const QStringList& arguments, const QString& currentFolder,
                             const QStringList& recentFolders)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        tr("Browses the transcribed birth registers of Quorvel County: the books velmoras.vlm and "
           "velmora2.vlm of a folder."));
    const QCommandLineOption helpOption = parser.addHelpOption();
    const QCommandLineOption versionOption = parser.addVersionOption();
    const QCommandLineOption lastFolderOption(
        QStringLiteral("last-folder"),
        tr("Open the folder opened last, or the current folder the first time."));
    parser.addOption(lastFolderOption);
    const QCommandLineOption exportOption(
        QStringLiteral("export"),
        tr("Write every record of the folder, in name order, to <file> and end: GEDCOM for a .ged "
           "file, CSV for a .csv file. No window is shown."),
        QStringLiteral("file"));
    parser.addOption(exportOption);
    parser.addPositionalArgument(QStringLiteral("folder"),
                                 tr("The folder of the books; the current folder "
                                    "when none is given."),
                                 QStringLiteral("[folder]"));

    if (!parser.parse(arguments))
        return usageError(parser.errorText());
    if (parser.isSet(helpOption))
        return ending(0, parser.helpText());
    if (parser.isSet(versionOption))
        return ending(0, QCoreApplication::applicationName() + QLatin1Char(' ') +
                             QCoreApplication::applicationVersion() + QLatin1Char('\n'));

    const QStringList folders = parser.positionalArguments();
    if (folders.size() > 1)
        return usageError(tr("give one folder only"));
    if (!folders.isEmpty() && parser.isSet(lastFolderOption))
        return usageError(tr("give a folder or --last-folder, not both"));
    QString exportFile;
    if (parser.isSet(exportOption)) {
        const QString file = parser.value(exportOption);
        if (!exportFormatFor(file))
            return usageError(tr("export to a .ged or .csv file, not %1").arg(file));
        exportFile = QFileInfo(QDir(currentFolder), file).absoluteFilePath();
    }
    if (parser.isSet(lastFolderOption))
        return {std::nullopt, QString(), lastFolder(currentFolder, recentFolders), exportFile};
    if (folders.isEmpty())
        return {std::nullopt, QString(), currentFolder, exportFile};

    const QFileInfo folder(QDir(currentFolder), folders.front());
    if (!folder.exists())
        return usageError(tr("no such folder: %1").arg(folders.front()));
    if (!folder.isDir())
        return usageError(tr("not a folder: %1").arg(folders.front()));
    return {std::nullopt, QString(), folder.absoluteFilePath(), exportFile};
}

} // namespace birth
