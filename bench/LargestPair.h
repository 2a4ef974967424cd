#pragma once
// The book pairs the program is measured on, written by make-books into a scratch
// folder that goes with them: the largest a rural county needs, 65,535 lines, and
// a city county's million.

#include <filesystem>
#include <string>
#include <vector>

#include "core/records/BookFile.h"
#include "core/records/Records.h"

namespace birth {

inline constexpr int kLargestPairLines = 65535;
inline constexpr int kCityPairLines = 1000000;

// A scratch folder holding a pair of `lines` lines in all as velmoras.vlm and
// velmora2.vlm, removed when the folder object goes; in Windows-1252, or with the
// same entries in UTF-8; the plain register, or the county whose children become
// parents of later entries (make-books --generations).
class BookPairFolder {
  public:
    enum class Encoding { Windows1252, Utf8 };
    enum class Register { Plain, Generations };
    explicit BookPairFolder(Encoding encoding = Encoding::Windows1252, int lines = kLargestPairLines,
                            Register kind = Register::Plain);
    ~BookPairFolder();
    BookPairFolder(const BookPairFolder&) = delete;
    BookPairFolder& operator=(const BookPairFolder&) = delete;

    const std::filesystem::path& path() const { return m_path; }
    // Both books read and split into lines.
    std::vector<BookText> loadBooks() const;

  private:
    std::filesystem::path m_path;
};

// Appends the pair's records to `records`; throws std::runtime_error when make-books
// fails or the pair does not hold kLargestPairLines records.
void LoadLargestPair(Records& records);
// The same for the pair of `lines` lines.
void LoadPair(Records& records, int lines);

} // namespace birth
