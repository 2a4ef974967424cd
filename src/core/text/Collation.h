#pragma once
// The order of pick lists and sort keys: the user's locale, letter case ignored,
// accents counting, blanks and punctuation before digits and letters. A hyphen or
// an apostrophe weighs less than any letter: texts compare first with every hyphen
// and apostrophe removed, and only when equal that way do they compare as written.
//   "co-op" sorts beside "coop" (just before it), "SMITH" equals "Smith".

#include <string>
#include <string_view>

#include "core/text/IcuCollator.h"
#include "core/text/TextEncoding.h"

namespace birth {

class Collation {
  public:
    // `locale` is an ICU or POSIX locale name such as "en_US"; unknown names fall
    // back to the root order.
    explicit Collation(const std::string& locale);

    // Negative, 0 or positive, like the two texts' sort keys compared bytewise.
    // Texts are Windows-1252 unless their encodings are given.
    int compare(std::string_view a, std::string_view b) const;
    int compare(std::string_view a, TextEncoding aEncoding, std::string_view b, TextEncoding bEncoding) const;

    // Bytes whose plain comparison (std::string ordering) gives `compare`'s order:
    // key of the text without hyphens and apostrophes, a 0 byte, key of the text.
    std::string sortKey(std::string_view text, TextEncoding encoding = TextEncoding::Windows1252) const;
    // Appends the same bytes to `out`; lets callers pack many keys in one buffer.
    void appendSortKey(std::string_view text, std::string& out,
                       TextEncoding encoding = TextEncoding::Windows1252) const;

  private:
    IcuCollator m_collator;
};

} // namespace birth
