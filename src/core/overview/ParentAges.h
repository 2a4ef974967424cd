#pragma once
// The parents' ages at their children's births, where the register links a parent to
// the record of their own birth: a mother younger than kYoungestParent or older than
// kOldestMother, a father younger than kYoungestParent, is a line to check. An age is
// in whole years where both dates are whole; where one gives its year alone, the
// difference of the years says an age only when it cannot be one year less or more
// across the limit (13 years apart: younger than 14; 57 apart: older than 55).
//   mother born 1870-05-01, child born 1884-04-30         -> YoungMother, 13
//   mother born 1870-05-01, child born 1884-05-01         -> nothing (14)
//   mother born 1826 (year alone), child born 1883-01-02  -> OldMother, 57

#include <span>
#include <vector>

#include "core/overview/LinesToCheck.h"

namespace birth {

class Generations;

// A child's record with one parent's own birth record.
struct ParentLink {
    const BirthRecord* child = nullptr;
    const BirthRecord* parent = nullptr;
    bool mother = false;
};

// Every child of every family with each of its linked parents.
std::vector<ParentLink> parentLinksOf(const Generations& generations);

void findParentAges(std::span<const ParentLink> links, std::vector<LineToCheck>& lines);

} // namespace birth
