#pragma once
// A pick list gathered from the parts of a register on several threads at once, with
// the entries that adding every text in part order would give (PickList.h). Each
// part's texts are hashed on whichever thread parses the part (PartTexts) and so
// dealt to shards; the parts are then taken in order, each shard by one thread at a
// time and the shards side by side, each text new to its shard keyed there; finish()
// sorts the keys on every core and keeps, of texts alike, the one met first. A city
// register's parent lists would otherwise be gathered on one thread while the other
// cores wait.
//
//   part 1 offers "Smith, John", "Lee, Ann"; part 2 "SMITH, JOHN", "Abbott, Al"
//   -> "Abbott, Al", "Lee, Ann", "Smith, John"

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/records/PickList.h"

namespace birth {

class PickListGathering {
  public:
    static constexpr std::size_t kShards = 8;

    // The texts one part offers a list, in the order offered, each with its shard.
    class PartTexts {
      public:
        // `item` grows with every text offered, from part to part; `text` stays put
        // until the part is taken. The same text offered twice in a row counts once.
        void add(std::string_view text, TextEncoding encoding, std::uint32_t item);

      private:
        friend class PickListGathering;
        // Packed into 24 bytes: a part holds thousands on their way through a parse.
        struct Text {
            const char* data;
            std::size_t hash;
            std::uint32_t item;
            std::uint16_t size; // at most PickList::kLongestText
            TextEncoding encoding;
        };
        std::string_view m_lastText;
        TextEncoding m_lastEncoding = TextEncoding::Windows1252;
        bool m_any = false;
        std::array<std::vector<Text>, kShards> m_shards;
    };

    // `list` holds nothing yet, and gets nothing added but through this gathering.
    explicit PickListGathering(PickList& list);

    // Each part in order for each shard; two shards may take parts at once. The
    // part's texts of the shard go once taken.
    void take(PartTexts& part, std::size_t shard);
    // Once every part is taken: the list's entries in order.
    void finish();

  private:
    struct Shard {
        TextSet* texts;     // exact bytes already offered
        TextSet* utf8Texts; // the same bytes may be other characters in UTF-8
        TextArena* keys;
        std::vector<PickList::Met> met;
    };

    PickList& m_list;
    std::array<Shard, kShards> m_shards;
};

} // namespace birth
