#include "shared/export/ExportFile.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <new>
#include <stdexcept>

#include "core/export/ReplacingFile.h"
#include "core/records/OneThreadFallback.h"
#include "shared/text/BookFailureText.h"

namespace birth {

namespace {

// The translation context of these texts.
struct ExportFile {
    Q_DECLARE_TR_FUNCTIONS(ExportFile)
};

SaveResult writeExport(const ExportTarget& target, const ExportFormat& format, const RecordSequence& records,
                       const ExportTexts& texts, const Collation& collation, const ExportLinks* links,
                       const ExportProgress& progress)
{
    if (target.kind == TargetKind::Unusable)
        return {ExportOutcome::WriteFailed, fileErrorText(target.error)};
    ReplacingFile file(target.file);
    const ExportOutcome outcome = format.write(file.stream(), records, texts, collation, links, progress);
    if (outcome == ExportOutcome::Cancelled)
        return {outcome, QString()};
    const std::error_code error = outcome == ExportOutcome::Written ? file.commit() : file.error();
    if (outcome == ExportOutcome::Written && !error)
        return {};
    return {ExportOutcome::WriteFailed, fileErrorText(error)};
}

} // namespace

const ExportFormat* exportFormatFor(const QString& path)
{
    return exportFormatForSuffix(QFileInfo(path).suffix().toStdString());
}

QString refusedTargetText(TargetKind kind)
{
    switch (kind) {
    case TargetKind::Book:
        return ExportFile::tr("a book");
    case TargetKind::NamedPipe:
        return ExportFile::tr("a named pipe");
    case TargetKind::Device:
        return ExportFile::tr("a device");
    case TargetKind::Socket:
        return ExportFile::tr("a socket");
    case TargetKind::NewFile:
    case TargetKind::RegularFile:
    case TargetKind::Unusable:
        break;
    }
    return {};
}

QString fileErrorText(std::error_code error)
{
    return qt_error_string(error.value());
}

SaveResult saveExport(const ExportTarget& target, const ExportFormat& format, const RecordSequence& records,
                      const ExportTexts& texts, const Collation& collation, const ExportLinks* links,
                      const ExportProgress& progress)
{
    try {
        // A first try that failed leaves nothing behind: its temporary file is gone.
        return withOneThreadFallback(
            [&] { return writeExport(target, format, records, texts, collation, links, progress); });
    } catch (const std::bad_alloc&) {
    } catch (const std::runtime_error&) {
    }
    return {ExportOutcome::WriteFailed, lackOfResourcesText()};
}

} // namespace birth
