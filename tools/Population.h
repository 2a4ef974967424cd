#pragma once

#include "Random.h"
#include "Register.h"

#include <vector>

namespace birth::sample {

// Whose child a birth of the register is, as the population knows it.
struct Parentage {
    int family = -1; // index in Register::couples; -1 when neither parent is named
    int father = -1; // index in Register::births of the father's own birth, -1 when not in it
    int mother = -1;

    bool operator==(const Parentage&) const = default;
};

struct Population {
    Register reg;                     // the births in the order of registration
    std::vector<Parentage> parentage; // one for each of reg.births
};

// A county's births of 1750 to 1899, exactly entryCount of them: settlers' families, whose
// children grow up, marry one another or newcomers and appear as the parents of later
// births, sons now and then named for their fathers or grandfathers.
Population makePopulation(Random& random, int entryCount);

} // namespace birth::sample
