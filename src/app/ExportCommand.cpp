#include "app/ExportCommand.h"

#include <QCoreApplication>
#include <QLocale>

#include "app/FolderLoad.h"
#include "core/browse/BrowseSession.h"
#include "shared/export/ExportFile.h"
#include "shared/export/ExportWords.h"

namespace birth {

namespace {

// The translation context of these texts.
struct ExportCommand {
    Q_DECLARE_TR_FUNCTIONS(ExportCommand)
};

} // namespace

int exportFolder(const QString& file, const QString& folder)
{
    if (isBookOf(file, folder))
        return reportFailure(ExportCommand::tr("%1 is a book of the folder; choose another file").arg(file));
    const QLocale locale = QLocale::system();
    BrowseSession session(locale.name().toStdString());
    if (const std::optional<QString> problem = openInNameOrder(folder, session))
        return reportFailure(*problem);
    const SaveResult saved = saveExport(file, *exportFormatFor(file), session.records().order(),
                                        exportTexts(locale), session.collation());
    if (saved.outcome != ExportOutcome::Written)
        return reportFailure(ExportCommand::tr("cannot write %1: %2").arg(file, saved.error));
    return 0;
}

} // namespace birth
