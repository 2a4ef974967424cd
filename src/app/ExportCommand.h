#pragma once
// birth-records --export FILE [FOLDER]: every record of the folder's books, in name
// order, written to FILE as GEDCOM (.ged) or CSV (.csv), without a window.
//   0  written
//   1  a book could not be read, FILE is a book or no regular file, or FILE could not be written;
//      one line on standard error says which

#include <QString>

namespace birth {

// `file` has a type exportFormatFor knows; `folder` is absolute. Returns the exit status.
int exportFolder(const QString& file, const QString& folder);

} // namespace birth
