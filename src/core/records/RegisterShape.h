#pragma once
// Whether a book reads as a birth register: at least half of its lines have the 16
// fields of a record, no fewer and no more. Random bytes, a letter or a picture saved under a book's name
// do not, and the window asks before it shows them.
//   11 lines of random bytes                  -> not a register; 11 lines not records
//   900 records, 100 lines of notes           -> a register (counting stopped once sure)

#include <cstddef>
#include <string_view>
#include <vector>

namespace birth {

inline constexpr std::size_t kFieldsOfARecord = 16;

struct RegisterShape {
    bool looksLikeRegister = true;
    // Lines of another number of fields; counted in full only for a book that does not
    // look like a register.
    std::size_t linesNotRecords = 0;
};

RegisterShape registerShapeOf(const std::vector<std::string_view>& lines);

} // namespace birth
