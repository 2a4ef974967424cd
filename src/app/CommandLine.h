#pragma once
// The program's command line:
//   birth-records FOLDER          the books of FOLDER, whatever the current folder
//   birth-records                 the books of the current folder
//   birth-records --last-folder   the books of the folder opened last that still holds
//                                 a book; of the current folder when there is none
//                                 (the desktop's menu entry starts in the sample books)
//   birth-records --export FILE [FOLDER]   every record of the folder's books to FILE,
//                                 GEDCOM or CSV by its type (.ged, .csv), without a window
//   birth-records --help, --version   prints, and the program ends with status 0
// A FOLDER that does not exist or is no folder, an unknown option, more than one
// folder, or an export to a file of another type: one line for standard error, and
// status 2 without a window.

#include <QString>
#include <QStringList>
#include <optional>

namespace birth {

inline constexpr int kUsageErrorStatus = 2;

struct StartRequest {
    // Set when the program ends at once, after printing `message`: to standard
    // output for status 0, to standard error otherwise.
    std::optional<int> exitStatus;
    QString message;
    QString folder;     // absolute; the folder whose books to open
    QString exportFile; // absolute; set when the books go to this file instead of a window
};

// Whether the command line asks for an export, which needs no window and no display:
// the program then starts without a graphical session.
bool asksForExport(int argc, const char* const* argv);

// `arguments` as QCoreApplication::arguments() gives them, the program first;
// `recentFolders` newest first.
StartRequest readCommandLine(const QStringList& arguments, const QString& currentFolder,
                             const QStringList& recentFolders);

} // namespace birth
