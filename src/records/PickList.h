#pragma once
// A list of texts in collation order, free of duplicates under the collation. Adding
// a text that compares equal to an entry changes nothing, so each entry keeps the
// spelling met first ("SMITH, JOHN" after "Smith, John" adds nothing).
//
// Built in one go, read afterwards: each distinct byte text is collated once, an
// equal sort key is found by hashing, and the order is settled by one sort when the
// entries are read. A sorted tree kept up to date on every add costs a cache miss
// per level, which dominated the start-up parse.

#include <string>
#include <string_view>
#include <vector>

#include "records/TextSet.h"

namespace birth {

class Collation;

class PickList {
  public:
    explicit PickList(const Collation& collation);

    void add(std::string_view text);

    std::size_t size() const { return m_entries.size(); }
    bool empty() const { return m_entries.empty(); }
    // The entries in order.
    std::vector<std::string> entries() const;
    // The first and last entries; empty texts when the list is empty.
    std::string first() const;
    std::string last() const;

  private:
    struct Entry {
        std::string sortKey;
        std::string text; // the first spelling with this key
    };
    static bool inOrder(const Entry& a, const Entry& b) { return a.sortKey < b.sortKey; }

    const Collation& m_collation;
    TextSet m_seenTexts;          // exact bytes already offered
    TextSet m_seenKeys;           // sort keys of the entries
    std::vector<Entry> m_entries; // in the order added
};

} // namespace birth
