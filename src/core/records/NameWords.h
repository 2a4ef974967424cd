#pragma once
// The words of a parent's name that are neither a given name nor a surname on their
// own, as clerks write them. The words are ASCII, so they read alike in either
// encoding; blanks between words are spaces.

#include <cstddef>
#include <span>
#include <string_view>

namespace birth {

// Where the generation suffix written as the last of several words of `name` begins;
// npos when the last word is none, or the only one. A generation suffix is Jr, Sr,
// Jnr, Snr, Junior, Senior, II, III or IV, in any letter case, with or without a full
// stop.
//   "William Blythe II" -> 15     "John Smith, jr." -> 12     "George HARRIS JNR." -> 14
//   "II", "John Ivory", "John Smith V", "John Smith Jnr.." -> npos
std::size_t generationSuffixAt(std::string_view name);

// Where the surname that ends `name` begins, 0-based, when its last word begins at
// `lastWord`: in front of the lower-case particles written before that word (de, de
// la, del, van, van der, von, du, da, di, le, la, ten, ter, in any run).
//   ("Maria de la Cruz", 12) -> 6     ("Jan van der Berg", 12) -> 4
//   ("Peter De Vries", 9)    -> 9     ("de Witt", 3) -> 0
std::size_t surnameStart(std::string_view name, std::size_t lastWord);

// The bytes of the particles, and the blanks after them, that begin `text`.
//   "de la Cruz" -> 6 ("de la ")     "van der Berg" -> 8     "Cruz", "De Vries", "de" -> 0
std::size_t leadingParticles(std::string_view text);

// Whether `word` is one of `lowerCaseWords`, the letter case of A to Z ignored.
bool isOneOfIgnoringCase(std::string_view word, std::span<const std::string_view> lowerCaseWords);

} // namespace birth
