#pragma once
// The register's ancestors of a record as the chart draws them: each person's name
// from their own record where it is linked, else as the child's record writes it,
// with the birth date as the record panel shows it.
//   {Ann Hale; father linked to John Hale's record; mother "Hale, Eve (Ward)", two
//    records fit}  -> "Hale, Ann" May 1, 1885; "Hale, John" March 2, 1850 (Linked);
//                     "Hale, Eve (Ward)" (Possible, the two records)

#include "core/family/Ancestors.h"
#include "core/records/Conversions.h"
#include "ui/family/PedigreeTree.h"

namespace birth {

PedigreeTree pedigreeOf(const AncestorsTree& ancestors, const MonthNames& monthNames);

} // namespace birth
