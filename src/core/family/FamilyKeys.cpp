/*
 * Turns each record's names, places and dates into numbers that are compared in place of the
 * texts. keysOf splits and folds one record's texts through a Folder, which remembers the key of
 * each text it has met; familyKeysOf runs it over the records in parallel, with one Folder per
 * thread. ownNameVariants folds and joins in the same way, so its keys can be compared with
 * fatherOwn, motherOwn and own. A change to the folding or joining has to reach all of these.
 */
#include "core/family/FamilyKeys.h"

#include <tbb/blocked_range.h>
#include <tbb/enumerable_thread_specific.h>
#include <tbb/parallel_for.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <functional>
#include <unordered_map>

#include "core/export/ParentNames.h"
#include "core/people/FirstNameVariantTable.h"
#include "core/people/NameFolding.h"
#include "core/records/BirthRecord.h"

namespace birth {

namespace {

// Spreads a change in any bit over the whole number, so that keys cut to 32 bits still differ.
constexpr std::uint64_t mix(std::uint64_t value)
{
    value += 0x9E3779B97F4A7C15ULL;
    value = (value ^ (value >> 30)) * 0xBF58476D1CE4E5B9ULL;
    value = (value ^ (value >> 27)) * 0x94D049BB133111EBULL;
    return value ^ (value >> 31);
}

// The parts in their order; 0 when every part is 0.
std::uint64_t joined(std::initializer_list<std::uint64_t> parts)
{
    std::uint64_t key = 0;
    bool given = false;
    for (const std::uint64_t part : parts) {
        // The key so far goes into the next step, so order and number of parts count: a surname
        // and given name joined with an empty suffix differ from the same two joined alone.
        key = mix(key ^ part);
        given = given || part != 0;
    }
    return given ? key : 0;
}

// An empty text keeps the key 0, so a name of nothing but blanks or punctuation counts as not
// given.
std::uint64_t keyOfFolded(const std::string& folded)
{
    return folded.empty() ? 0 : mix(std::hash<std::string>{}(folded));
}

std::uint64_t keyOf(std::string_view text, TextEncoding encoding, const NameFolding& folding)
{
    return keyOfFolded(folding.fold(decode(text, encoding)));
}

// Folds texts, remembering those met before: names and places repeat throughout a register.
class Folder {
  public:
    explicit Folder(const std::string& locale) : m_folding(locale) {}

    // The map keeps a view of the text, not a copy, so the text must outlive the Folder. A
    // temporary string must not be passed here.
    std::uint64_t keyOf(std::string_view text, TextEncoding encoding)
    {
        if (text.empty())
            return 0;
        // One map per encoding, as the same bytes can stand for different letters in each.
        auto& known = m_known[static_cast<std::size_t>(encoding)];
        const auto [entry, added] = known.try_emplace(text, 0);
        if (added) {
            m_decoded.clear();
            appendDecoded(text, encoding, m_decoded);
            entry->second = keyOfDecoded();
        }
        return entry->second;
    }

  private:
    std::uint64_t keyOfDecoded() const { return keyOfFolded(m_folding.fold(m_decoded)); }

