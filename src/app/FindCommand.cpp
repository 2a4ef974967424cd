#include "app/FindCommand.h"

#include <QLocale>

#include "app/FolderLoad.h"
#include "core/export/CsvWriter.h"
#include "core/people/PeopleFinder.h"
#include "core/records/Records.h"
#include "core/text/Collation.h"
#include "ui/export/ExportWords.h"

namespace birth {

int printMatches(const PeopleQuery& query, const QString& folder, std::ostream& out)
{
    const QLocale locale = QLocale::system();
    const std::string localeName = locale.name().toStdString();
    const Collation collation(localeName);
    Records records;
    if (const std::optional<QString> problem = loadInNameOrder(folder, collation, records))
        return reportFailure(*problem);

    PeopleFinder finder(localeName);
    finder.setNameOrder(records);
    const std::vector<const BirthRecord*> found = finder.find(query);
    const RecordSequence sequence{found.size(),
                                  [&found](std::size_t i) -> const BirthRecord& { return *found[i]; }};
    writeCsv(out, sequence, exportTexts(locale));
    out.flush();
    return 0;
}

} // namespace birth
