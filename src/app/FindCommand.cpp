#include "app/FindCommand.h"

#include <QLocale>
#include <ostream>

#include "app/FolderLoad.h"
#include "app/StandardStreams.h"
#include "core/browse/BrowseSession.h"
#include "core/export/CsvWriter.h"
#include "core/export/FileStreamBuffer.h"
#include "shared/export/ExportWords.h"

namespace birth {

int printMatches(const PeopleQuery& query, const QString& folder, int output, const RegisterDetails& details)
{
    // The program's language for the words, the user's locale for the order of names.
    const QLocale locale;
    BrowseSession session(QLocale::system().name().toStdString());
    if (const std::optional<QString> problem = openInNameOrder(folder, session))
        return reportFailure(*problem);

    const std::vector<const BirthRecord*> found = session.findPeople(query);
    FileStreamBuffer buffer(output);
    std::ostream csv(&buffer);
    if (writeCsv(csv, found, exportTexts(locale, details)) != ExportOutcome::Written)
        return reportUnwritten(buffer.error());
    return 0;
}

} // namespace birth
