/*
 * Writes the records of a folder to one file without a window and returns the exit status. The
 * target is examined first, then the books are loaded in name order, then the links between
 * generations are built if wanted, and saveExport writes the result. Each failure ends the run
 * through reportFailure.
 */
#include "app/ExportCommand.h"

#include <QCoreApplication>
#include <QLocale>
#include <optional>

#include "app/FolderLoad.h"
#include "core/browse/BrowseSession.h"
#include "core/family/Generations.h"
#include "shared/export/ExportFile.h"
#include "shared/export/ExportWords.h"
#include "shared/files/FileNames.h"

namespace birth {

namespace {

// The translation context of these texts.
struct ExportCommand {
    Q_DECLARE_TR_FUNCTIONS(ExportCommand)
};

} // namespace

int exportFolder(const QString& file, const ExportFormat& format, const QString& folder,
                 const RegisterDetails& details, bool links, bool verbose)
{
    // Done before any book is loaded, so a refused file is reported without that work. The same
    // examined target is later handed to saveExport.
    const ExportTarget target = examineExportTarget(toFileName(file), toFileName(folder));
    if (target.refused())
        return reportFailure(ExportCommand::tr("%1 is %2; choose another file")
                                 .arg(shownPath(file), refusedTargetText(target.kind)));
    // The program's language for the words, the user's locale for the order of names.
    const QLocale locale;
    const std::string userLocale = QLocale::system().name().toStdString();
    BrowseSession session(userLocale);
    if (const std::optional<QString> problem = openInNameOrder(folder, session))
        return reportFailure(*problem);
    std::optional<Generations> generations;
    if (links)
        generations.emplace(session.records().order(), userLocale);
    // Without `links` both optionals stay empty and saveExport gets a null pointer, which means
    // one generation.
    const std::optional<ExportLinks> exportLinks =
        generations ? std::optional<ExportLinks>({*generations, session.records()}) : std::nullopt;
    const SaveResult saved =
        saveExport(target, format, session.records().order(), exportTexts(locale, details),
                   session.collation(), exportLinks ? &*exportLinks : nullptr);
    if (saved.outcome != ExportOutcome::Written)
        return reportFailure(ExportCommand::tr("cannot write %1: %2").arg(shownPath(file), saved.error));
    // Reached only after a successful write, and the status is 0 whatever becomes of this line.
    if (verbose)
        printToStandardError(exportedText(locale, session.records().count(), file));
    return 0;
}

} // namespace birth
