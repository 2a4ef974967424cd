#pragma once
// What the ancestors chart draws: the record shown first, then its ancestors, each
// entry pointing to the entries of its father and mother. An entry is a parent's own
// birth record where the register links it, the possible records where several fit,
// or the name as the child's record writes it where none does.

#include <QString>
#include <cstdint>
#include <vector>

namespace birth {

class BirthRecord;

// How an entry is tied to the child it is a parent of (the first entry: Linked).
enum class AncestorLink {
    Linked,    // the parent's own birth record
    Possible,  // several records fit, none is taken
    NotLinked, // named, with no birth record in the register
};

struct PedigreeEntry {
    // "Smith, John" from the own record, else the name as the child's record writes it.
    QString name = {};
    // As the record panel shows it; empty without an own record.
    QString birthDate = {};
    const BirthRecord* record = nullptr;           // Linked only
    std::vector<const BirthRecord*> possible = {}; // Possible only
    AncestorLink link = AncestorLink::Linked;
    // Met before on another line (cousins who married): its own ancestors stand there.
    bool repeated = false;
    // Indexes of the parents' entries; kNone where the register names none.
    static constexpr std::int32_t kNone = -1;
    std::int32_t father = kNone;
    std::int32_t mother = kNone;
};

// Entry 0 is the record shown; parents come after their children.
using PedigreeTree = std::vector<PedigreeEntry>;

} // namespace birth
