#pragma once
// What the name and place finds share: a field's spellings, each decoded once (the
// register repeats most names and places many times), and the words of a text.
//   wordsOf(u"van der-Berg, Jan", u",-") -> "van", "der", "Berg", "Jan"
//   foldedFromEachWord(u"Glenora Twp") -> fold("Glenora Twp"), fold("Twp")

#include <cstdint>
#include <functional>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

namespace birth {

class BirthRecord;
class NameFolding;

// Blanks (characters 1 to 32) separate words everywhere; these besides, in a field.
inline constexpr std::u16string_view kFieldWordSeparators = u",-";

// The runs of `text` between blanks and the `separators`.
std::vector<std::u16string_view> wordsOf(std::u16string_view text, std::u16string_view separators);

// The text from the start of `first` to the end of `last`, both words of one text.
std::u16string_view spanOf(std::u16string_view first, std::u16string_view last);

// `text` folded whole, then the text from each later word on folded: a typed text
// begins one of them exactly when it begins some word of `text` and what follows.
std::vector<std::string> foldedFromEachWord(std::u16string_view text, const NameFolding& folding);

using FieldOfRecord = std::function<std::string_view(const BirthRecord&)>;

struct Spellings {
    // Each spelling once, decoded, in the order first met.
    std::vector<std::u16string> texts;
    // Each record's spelling, in the order of the records.
    std::vector<std::uint32_t> ofRecord;
};

// The spellings of `field` in `records`; the same bytes are another spelling in the
// other encoding, found on every core. Once `stop` is requested it ends early, with
// nothing.
Spellings spellingsOf(const std::vector<const BirthRecord*>& records, const FieldOfRecord& field,
                      std::stop_token stop = {});

} // namespace birth
