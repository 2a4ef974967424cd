#include "app/ExportCommand.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocale>
#include <cstdio>

#include "core/records/FolderBooks.h"
#include "core/records/RecordParser.h"
#include "core/records/Records.h"
#include "core/sorting/RecordSort.h"
#include "core/sorting/SortKeys.h"
#include "core/text/Collation.h"
#include "ui/common/BookFailureText.h"
#include "ui/common/FileNames.h"
#include "ui/export/ExportFile.h"
#include "ui/export/ExportWords.h"

namespace birth {

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("ExportCommand", text);
}

int failure(const QString& problem)
{
    std::fputs((QStringLiteral("birth-records: ") + problem + QLatin1Char('\n')).toLocal8Bit().constData(),
               stderr);
    return kExportFailedStatus;
}

} // namespace

int exportFolder(const QString& file, const QString& folder)
{
    if (isBookOf(file, folder))
        return failure(tr("%1 is a book of the folder; choose another file").arg(file));
    FolderBooks folderBooks = readFolderBooks(toFileName(folder));
    for (const BookOutcome& outcome : folderBooks.outcomes) {
        if (outcome.failure)
            return failure(
                bookLoadError(outcome.number) + QStringLiteral(": ") +
                bookFailureDetails(QDir::toNativeSeparators(fromFileName(outcome.path)), *outcome.failure)
                    .replace(QLatin1Char('\n'), QLatin1Char(' ')));
    }

    const QLocale locale = QLocale::system();
    const Collation collation(locale.name().toStdString());
    Records records;
    {
        PickLists lists(collation);
        parseRecords(folderBooks.books, records, lists);
    }
    sortRecords(records, static_cast<int>(SortTab::Name), collation);
    const RecordSequence sequence{records.count(), [&records](std::size_t i) -> const BirthRecord& {
                                      return records.at(static_cast<std::uint32_t>(i));
                                  }};
    const SaveResult saved =
        saveExport(file, *exportFormatFor(file), sequence, exportTexts(locale), collation);
    if (saved.outcome != ExportOutcome::Written)
        return failure(tr("cannot write %1: %2").arg(file, saved.error));
    return 0;
}

} // namespace birth
