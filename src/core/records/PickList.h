#pragma once
// A list of texts in collation order, free of duplicates under the collation. Adding
// a text that compares equal to an entry changes nothing, so each entry keeps the
// spelling met first ("SMITH, JOHN" after "Smith, John" adds nothing).
//
// Built in one go, read afterwards. A text of printable ASCII gets the cheap exact
// key of AsciiRanks, so equal texts are found by hashing that key; any other text
// gets the collation's own sort key once. The order is settled by one sort when the
// entries are first read; that sort also drops an entry that equals an earlier one
// of the other kind (say "Smith" and "Smith" with an ignorable control character).
//
// Each entry keeps the encoding of the book it came from; texts are compared as the
// characters they stand for, so "Nu\xF1ez" from a Windows-1252 book and
// "Nu\xC3\xB1ez" from a UTF-8 book are one entry, spelt as met first.

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/text/AsciiRanks.h"
#include "core/text/TextArena.h"
#include "core/text/TextEncoding.h"
#include "core/text/TextSet.h"

namespace birth {

class Collation;

class PickList {
  public:
    explicit PickList(const Collation& collation);
    // With the ranks already read off `collation`: several lists need them only once.
    PickList(const Collation& collation, const AsciiRanks& ranks);

    // Leaves out a text longer than kLongestText: a choice of thousands of
    // characters is none anyone picks, and its record keeps it whole all the same.
    void add(std::string_view text, TextEncoding encoding = TextEncoding::Windows1252);

    // Puts the entries in order now rather than at the first read.
    void settle() const { settledOrder(); }

    std::size_t size() const { return settledOrder().size(); }
    bool empty() const { return size() == 0; }
    // The entries in order, each in the encoding it was added in.
    std::vector<std::string> entries() const;
    std::vector<EncodedText> encodedEntries() const;

    // The longest text taken; record fields are nearly always far shorter.
    static constexpr std::size_t kLongestText = 4095;

  private:
    friend class PickListGathering;

    // Its texts are kept in the sets and arenas below, which never move them. Packed
    // into 32 bytes: a city register's parent lists hold hundreds of thousands.
    class Entry {
      public:
        Entry(std::string_view rankKey, std::string_view text, TextEncoding encoding, bool complete)
            : m_rankKey(rankKey.data()), m_text(text.data()), m_rankKeySize(size16(rankKey)),
              m_textSize(size16(text)), m_encoding(encoding), m_complete(complete)
        {
        }
        std::string_view rankKey() const { return {m_rankKey, m_rankKeySize}; } // complete or not
        std::string_view text() const { return {m_text, m_textSize}; } // the first spelling with this key
        TextEncoding encoding() const { return m_encoding; }
        bool complete() const { return m_complete; }
        // The collation's key: made on adding for an incomplete rank key, on first need
        // for a complete one; no data until made (a made key is never empty).
        std::string_view collationKey() const { return {m_collationKey, m_collationKeySize}; }
        void setCollationKey(std::string_view key) const
        {
            m_collationKey = key.data();
            m_collationKeySize = size16(key);
        }

      private:
        static std::uint16_t size16(std::string_view text) { return static_cast<std::uint16_t>(text.size()); }

        const char* m_rankKey;
        const char* m_text;
        mutable const char* m_collationKey = nullptr;
        std::uint16_t m_rankKeySize;
        std::uint16_t m_textSize;
        mutable std::uint16_t m_collationKeySize = 0;
        TextEncoding m_encoding;
        bool m_complete;
    };

    // An entry with the place of the text that made it among those offered.
    struct Met {
        Entry entry;
        std::uint32_t item;
    };
    // Settles the list from entries met in shards: keys unique among each kind, each
    // kind sorted by its key, the one met first kept where two kinds meet.
    void settleMet(std::vector<Met> complete, std::vector<Met> incomplete);

    const std::vector<std::uint32_t>& settledOrder() const;
    int compare(const Entry& a, const Entry& b) const;
    std::string_view collationKeyOf(const Entry& entry) const;

    const Collation& m_collation;
    AsciiRanks m_ranks;
    // Exact bytes already offered; the same bytes may be other characters in UTF-8.
    TextSet m_seenTexts;
    TextSet m_seenUtf8Texts;
    TextSet m_completeKeys;   // complete rank keys of the entries
    TextSet m_otherKeys;      // collation keys of the entries with incomplete rank keys
    mutable TextArena m_keys; // incomplete rank keys, and collation keys made later
    // A gathering's (PickListGathering.h): a deque never moves them.
    std::deque<TextSet> m_gatheredKeys;
    std::deque<TextArena> m_gatheredTexts;
    std::vector<Entry> m_entries; // in the order added
    // Positions in m_entries, in collation order; settled on first read.
    mutable std::vector<std::uint32_t> m_order;
    mutable bool m_settled = true;
};

// The lists a load gathers for the search boxes and the year range.
struct PickLists {
    explicit PickLists(const Collation& collation) : PickLists(collation, AsciiRanks(collation)) {}
    PickLists(const Collation& collation, const AsciiRanks& ranks)
        : pages(collation, ranks), fathers(collation, ranks), mothers(collation, ranks),
          places(collation, ranks), residences(collation, ranks), years(collation, ranks)
    {
    }
    PickList pages;
    PickList fathers;
    PickList mothers;
    PickList places;
    PickList residences;
    PickList years; // birth years as decimal texts, added by convertDate

    // Settles every list, each on a worker thread.
    void settle() const;
};

} // namespace birth
