#include "LargestPair.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

#include "records/BookFile.h"
#include "records/Collation.h"
#include "records/RecordParser.h"

namespace birth {

void LoadLargestPair(Records& records)
{
    const auto folder = std::filesystem::temp_directory_path() / ("largest_pair." + std::to_string(::getpid()));
    const std::string command =
        std::string(MAKE_BOOKS_PATH) + " '" + folder.string() + "' --lines " + std::to_string(kLargestPairLines);
    if (std::system(command.c_str()) != 0)
        throw std::runtime_error("make-books failed: " + command);
    std::vector<BookText> books;
    for (const auto& [name, number] : {std::pair{"velmoras.vlm", '1'}, std::pair{"velmora2.vlm", '2'}}) {
        if (auto book = LoadBook((folder / name).string(), number))
            books.push_back(std::move(*book));
    }
    std::filesystem::remove_all(folder);
    const Collation collation("en_US");
    PickLists lists(collation);
    ParseRecords(books, records, lists);
    if (records.count() != kLargestPairLines)
        throw std::runtime_error("expected " + std::to_string(kLargestPairLines) + " records");
}

} // namespace birth
