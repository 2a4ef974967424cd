#pragma once

#include "Random.h"
#include "Register.h"

#include <span>
#include <string>
#include <string_view>

// The parts of an entry that the register of families and the simulated population both
// make the same way: names, how the clerks wrote the parents, delays and remarks.
namespace birth::sample {

inline constexpr std::string_view kColours[] = {"W", "B", "Mu", "C"};
inline constexpr int kColourWeights[] = {820, 130, 35, 15};

// A name from `pool`, now and then with a middle name.
std::string givenNames(Random& random, std::span<const std::string_view> pool, int middlePerMille);

// "John Henry" -> "J. H."
std::string initials(const std::string& given);

// Suffixes come in the clerks' several ways of writing them, now and then before the last name.
std::string fatherAsWritten(Random& random, const std::string& given, std::string_view surname);

// A married mother: maiden name in parentheses before or after the last name, as a middle
// name, or left out, as often as `formWeights` tell in that order; `other` is how another
// clerk sometimes wrote her.
struct MotherForms {
    std::string usual;
    std::string other;
};
MotherForms marriedMotherForms(Random& random, std::span<const int, 4> formWeights, const std::string& given,
                               std::string_view maiden, std::string_view married);

// Days between a birth and its entry: most within two months, a few years late.
int registrationDelay(Random& random);

// A first name for a child, unlike its brothers' and sisters' where a few tries allow.
std::string childName(Random& random, bool male, std::vector<std::string>& siblingNames);

// The remark on an entry, if any; a stillborn or unnamed child loses its first name.
void addNote(Random& random, const Couple& couple, bool foundlings, Birth& birth);

} // namespace birth::sample
