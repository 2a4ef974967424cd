#pragma once
// Turning book lines into records and gathering the pick lists.

#include <string>
#include <vector>

#include "core/records/BookFile.h"
#include "core/records/LineChecks.h"
#include "core/records/PickList.h"

namespace birth {

class Records;

// One record per line of each book, in book order, appended to `records`.
// Each line is read as if "<book number>," stood in front of it. In book 1,
//   12,3,Smith,Mary,F,W,"John Henry Smith Jr.","Ann Jones","  Mill Creek  ",Farmer,
//   March,7,1896," Elm Grove ","Apr 2, 1896",twin          (one line)
// gives Book "1", Page "12", LineNo "3", LastName "Smith", FirstName "Mary", Sex "F",
// Color "W", Father "Smith, John Henry, Jr.", Mother "Jones, Ann", Residence
// "Mill Creek", Occupation "Farmer", BirthDate "18960307", BirthPlace "Elm Grove",
// RecordDate "Apr 2, 1896", Notes "twin", and adds "1896" to the years. A shorter
// line fills the fields it has and leaves the rest empty; a failed date stays empty.
// Records and pick-list entries keep their book's encoding; capacities count
// characters in it. With `checks`, each book's lines to look at again are added
// there, one LineChecks for each book.
// Each book's text is released once its lines are parsed (see BookText::releaseText).
// The lists of the search boxes (parents, places, residences) are filled only when
// `lists` is ChoiceLists::All: the pages and the years, which bound the searches, always.
enum class ChoiceLists { All, PagesAndYears };
void parseRecords(std::vector<BookText>& books, Records& records, PickLists& lists,
                  std::vector<LineChecks>* checks = nullptr, ChoiceLists choices = ChoiceLists::All);

// The entries of the father or mother box: a first entry holding "Unknown" moves to the end.
std::vector<EncodedText> parentChoices(const PickList& parents);

// What the search boxes offer, each in its order: the entries of the pick lists, which
// keep none of the lists' sets and keys, so that those can go before the name sort.
struct SearchChoices {
    std::vector<EncodedText> pages;
    std::vector<EncodedText> fathers; // parentChoices
    std::vector<EncodedText> mothers; // parentChoices
    std::vector<EncodedText> places;
    std::vector<EncodedText> residences;
    std::vector<std::string> years;
};

// Settled and taken on worker threads, a list each.
SearchChoices searchChoices(const PickLists& lists);

} // namespace birth
