#pragma once
// The program's command line:
//   birth-records FOLDER          the books of FOLDER, whatever the current folder
//   birth-records                 the books of the current folder
//   birth-records --last-folder   the books of the folder opened last that still holds
//                                 a book; of the current folder when there is none
//                                 (the desktop's menu entry starts in the sample books)
//   birth-records --export FILE [--format ID] [--no-links] [FOLDER]   every record of the
//                                 folder's books to FILE, without a window, in the format of
//                                 ExportFormats.h that ID names or else that of FILE's type,
//                                 each parent linked to their own birth where the register
//                                 holds it; with --no-links one generation, as before
//   birth-records --find TEXT [--born FROM-TO] [--place TEXT] [--parent TEXT]
//                 [--sounds-like] [--variants] [FOLDER]   the records that fit, as CSV
//                                 on standard output, without a window; TEXT may be
//                                 empty when another field is given
//                 --born 1880-1885, 1880-, -1885, 1883 (that year alone)
//   birth-records --report [--format text|csv] [FOLDER]   the register overview and
//                                 the lines to check on standard output, without a window
//   birth-records --family TEXT [FOLDER]   the family of the first record --find TEXT
//                                 finds, as text on standard output, without a window
//   --title TEXT                  with --export or --find: the register's title
//   --verbose                     with --export: a line on standard error once it is written
//   birth-records --help, --version   prints, and the program ends with status 0
// A FOLDER that does not exist or is no folder, an unknown option, an option given
// twice, more than one folder, an export to a file of another type without --format,
// a format no row names, --format without --export or --report, a report format other
// than text or csv, --report with --export or --find, a find without
// any field, years that are no years or run backwards, a find's field without --find,
// --find with --export, --family with either or without a name, --no-links without
// --export, --title without either or --verbose without --export: one
// line for standard error, and status 2 without a window.

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <string>

#include "core/export/ExportFormats.h"
#include "core/people/PeopleQuery.h"

namespace birth {

inline constexpr int kUsageErrorStatus = 2;

enum class ReportFormat { Text, Csv };

struct StartRequest {
    // Set when the program ends at once, after printing `message`: to standard
    // output for status 0, to standard error otherwise.
    std::optional<int> exitStatus;
    QString message;
    QString folder;     // absolute; the folder whose books to open
    QString exportFile; // absolute; set when the books go to this file instead of a window
    const ExportFormat* exportFormat = nullptr; // with exportFile, what it is written as
    std::optional<PeopleQuery> find;            // set when the records that fit go to standard output
    std::optional<ReportFormat> report;         // set when the overview goes to standard output
    QString title;        // the register's, for the export or the find; empty for the program's
    bool verbose = false; // the export says what it wrote
    bool links = true;    // the export links each parent to their own birth
    // Set when the family of the first record a name finds goes to standard output.
    std::optional<std::u16string> family;

    // The rest need no window, and no display.
    bool opensWindow() const { return !exitStatus && exportFile.isEmpty() && !find && !report && !family; }
};

// `arguments` the program's, itself first, and `currentFolder`, each as FileNames.h
// holds a path, so that a folder named in bytes that are no UTF-8 is found all the
// same; Qt's options of the window system among them (-platform, -style...) are left
// to the window's application. `recentFolders` gives the folders opened before,
// newest first, asked only for --last-folder.
StartRequest readCommandLine(const QStringList& arguments, const QString& currentFolder,
                             const std::function<QStringList()>& recentFolders);

} // namespace birth
