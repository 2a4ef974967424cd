#pragma once
// Each family's father's and mother's own birth among the records, by the rules of
// OwnBirthRules.h, records known by their index.

#include <cstdint>
#include <span>
#include <stop_token>
#include <string>
#include <vector>

#include "core/family/FamilyKeys.h"

namespace birth {

// The children of every family by their index among the records, family after family.
struct FamilyMembers {
    std::vector<std::uint32_t> children; // each family's in birth order, undated last
    std::vector<std::uint32_t> starts;   // where each family's begin, and the end of the last

    std::size_t count() const { return starts.size() - 1; }
    std::span<const std::uint32_t> of(std::size_t family) const
    {
        return std::span(children).subspan(starts[family], starts[family + 1] - starts[family]);
    }
};

struct ParentLink {
    static constexpr std::uint32_t kNone = UINT32_MAX;
    std::uint32_t record = kNone;
    std::vector<std::uint32_t> possible; // when not linked
};

struct FamilyParents {
    ParentLink father;
    ParentLink mother;
};

// `keys` those of `records`; `locale` as for NameFolding. On every core the caller's
// arena offers; part made once `stop` is requested.
std::vector<FamilyParents> linkParents(std::span<const BirthRecord* const> records,
                                       const std::vector<FamilyKeys>& keys, const FamilyMembers& families,
                                       const std::string& locale, std::stop_token stop);

} // namespace birth
