#pragma once
// What the commands that need no window share: the books of a folder read and in
// name order, and the one line on standard error when that fails.

#include <QString>
#include <optional>

namespace birth {

class Collation;
class Records;

inline constexpr int kCommandFailedStatus = 1;

// Prints "birth-records: <problem>" as a line on standard error; returns kCommandFailedStatus.
int reportFailure(const QString& problem);

// Reads the books of `folder` into `records` in name order; the reason, in one line,
// when a book could not be read.
std::optional<QString> loadInNameOrder(const QString& folder, const Collation& collation, Records& records);

} // namespace birth
