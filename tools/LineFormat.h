#pragma once

#include <span>
#include <string>

namespace birth::sample {

// One line of a book file: the fields joined by commas, each quoted when it is empty or holds
// a blank, comma or double quote (doubled inside), ended by CR LF.
std::string bookLine(std::span<const std::string> fields);

} // namespace birth::sample
