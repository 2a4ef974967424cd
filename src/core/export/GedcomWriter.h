#pragma once
// Records as GEDCOM 5.5.1, the file family-tree programs read: UTF-8, lineage-linked.
// Each record becomes its child (name, sex, birth with date, place and a citation of
// the book's page and line, the notes); the parents of each family become a husband
// with his occupations, a wife with her birth surname when the register gives it,
// and the family with its children and residences. One source stands for each book.
//
// With generations (ExportLinks.h) the families are those the generations found,
// and a parent linked to their own birth among the records written is that record's
// person: one INDI with their birth, FAMC to their parents' family and FAMS to each
// family they are a parent in, a father's occupations and a mother's married
// surnames. A parent written apart gets a note naming their own record when it is
// not written, or the records that may be it. Without generations the families are
// one generation's (FamilyGroups), each parent written apart.
//
//   "Ashwell, Sarah  (Penhale)" -> 1 NAME Sarah /Penhale/
//                                  1 NAME Sarah /Ashwell/
//                                  2 TYPE married
//   birth date "00180307"       -> 2 DATE BET 1800 AND 1899

#include <ostream>

#include "core/export/ExportLinks.h"
#include "core/export/ExportTexts.h"

namespace birth {

class Collation;

// Writes `records` to `out` as they come; the families, the parents and the sources
// follow the children. The records are put into text on every core and written in
// their order (exportInChunks); `progress` is told by whichever thread writes, one
// call at a time. `links` may be null, for one generation.
ExportOutcome writeGedcom(std::ostream& out, const RecordSequence& records, const ExportTexts& texts,
                          const Collation& collation, const ExportLinks* links = nullptr,
                          const ExportProgress& progress = {});

} // namespace birth
