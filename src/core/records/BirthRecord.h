#pragma once
// One register entry as 15 texts of fixed capacity, taken byte for byte from a book
// file line, in the encoding of its book.

#include "core/records/FixedText.h"
#include "core/text/TextEncoding.h"

namespace birth {

struct BirthRecord {
    FixedText<1> Book; // "1" or "2"
    FixedText<3> Page; // "001" .. as in the file
    FixedText<3> LineNo;
    FixedText<40> LastName; // may begin with a mark such as "["
    FixedText<40> FirstName;
    FixedText<10> Sex; // "F..." or "M..." as transcribed
    FixedText<10> Color;
    FixedText<50> Father; // normalizeParentName form
    FixedText<50> Mother;
    FixedText<50> Residence; // trimmed
    FixedText<50> Occupation;
    FixedText<20> BirthDate;  // convertDate form
    FixedText<50> BirthPlace; // trimmed
    FixedText<20> RecordDate;
    FixedText<50> Notes;
    TextEncoding encoding = TextEncoding::Windows1252; // of every text above
};

} // namespace birth
