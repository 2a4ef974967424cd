#pragma once
// The first-name variant table (FirstNameVariantTable.h) folded as names are, so that
// a typed word finds the other forms of the names it is a form of, both ways.
//   formsOf(fold("wm"))      -> william, will, willie, bill, billy      (folded)
//   formsOf(fold("william")) -> wm, will, willie, bill, billy
//   formsOf(fold("Wilma"))   -> nothing: no row holds it
//   formsOf(fold("hal"))     -> harold, harry, henry, hy, hen, hank     (two rows)

#include <string>
#include <unordered_map>
#include <vector>

namespace birth {

class NameFolding;

class FirstNameVariants {
  public:
    explicit FirstNameVariants(const NameFolding& folding);

    // The other forms of every name `foldedWord` is a form of, folded; empty when the
    // table does not know it.
    std::vector<std::string> formsOf(const std::string& foldedWord) const;

  private:
    std::vector<std::vector<std::string>> m_rows;
    // Each folded form to the rows it stands in.
    std::unordered_map<std::string, std::vector<std::size_t>> m_rowsOfForm;
};

} // namespace birth
