#pragma once
// Daitch–Mokotoff Soundex: the codes genealogists use to find a surname under its
// other spellings. A name is coded by the chart (DaitchMokotoffChart.h) from left to
// right, always with the longest spelling that matches; a letter written twice in a
// row is one letter, unless the chart spells the pair itself (TTS, TTSCH); two
// sounds in a row with the same code count once, unless a vowel stands between
// them; a sound with two alternative codes gives the name two codes. Each code is
// six digits, cut or filled with zeros. A letter with a diacritic or a stroke counts
// as its base letter, and æ, ß, þ as AE, SS, TH (ICU's Latin-ASCII transform);
// anything but a letter is left out, and a name of several words is coded as one
// ("Van Dyke" as VANDYKE).
//
// Codes are numbers, smallest first (097500 is 97500).
//   "Smith", "Smyth", "Schmidt" -> {463000}
//   "Schwartz", "Shvarts"       -> {479400}
//   "Auerbach", "Orbach"        -> {97400, 97500}     (CH as in Bach or as in church)
//   "Kleinman"                  -> {586660}           (MN and NM are coded as two sounds)
//   "Rosstead", "Rostead"       -> {943300}           (SST as ST)
//   "Żukowski", "Zukowski"      -> {457450}           (Ż as Z)
//   "", "---"                   -> {}

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace birth {

std::vector<std::uint32_t> daitchMokotoffCodes(std::u16string_view name);

// A name coded as it is given, piece by piece: the codes of the name so far after
// each piece, for the cost of the piece (a letter is coded once the letters that
// decide its sound are known). Pieces are to break at blanks.
//   coder.append(u"van"); coder.codes()  -> the codes of "van"
//   coder.append(u" dyke"); coder.codes() -> the codes of "van dyke"
class DaitchMokotoffCoder {
  public:
    DaitchMokotoffCoder();

    void append(std::u16string_view piece);
    std::vector<std::uint32_t> codes() const;

  private:
    // One way of reading the name so far.
    struct Branch {
        std::string code;
        std::string_view lastSound; // the code of the sound before, empty after a vowel

        bool operator==(const Branch&) const = default;
        auto operator<=>(const Branch&) const = default;
    };

    static void codeSound(std::vector<Branch>& branches, std::string_view alternatives);
    // Letters whose doubling, and chart letters whose sound, the letters still to come
    // may change; all of them when `complete`.
    void undouble(bool complete);
    void codeSounds(bool complete);

    std::string m_letters;      // not yet undoubled
    std::string m_chartLetters; // undoubled, not yet coded
    std::vector<Branch> m_branches;
    bool m_coded = false; // whether the first sound is coded
};

// Whether two names share a code: they sound alike. Both code lists sorted.
bool shareCode(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b);

} // namespace birth
