/*
 * Opens the folder's books in a browse session, derives an overview and the lines to check from
 * the same ordered records, and writes both as one text to the open descriptor.
 */
#include "app/ReportCommand.h"

#include <QLocale>
#include <ostream>

#include "app/FolderLoad.h"
#include "app/StandardStreams.h"
#include "core/browse/BrowseSession.h"
#include "core/export/FileStreamBuffer.h"
#include "core/family/Generations.h"
#include "core/overview/LinesToCheck.h"
#include "core/overview/RegisterOverview.h"
#include "shared/report/OverviewText.h"

namespace birth {

int printReport(ReportFormat format, const QString& folder, int output)
{
    // The program's language for the words, the user's locale for the names compared.
    const QLocale locale;
    const std::string userLocale = QLocale::system().name().toStdString();
    BrowseSession session(userLocale);
    if (const std::optional<QString> problem = openInNameOrder(folder, session))
        return reportFailure(*problem);

    const RegisterOverview overview = makeRegisterOverview(session.records().order());
    const Generations generations(session.records().order(), userLocale);
    CheckSettings settings;
    settings.locale = userLocale;
    // The settings hold only the address, so `generations` has to outlive the check below.
    settings.generations = &generations;
    const LinesToCheck checks = findLinesToCheck(session.records().order(), settings);
    // Built whole before any output starts; only the reading form is given the folder.
    const std::string text = format == ReportFormat::Csv
                                 ? registerOverviewCsv(overview, checks, locale)
                                 : registerOverviewText(folder, overview, checks, locale).toStdString();
    FileStreamBuffer buffer(output);
    std::ostream out(&buffer);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    // Pushes out what the buffer may still hold, so that a late write error shows in the stream's
    // state before the test.
    out.flush();
    if (!out)
        return reportUnwritten(buffer.error());
    return 0;
}

} // namespace birth
