#include "app/FolderLoad.h"

#include <QDir>
#include <QLocale>
#include <cstdio>

#include "core/records/FolderBooks.h"
#include "core/records/RecordParser.h"
#include "core/records/Records.h"
#include "core/sorting/RecordSort.h"
#include "core/sorting/SortKeys.h"
#include "ui/common/BookFailureText.h"
#include "ui/common/FileNames.h"

namespace birth {

int reportFailure(const QString& problem)
{
    std::fputs((QStringLiteral("birth-records: ") + problem + QLatin1Char('\n')).toLocal8Bit().constData(),
               stderr);
    return kCommandFailedStatus;
}

std::optional<QString> loadInNameOrder(const QString& folder, const Collation& collation, Records& records)
{
    FolderBooks folderBooks = readFolderBooks(toFileName(folder));
    for (const BookOutcome& outcome : folderBooks.outcomes) {
        if (outcome.failure)
            return bookLoadError(outcome.number) + QStringLiteral(": ") +
                   bookFailureDetails(QDir::toNativeSeparators(fromFileName(outcome.path)), *outcome.failure,
                                      QLocale())
                       .replace(QLatin1Char('\n'), QLatin1Char(' '));
    }
    {
        PickLists lists(collation);
        parseRecords(folderBooks.books, records, lists);
    }
    sortRecords(records, static_cast<int>(SortTab::Name), collation);
    return std::nullopt;
}

} // namespace birth
