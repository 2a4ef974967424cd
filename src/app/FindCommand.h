#pragma once
// birth-records --find TEXT [--born FROM-TO] [--place TEXT] [--parent TEXT]
// [--sounds-like] [--variants] [FOLDER]: the records of the folder's books that fit,
// in name order, printed to standard output as the export's CSV, header row first,
// without a window.
//   0  printed, whether or not any record fits
//   1  a book could not be read, or the CSV could not be written whole; one line on
//      standard error says which

#include <QString>

#include "core/people/PeopleQuery.h"
#include "shared/files/RegisterDetails.h"

namespace birth {

// `folder` is absolute; the CSV goes to the file `output` is open on (standard output).
// The register is named as `details` give it. Returns the exit status.
int printMatches(const PeopleQuery& query, const QString& folder, int output, const RegisterDetails& details);

} // namespace birth
