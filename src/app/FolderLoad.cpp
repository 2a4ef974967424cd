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
    const OpenOutcome opened = session.open(reading);
    const std::vector<BookOutcome>& failures = opened.failures.empty() ? opened.tooLarge : opened.failures;
    if (failures.empty()) {
        warnAboutBooks(session.bookReport());
        return std::nullopt;
    }
    return problemWith(failures.front());
}

} // namespace birth
