#include "LargestPair.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

#include "core/records/BookFile.h"
#include "core/records/RecordParser.h"
#include "core/text/Collation.h"

namespace birth {

BookPairFolder::BookPairFolder(Encoding encoding, int lines, Register kind)
    : m_path(std::filesystem::temp_directory_path() /
             ("book_pair." + std::to_string(lines) + (encoding == Encoding::Utf8 ? ".utf8." : ".") +
              (kind == Register::Generations ? "generations." : "") + std::to_string(::getpid())))
{
    const std::string command = std::string(MAKE_BOOKS_PATH) + " '" + m_path.string() + "' --lines " +
                                std::to_string(lines) + (encoding == Encoding::Utf8 ? " --utf8" : "") +
                                (kind == Register::Generations ? " --generations" : "");
    if (std::system(command.c_str()) != 0)
        throw std::runtime_error("make-books failed: " + command);
}

BookPairFolder::~BookPairFolder()
{
    std::filesystem::remove_all(m_path);
}

std::vector<BookText> BookPairFolder::loadBooks() const
{
    std::vector<BookText> books;
    for (const auto& [name, number] : {std::pair{"velmoras.vlm", '1'}, std::pair{"velmora2.vlm", '2'}}) {
        if (auto book = loadBook((m_path / name).string(), number))
            books.push_back(std::move(*book));
    }
    return books;
}

void LoadLargestPair(Records& records)
{
    LoadPair(records, kLargestPairLines);
}

void LoadPair(Records& records, int lines)
{
    std::vector<BookText> books = BookPairFolder(BookPairFolder::Encoding::Windows1252, lines).loadBooks();
    const Collation collation("en_US");
    PickLists lists(collation);
    parseRecords(books, records, lists);
    if (records.count() != static_cast<std::uint32_t>(lines))
        throw std::runtime_error("expected " + std::to_string(lines) + " records");
}

} // namespace birth
