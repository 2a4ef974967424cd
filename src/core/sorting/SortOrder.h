#pragma once
// The seven orders the records can be put in, one for each sort tab.

#include <array>

namespace birth {

enum class SortOrder { Name, BirthDate, BookPage, Father, Mother, BirthPlace, Residence };

inline constexpr std::array kSortOrders{SortOrder::Name,     SortOrder::BirthDate, SortOrder::BookPage,
                                        SortOrder::Father,   SortOrder::Mother,    SortOrder::BirthPlace,
                                        SortOrder::Residence};

} // namespace birth
