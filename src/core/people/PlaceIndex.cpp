/*
 * Matches a typed place against each distinct spelling once, then gives each record the answers of
 * its two spellings, so the text work grows with the spellings and not with the records. Birth
 * places and residences share one list of folded spellings, into which each record holds two
 * positions.
 */
#include "core/people/PlaceIndex.h"

#include <algorithm>

#include "core/people/Spellings.h"
#include "core/records/BirthRecord.h"

namespace birth {

PlaceIndex::PlaceIndex(const std::vector<const BirthRecord*>& records, const std::string& locale)
    : m_folding(locale)
{
    const Spellings birthPlaces = spellingsOf(records, [](const BirthRecord& r) { return r.birthPlace(); });
    const Spellings residences = spellingsOf(records, [](const BirthRecord& r) { return r.residence(); });
    m_places.reserve(birthPlaces.texts.size() + residences.texts.size());
    for (const std::u16string& place : birthPlaces.texts)
        m_places.push_back(foldedFromEachWord(place, m_folding));
    for (const std::u16string& place : residences.texts)
        m_places.push_back(foldedFromEachWord(place, m_folding));
    m_birthPlaceOf = birthPlaces.ofRecord;
    // Residences follow the birth places in the one list of places.
    const auto firstResidence = static_cast<std::uint32_t>(birthPlaces.texts.size());
    m_residenceOf.reserve(records.size());
    // With 3 birth place spellings, residence spelling 0 stands at 3, so one list of matches
    // serves both.
    for (const std::uint32_t residence : residences.ofRecord)
        m_residenceOf.push_back(firstResidence + residence);
}

std::vector<char> PlaceIndex::fits(std::u16string_view typed) const
{
    const std::vector<char> matching = spellingsMatching(m_folding.fold(typed));
    std::vector<char> fit(m_birthPlaceOf.size());
    for (std::size_t i = 0; i < fit.size(); ++i)
        fit[i] = static_cast<char>(matching[m_birthPlaceOf[i]] || matching[m_residenceOf[i]]);
    return fit;
}

std::vector<char> PlaceIndex::spellingsMatching(const std::string& folded) const
{
    std::vector<char> matches(m_places.size());
    std::transform(m_places.begin(), m_places.end(), matches.begin(), [&folded](const auto& fromWords) {
        // Each entry runs from one word to the end of the place, so the typed text may span words
        // but must start at one. An empty text begins every entry.
        return std::any_of(fromWords.begin(), fromWords.end(),
                           [&folded](const std::string& from) { return from.starts_with(folded); });
    });
    return matches;
}

} // namespace birth
