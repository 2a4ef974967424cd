#pragma once

#include "PageLayout.h"
#include "Register.h"

#include <cstdint>
#include <map>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace birth::sample {

// Written beside the books; the folder reading takes only the books' own names.
inline constexpr std::string_view kPlantedFaultsFileName = "planted-faults.tsv";

// Faults a transcription check should find, planted in the generated entries: about
// one of each kind in every thousand lines and a skipped page in every hundred pages
// (at least one of each in every book that has room for it):
//   duplicate           a later entry written again as an earlier one, the same child,
//                       born the same day or a day later; its detail is the first
//                       entry's "book/page/line"
//   impossible-date     a day the month does not have (February 30, April 31...), or a
//                       year of the 1990s, far outside any register's years
//   contradicting-sex   the other sex for a first name written with one sex alone
//   skipped-page        a page number no entry has: the pages after it move up one
// Each is planted in an entry of none of the others, whose birth date and first name
// are written whole, so that it is found for the one reason it was planted for.
class PlantedFaults {
  public:
    struct Fault {
        std::string kind;
        int book = 0;
        int page = 0;
        int line = 0; // 0 for a skipped page
        std::string detail;
    };

    // `positions` are the entries' places, renumbered here where pages are skipped.
    PlantedFaults(const Register& reg, std::vector<Position>& positions, std::uint64_t seed);

    // The fields of entry `index` as written (page, line, last name ... notes), with the
    // fault planted in it if any; entries must come in order.
    void plant(int index, std::vector<std::string>& fields);

    // Each duplicate's entry index with the index of the entry it writes again.
    const std::map<int, int>& repeats() const { return m_copyOf; }

    // A header line, then a tab-separated line for each fault, in the books' order.
    //   kind book page line detail
    void write(std::ostream& out) const;

  private:
    enum class Kind { Duplicate, ImpossibleDate, ContradictingSex };

    void skipPages(std::vector<Position>& positions, Random& random);
    void chooseEntries(const Register& reg, Random& random);

    const std::vector<Position>& m_positions;
    std::map<int, Kind> m_planted;                  // by entry index
    std::map<int, int> m_copyOf;                    // a duplicate's entry: the entry it repeats
    std::map<int, std::vector<std::string>> m_kept; // the entries to be written again
    std::vector<Fault> m_faults;
};

} // namespace birth::sample
