#include "app/FolderLoad.h"

#include <QDir>
#include <QLocale>
#include <cstdio>

#include "core/browse/BrowseSession.h"
#include "shared/files/FileNames.h"
#include "shared/report/BookReportText.h"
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

void printLine(const QString& text)
{
    printToStandardError(QStringLiteral("birth-records: ") + text);
}

// Books that opened with lines that are not records, or cut short, are named in one
// line: what the command writes is then known to be short of them.
void warnAboutBooks(const BookReport& report)
{
    const QStringList warnings = bookWarnings(report, QLocale());
    if (!warnings.isEmpty())
        printLine(warnings.join(QLatin1Char(' ')));
}

} // namespace

void printToStandardError(const QString& line)
{
    std::fputs((line + QLatin1Char('\n')).toLocal8Bit().constData(), stderr);
}

int reportFailure(const QString& problem)
{
    printLine(problem);
    return kCommandFailedStatus;
}

std::optional<QString> openInNameOrder(const QString& folder, BrowseSession& session)
{
    FolderReading reading = readFolder(toFileName(folder));
    std::vector<BookOutcome> failures = reading.failures();
    if (failures.empty())
        failures = session.open(reading).tooLarge;
    if (failures.empty()) {
        warnAboutBooks(session.bookReport());
        return std::nullopt;
    }
    return problemWith(failures.front());
}

} // namespace birth
