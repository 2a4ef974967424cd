#include "app/FindCommand.h"

#include <QLocale>

#include "app/FolderLoad.h"
#include "core/browse/BrowseSession.h"
#include "core/export/CsvWriter.h"
#include "shared/export/ExportWords.h"

namespace birth {

int printMatches(const PeopleQuery& query, const QString& folder, std::ostream& out)
{
    const QLocale locale = QLocale::system();
    BrowseSession session(locale.name().toStdString());
    if (const std::optional<QString> problem = openInNameOrder(folder, session))
        return reportFailure(*problem);

    const std::vector<const BirthRecord*> found = session.findPeople(query);
    writeCsv(out, found, exportTexts(locale));
    out.flush();
    return 0;
}

} // namespace birth
