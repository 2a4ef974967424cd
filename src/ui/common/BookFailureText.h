#pragma once
// What the window says about a book it could not read: the error box's text, and
// why, under the full path it looked at.
//   book 1 missing -> "Unable to load Book 1, \"Velmoras.vlm\"",
//                     "/home/ann/registers/velmoras.vlm\nThere is no such file."

#include <QString>

#include "core/records/BookFile.h"

namespace birth {

QString bookLoadError(char bookNumber);
QString bookFailureReason(BookFailure failure);
// The path, then the reason on a line of its own.
QString bookFailureDetails(const QString& path, BookFailure failure);

} // namespace birth
