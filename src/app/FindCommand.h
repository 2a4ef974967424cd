#pragma once
// birth-records --find TEXT [--born FROM-TO] [--place TEXT] [--parent TEXT]
// [--sounds-like] [--variants] [FOLDER]: the records of the folder's books that fit,
// in name order, printed to standard output as the export's CSV, header row first,
// without a window.
//   0  printed, whether or not any record fits
//   1  a book could not be read; one line on standard error says which

#include <QString>
#include <ostream>

#include "core/people/PeopleQuery.h"

namespace birth {

// `folder` is absolute; the CSV goes to `out`. Returns the exit status.
int printMatches(const PeopleQuery& query, const QString& folder, std::ostream& out);

} // namespace birth
