#include "app/FolderLoad.h"

#include <QDir>
#include <QLocale>
#include <cstdio>

#include "core/browse/BrowseSession.h"
#include "shared/files/FileNames.h"
#include "shared/text/BookFailureText.h"

namespace birth {

namespace {

QString problemWith(const BookOutcome& outcome)
{
    return bookLoadError(outcome.number) + QStringLiteral(": ") +
           bookFailureDetails(QDir::toNativeSeparators(fromFileName(outcome.path)), *outcome.failure,
                              QLocale())
               .replace(QLatin1Char('\n'), QLatin1Char(' '));
}

} // namespace

int reportFailure(const QString& problem)
{
    std::fputs((QStringLiteral("birth-records: ") + problem + QLatin1Char('\n')).toLocal8Bit().constData(),
               stderr);
    return kCommandFailedStatus;
}

std::optional<QString> openInNameOrder(const QString& folder, BrowseSession& session)
{
    FolderReading reading = readFolder(toFileName(folder));
    std::vector<BookOutcome> failures = reading.failures();
    if (failures.empty())
        failures = session.open(reading).tooLarge;
    if (failures.empty())
        return std::nullopt;
    return problemWith(failures.front());
}

} // namespace birth
