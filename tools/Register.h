#pragma once

#include "Random.h"

#include <span>
#include <string>
#include <vector>

namespace birth::sample {

// A father and mother as the clerks wrote them, shared by all their children.
struct Couple {
    std::string father; // natural order; "---" or "Unknown" when not known
    std::string mother;
    std::string motherOtherForm; // how another clerk sometimes wrote her
    std::string colour;
    std::string residence;
    std::string occupation;
};

// One child's entry before it is written out: facts only, no clerk's quirks.
struct Birth {
    int couple = 0;
    std::string lastName;
    std::string firstName;
    bool male = false;
    int bornDay = 0; // day number, see CivilDate.h
    int registeredDay = 0;
    std::string place;
    std::string note;
    int twin = -1; // index in Register::births of the twin, -1 for a single birth
};

struct Register {
    std::vector<Couple> couples;
    std::vector<Birth> births; // in the order of registration
};

// The county's births of about 1871 to 1899, exactly entryCount of them, as families of a
// few children each, in the order the clerks entered them.
Register makeRegister(Random& random, int entryCount);

// The births' indices by registration day; the generation order breaks ties so that twins,
// generated together, stay side by side and the result does not depend on the sort algorithm.
std::vector<int> registrationOrder(std::span<const Birth> births);

// The births taken in `order`, each twin's index following its twin.
std::vector<Birth> reordered(std::vector<Birth> births, std::span<const int> order);

} // namespace birth::sample
