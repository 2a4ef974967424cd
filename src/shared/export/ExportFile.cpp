#include "shared/export/ExportFile.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>
#include <array>
#include <ostream>

#include "core/export/CsvWriter.h"
#include "core/export/GedcomWriter.h"
#include "core/records/FolderBooks.h"
#include "shared/export/DeviceStreamBuffer.h"

namespace birth {

std::optional<ExportFormat> exportFormatFor(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("ged"))
        return ExportFormat::Gedcom;
    if (suffix == QLatin1String("csv"))
        return ExportFormat::Csv;
    return std::nullopt;
}

bool isBookOf(const QString& path, const QString& folder)
{
    const QString booksFolder = QFileInfo(folder).canonicalFilePath();
    // Books are found by name in any letter case; a link to a book is the book.
    const auto namesBook = [&booksFolder](const QFileInfo& file) {
        if (QFileInfo(file.absolutePath()).canonicalFilePath() != booksFolder)
            return false;
        return std::ranges::any_of(std::array{kBook1FileName, kBook2FileName}, [&file](
                                                                                   std::string_view book) {
            return file.fileName().compare(QLatin1String(book.data(), static_cast<qsizetype>(book.size())),
                                           Qt::CaseInsensitive) == 0;
        });
    };
    const QFileInfo target(path);
    return namesBook(target) || (target.exists() && namesBook(QFileInfo(target.canonicalFilePath())));
}

SaveResult saveExport(const QString& path, ExportFormat format, const RecordSequence& records,
                      const ExportTexts& texts, const Collation& collation, const ExportProgress& progress)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {ExportOutcome::WriteFailed, file.errorString()};
    DeviceStreamBuffer buffer(file);
    std::ostream out(&buffer);
    const ExportOutcome outcome = format == ExportFormat::Gedcom
                                      ? writeGedcom(out, records, texts, collation, progress)
                                      : writeCsv(out, records, texts, progress);
    if (outcome != ExportOutcome::Written) {
        const QString error = file.errorString();
        file.cancelWriting();
        return {outcome, outcome == ExportOutcome::WriteFailed ? error : QString()};
    }
    if (!file.commit())
        return {ExportOutcome::WriteFailed, file.errorString()};
    return {};
}

} // namespace birth
