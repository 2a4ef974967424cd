#pragma once
// Names as the name find compares them: the user's locale at primary strength, so
// that letter case and accents do not count, with blanks and punctuation (hyphens,
// apostrophes, brackets) ignored altogether. Texts come decoded, whatever their
// book's encoding, so a name folds alike from either. A folded text is bytes; one
// name reads as the beginning of another exactly when its folded bytes begin the
// other's.
//   Fold("O'Brien") == Fold("obrien")     Fold("[Smith]") == Fold("smith")
//   Fold("Zoë") == Fold("ZOE")            Fold("smi") begins Fold("Smith")
//   Fold("Żukowski") == Fold("zukowski")
//   Fold("mc") does not begin Fold("MacDonald")       Fold("--") == Fold("") == ""

#include <string>
#include <string_view>

#include "core/text/IcuCollator.h"

namespace birth {

class NameFolding {
  public:
    // `locale` as for Collation: an ICU or POSIX locale name; unknown names fall back
    // to the root order.
    explicit NameFolding(const std::string& locale);

    // `text` folded; empty when it holds no letter or digit.
    std::string fold(std::u16string_view text) const;

  private:
    IcuCollator m_collator;
};

} // namespace birth
