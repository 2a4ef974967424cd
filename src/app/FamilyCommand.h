#pragma once
// birth-records --family TEXT [FOLDER]: the family view of the first record that
// --find TEXT finds in the folder's books, printed as text to standard output,
// without a window:
//   Smith, Ann, born March 07 1896: Book 1, page 001, line 2
//   Father: Smith, John
//     Own birth: Smith, John, born January 01 1860: Book 1, page 001, line 1
//   Mother: Smith, Mary (Jones)
//     Possible own birth: Jones, Mary, born May 02 1862: Book 1, page 004, line 1
//     Possible own birth: Jones, Mary, born July 09 1863: Book 2, page 002, line 9
//   Brothers and sisters:
//     Smith, Ben, born May 01 1890: Book 1, page 001, line 1
//   Families in which this person is a parent: none
//   Ancestors:
//     Smith, Ann, born March 07 1896: Book 1, page 001, line 2
//       Father: Smith, John, born January 01 1860: Book 1, page 001, line 1
//       Mother: Smith, Mary (Jones), possibly born: Book 1, page 004, line 1; Book 2, page 002, line 9
//   0  printed
//   1  a book could not be read, no record's name fits TEXT, or the text could not
//      be written whole; one line on standard error says which

#include <QString>
#include <string>

namespace birth {

// `folder` is absolute. Returns the exit status.
int printFamily(const std::u16string& name, const QString& folder);

} // namespace birth
