#pragma once
// Cheap exact sort keys for texts of printable ASCII, the great majority of the
// register. Such a character weighs exactly one primary weight in the collation
// (case and accents are lower levels), so two such texts compare as the sequences
// of their characters' ranks; the ranks are read off the collation itself. A text
// with any other character keeps only the part of its key known for certain, and a
// comparison that gets that far must ask the collation.
//
//   plain text:  ranks of the text without hyphens and apostrophes, 0x00, ranks of
//                the text as written; "Co-op" -> r(c) r(o) r(o) r(p) 00 r(c) r(o) r(-) r(o) r(p)
//   other text:  ranks before its first other character, less the last one (which
//                might combine with it), then 0xFF; "Zoë Ann" -> r(z) FF
// Two plain keys compare bytewise exactly as Collation::compare compares their texts.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace birth {

class Collation;

class AsciiRanks {
  public:
    // Ranks nothing (every key then defers to the collation) when the collation's
    // order of two-character texts is not the order of their ranks, as with
    // contractions ("ch" as one letter) or numeric ordering of digits.
    explicit AsciiRanks(const Collation& collation);

    // Appends the key of `text`; true when it is complete (the text is plain).
    bool appendKey(std::string_view text, std::string& out) const;

  private:
    std::uint8_t rankOf(char c) const { return m_rank[static_cast<unsigned char>(c)]; }
    bool ranksHoldForPairs(const Collation& collation) const;
    void appendPartialKey(std::string_view text, std::string& out) const;

    std::array<std::uint8_t, 256> m_rank{}; // 0 for a character without a rank
};

// Ends a key whose text goes on with a character without a rank. Alone, it is the key
// of a text whose first character has none: it tells nothing, so that every
// comparison with it asks the collation.
inline constexpr char kUnknownRest = '\xFF';

// The order of two keys of appendKey, at least one of them incomplete (two complete
// keys compare bytewise): negative, 0 or positive, or nullopt when the keys cannot
// tell and the texts must be collated.
std::optional<std::int32_t> comparePartialRankKeys(std::string_view a, std::string_view b);

} // namespace birth