    NameFolding m_folding;
    std::array<std::unordered_map<std::string_view, std::uint64_t>, 2> m_known;
    // Kept between calls so that its room is used again.
    std::u16string m_decoded;
};

// Gives the whole text when it has no blank: "Mary Ann" and "Mary" both give "Mary".
std::string_view firstWord(std::string_view words)
{
    return words.substr(0, words.find(' '));
}

FamilyKeys keysOf(const BirthRecord& record, Folder& folder)
{
    const TextEncoding encoding = record.encoding();
    const auto key = [&](std::string_view text) { return folder.keyOf(text, encoding); };
    FamilyKeys keys;
    std::uint64_t father = 0;
    std::uint64_t mother = 0;
    if (namesParent(record.father())) {
        const ParentName named = splitParentName(record.father());
        const std::uint64_t surname = key(named.surname);
        const std::uint64_t given = key(named.given);
        father = joined({surname, given, key(named.suffix)});
        // Needs both parts, as a surname alone would match everyone who bears it. Joined as own is
        // below, so that a father's name equals the name in his own birth record.
        keys.fatherOwn = surname && given ? joined({surname, given}) : 0;
        keys.fatherAsSpouse = static_cast<std::uint32_t>(joined({surname, key(firstWord(named.given))}));
    }
    if (namesParent(record.mother())) {
        const ParentName named = splitMotherName(record.mother());
        const std::uint64_t surname = key(named.surname);
        const std::uint64_t given = key(named.given);
        const std::uint64_t birthSurname = key(named.birthSurname);
        mother = joined({surname, given, key(named.suffix)});
        keys.motherBirthSurname = static_cast<std::uint32_t>(birthSurname);
        keys.motherAsSpouse = static_cast<std::uint32_t>(joined({surname, key(firstWord(named.given))}));
        // Takes the birth surname in place of the married one, since her own birth record carries
        // that.
        keys.motherOwn = birthSurname && given ? joined({birthSurname, given}) : 0;
    }
    // The father is mixed once more than the mother, so the two are not interchangeable, and a
    // record naming just one parent still has a couple.
    keys.couple = father || mother ? mix(mix(father) ^ mother) : 0;
    const std::uint64_t last = key(record.lastName());
    const std::uint64_t first = key(record.firstName());
    keys.own = last && first ? joined({last, first}) : 0;
    keys.colour = static_cast<std::uint32_t>(key(record.color()));
    keys.residence = static_cast<std::uint32_t>(key(record.residence()));
    keys.birthPlace = static_cast<std::uint32_t>(key(record.birthPlace()));
    keys.born = birthDayOf(record.birthDate());
    // The register date's year stands in only when the birth date has no whole year.
    if (!keys.born.known())
        keys.born = registeredDayOf(record.recordDate());
    keys.sex = sexOf(record.sex());
    return keys;
}

bool equalIgnoringAsciiCase(std::string_view a, std::string_view b)
{
    return std::ranges::equal(a, b, [](char x, char y) { return std::tolower(x) == std::tolower(y); });
}

// The words of `text`, which blanks part.
std::vector<std::string_view> wordsOf(std::string_view text)
{
    std::vector<std::string_view> words;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find(' ', start), text.size());
        words.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return words;
}

} // namespace

std::vector<std::uint64_t> ownNameVariants(const BirthRecord& child, bool mother, const NameFolding& folding)
{
    const ParentName named = mother ? splitMotherName(child.mother()) : splitParentName(child.father());
    const std::string_view first = firstWord(named.given);
    // Keeps its leading blank, so that a form can be put straight in front: "Wm Henry" leaves "
    // Henry", and "William" makes "William Henry".
    const std::string_view rest = named.given.substr(first.size());
    const std::uint64_t surname =
        keyOf(mother ? named.birthSurname : named.surname, child.encoding(), folding);
    std::vector<std::uint64_t> variants;
    // A mother without a birth surname ends here, as motherOwn is 0 for her too.
    if (surname == 0 || first.empty())
        return variants;
    for (const std::string_view row : kFirstNameVariantTable) {
        const std::vector<std::string_view> forms = wordsOf(row);
        if (std::ranges::none_of(forms,
                                 [&](std::string_view form) { return equalIgnoringAsciiCase(form, first); }))
            continue;
        for (const std::string_view form : forms) {
            if (equalIgnoringAsciiCase(form, first))
                continue;
            // The joined name is a temporary, so it goes through the free keyOf and not through a
            // Folder, which would keep a view of it.
            const std::uint64_t given = keyOf(std::string(form).append(rest), child.encoding(), folding);
            variants.push_back(joined({surname, given}));
        }
    }
    // A first name may stand in several rows that share forms, which would give the same key
    // twice.
    std::ranges::sort(variants);
    variants.erase(std::unique(variants.begin(), variants.end()), variants.end());
    return variants;
}

Sex sexOf(std::string_view written)
{
    if (written.empty())
        return Sex::Unknown;
    if (written[0] == 'F' || written[0] == 'f')
        return Sex::Female;
    if (written[0] == 'M' || written[0] == 'm')
        return Sex::Male;
    return Sex::Unknown;
}

std::vector<FamilyKeys> familyKeysOf(std::span<const BirthRecord* const> records, const std::string& locale,
                                     std::stop_token stop)
{
    std::vector<FamilyKeys> keys(records.size());
    // A Folder changes its maps without a lock, so threads must not share one. Each is made when
    // its thread first asks for it.
    tbb::enumerable_thread_specific<Folder> folders([&locale] { return Folder(locale); });
    tbb::parallel_for(tbb::blocked_range<std::size_t>(0, records.size(), 2048),
                      [&](const tbb::blocked_range<std::size_t>& part) {
                          // Checked once per block of up to 2048 records. A skipped block leaves
                          // default keys, which is why the result is dropped below.
                          if (stop.stop_requested())
                              return;
                          Folder& folder = folders.local();
                          for (std::size_t i = part.begin(); i != part.end(); ++i)
                              keys[i] = keysOf(*records[i], folder);
                      });
    if (stop.stop_requested())
        return {};
    return keys;
}

} // namespace birth
