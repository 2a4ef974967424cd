#pragma once
// The sort keys of the records in one order, prepared once per sort so that each
// Compare of the quicksort looks at bytes instead of building and collating two key
// texts. Every compare gives the result the collation of the key texts gives.

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <tbb/enumerable_thread_specific.h>

#include "core/sorting/SortOrder.h"
#include "core/text/TextArena.h"

namespace birth {

class AsciiRanks;
class Collation;
class Records;

// The prepared keys of the records, by position; exchanged with the records so that
// each position keeps its record's key. Made on every core, a chunk of positions a
// task. compare and swap may be called on several threads at once for different
// positions (sortPositionsInParallel): a collation key made on the way is kept in
// the bytes of the thread that made it, which never move, since the position may be
// handed to another thread that reads the key while its maker goes on adding keys.
class SortKeyTable {
  public:
    SortKeyTable(const Records& records, SortOrder order, const Collation& collation);
    SortKeyTable(const SortKeyTable&) = delete;
    SortKeyTable& operator=(const SortKeyTable&) = delete;

    // Negative, 0 or positive like the collation of the key texts at e1 and e2.
    std::int32_t compare(std::uint32_t e1, std::uint32_t e2);

    void swap(std::uint32_t e1, std::uint32_t e2) { std::swap(entryAt(e1), entryAt(e2)); }

  private:
    static constexpr std::size_t kPrefixWords = 2;
    static constexpr std::size_t kPrefixSize = 8 * kPrefixWords;
    // The first sixteen bytes of a key as two numbers; most comparisons stop there.
    using Prefix = std::array<std::uint64_t, kPrefixWords>;

    // Zeros after a short key. Two prefixes are equal only when both keys are longer
    // or the keys are the same: a complete key holds no zero after its section end,
    // and an incomplete one no zero at all.
    static Prefix prefixOf(std::string_view key);
    static bool wordsTell(std::uint64_t a, std::uint64_t b);

    static constexpr unsigned kKeySizeBits = 22;
    struct Entry {
        Prefix prefix;
        std::uint64_t keyRef : 40; // where the key is kept: its chunk's keys, then there (keyAt)
        // Fields are kept whole, so a key may be long: up to kLongestKey, a field of two
        // million characters; a longer one is left to the collation (makeChunk).
        std::uint64_t size : kKeySizeBits;
        std::uint64_t complete : 1;
        // Complete, and its two sections alike: the text has no hyphen or apostrophe.
        std::uint64_t unmarked : 1;
        // The collation's key once made, its size in front (collationKeyOf); null before.
        const char* collationKey;
    };

    // Keys and entries are kept in chunks rather than two blocks of tens of megabytes:
    // after a large load, the memory its pick lists freed is in pieces, and chunks fit there.
    static constexpr unsigned kEntryChunkBits = 14;
    static constexpr std::uint32_t kEntryChunkSize = std::uint32_t{1} << kEntryChunkBits;

    Entry& entryAt(std::uint32_t e) { return m_entryChunks[e >> kEntryChunkBits][e & (kEntryChunkSize - 1)]; }
    // A chunk's keys are referred to below this bit, the chunk above it.
    static constexpr unsigned kKeyRefBits = 26;
    static constexpr std::size_t kChunkKeyBytes = std::size_t{1} << kKeyRefBits;
    static constexpr std::size_t kLongestKey = (std::size_t{1} << kKeySizeBits) - 1;
    std::string_view keyOf(const Entry& entry) const
    {
        return std::string_view(m_keys[entry.keyRef >> kKeyRefBits])
            .substr(entry.keyRef & ((std::uint64_t{1} << kKeyRefBits) - 1), entry.size);
    }
    // Makes the entries of the chunk that starts at `first`.
    void makeChunk(std::uint32_t first, const AsciiRanks& ranks);
    // The key after its prefix; empty for a key no longer than the prefix.
    std::string_view restOf(const Entry& entry) const
    {
        return keyOf(entry).substr(std::min<std::size_t>(entry.size, kPrefixSize));
    }
    // Whether an unmarked key's first section and its end fit in the prefix: another
    // unmarked key with the same prefix then has the same first section, so the same key.
    static bool prefixHoldsSection(const Entry& entry) { return entry.size <= 2 * kPrefixSize - 1; }

    // Equal prefixes, at least one key incomplete.
    std::int32_t compareIncompleteAfterPrefix(std::uint32_t e1, std::uint32_t e2);
    std::int32_t compareCollationKeys(std::uint32_t e1, std::uint32_t e2);

    void makeCollationKey(Entry& entry, std::uint32_t position);
    static std::string_view collationKeyOf(const Entry& entry)
    {
        std::uint32_t size = 0;
        std::memcpy(&size, entry.collationKey, sizeof size);
        return {entry.collationKey + sizeof size, size};
    }

    const Records& m_records;
    const Collation& m_collation;
    const SortOrder m_order;
    std::vector<std::string> m_keys; // every key, packed: an entry chunk's its own, no longer than they
    // The collation keys made so far, each thread's its own.
    tbb::enumerable_thread_specific<TextArena> m_collationKeys;
    std::vector<std::unique_ptr<Entry[]>> m_entryChunks;
};

// Inline: the quicksort calls it for every comparison.
inline std::int32_t SortKeyTable::compare(std::uint32_t e1, std::uint32_t e2)
{
    const Entry& a = entryAt(e1);
    const Entry& b = entryAt(e2);
    const bool complete = a.complete && b.complete;
    for (std::size_t w = 0; w < kPrefixWords; ++w) {
        if (a.prefix[w] == b.prefix[w])
            continue;
        if (complete || wordsTell(a.prefix[w], b.prefix[w]))
            return a.prefix[w] < b.prefix[w] ? -1 : 1;
        // They differ first at the mark that ends an incomplete key.
        return compareCollationKeys(e1, e2);
    }
    if (!complete)
        return compareIncompleteAfterPrefix(e1, e2);
    if (a.unmarked && b.unmarked && prefixHoldsSection(a))
        return 0;
    return restOf(a).compare(restOf(b));
}

// Whether two different prefix words differ first in a byte that tells their order:
// not the mark that ends an incomplete key. Bytes before it are equal and no such
// mark, since a mark ends its key and two keys ending alike would be the same.
inline bool SortKeyTable::wordsTell(std::uint64_t a, std::uint64_t b)
{
    const int shift = 56 - std::countl_zero(a ^ b) / 8 * 8;
    const auto known = [shift](std::uint64_t prefix) { return (prefix >> shift & 0xFF) != 0xFF; };
    return known(a) && known(b);
}

} // namespace birth
