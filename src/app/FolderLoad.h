#pragma once
// What the commands that need no window share: the books of a folder open in a
// browse session in name order, and the one line on standard error when that fails.

#include <QString>
#include <optional>

namespace birth {

class BrowseSession;

inline constexpr int kCommandFailedStatus = 1;

// Prints `line` and a line end on standard error.
void printToStandardError(const QString& line);

// Prints "birth-records: <problem>" as a line on standard error; returns kCommandFailedStatus.
int reportFailure(const QString& problem);

// Opens the books of `folder` in `session`, whose records are then in name order; the
// reason, in one line, when a book could not be read. A book with lines that are not
// records, or cut short while read, is named in a line on standard error.
std::optional<QString> openInNameOrder(const QString& folder, BrowseSession& session);

} // namespace birth
