#pragma once
// The program's command line:
//   birth-records FOLDER          the books of FOLDER, whatever the current folder
//   birth-records                 the books of the current folder
//   birth-records --last-folder   the books of the folder opened last that still holds
//                                 a book; of the current folder when there is none
//                                 (the desktop's menu entry starts in the sample books)
//   birth-records --help, --version   prints, and the program ends with status 0
// A FOLDER that does not exist or is no folder, an unknown option, or more than one
// folder: one line for standard error, and status 2 without a window.

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace birth {

inline constexpr int kUsageErrorStatus = 2;

struct StartRequest {
    // Set when the program ends at once, after printing `message`: to standard
    // output for status 0, to standard error otherwise.
    std::optional<int> exitStatus;
    QString message;
    QString folder; // absolute; the folder whose books to open
};

// `arguments` the program's, itself first, and `currentFolder`, each as FileNames.h
// holds a path, so that a folder named in bytes that are no UTF-8 is found all the
// same; `recentFolders` gives the folders opened before, newest first, asked only for
// --last-folder.
StartRequest readCommandLine(const QStringList& arguments, const QString& currentFolder,
                             const std::function<QStringList()>& recentFolders);

} // namespace birth
