#pragma once

#include <span>
#include <string_view>

// Word lists for the sample books, each ordered from common to rare. Texts are
// Windows-1252 bytes, so accented letters are single bytes.
namespace birth::sample::pools {

std::span<const std::string_view> surnames();
// The parts of English surnames after places: "Ash" + "ford", "Thorn" + "ton".
std::span<const std::string_view> surnameStems();
std::span<const std::string_view> surnameEndings();
std::span<const std::string_view> maleNames();
std::span<const std::string_view> femaleNames();
std::span<const std::string_view> maleNicknames();
std::span<const std::string_view> femaleNicknames();
std::span<const std::string_view> places();
std::span<const std::string_view> occupations();
std::span<const std::string_view> parentNotes();
std::span<const std::string_view> entryNotes();

} // namespace birth::sample::pools
