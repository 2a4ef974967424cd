#pragma once
// An ICU collator for a locale, closed with its owner: the one set-up behind the
// collation that orders texts and the one that folds names.

#include <string>

struct UCollator;

namespace birth {

class IcuCollator {
  public:
    enum class Strength {
        Primary,   // base letters only: letter case and accents do not count
        Secondary, // accents count, letter case does not
    };
    enum class Punctuation {
        Weighed, // blanks and punctuation keep their weight, which puts them before digits and letters
        Ignored, // blanks and punctuation leave no trace in a key
    };

    // `locale` is an ICU or POSIX locale name such as "en_US"; unknown names fall back
    // to the root order. Throws std::runtime_error when ICU cannot open a collator.
    IcuCollator(const std::string& locale, Strength strength, Punctuation punctuation);
    ~IcuCollator();
    IcuCollator(const IcuCollator&) = delete;
    IcuCollator& operator=(const IcuCollator&) = delete;

    const UCollator* get() const { return m_collator; }

  private:
    UCollator* m_collator = nullptr;
};

} // namespace birth
