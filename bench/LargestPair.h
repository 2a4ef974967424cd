#pragma once
// The largest book pair the program is measured on: 65,535 lines written by
// make-books into a scratch folder, parsed into records, and the folder removed.

#include <filesystem>
#include <string>
#include <vector>

#include "core/records/BookFile.h"
#include "core/records/Records.h"

namespace birth {

inline constexpr int kLargestPairLines = 65535;

// A scratch folder holding the pair as velmoras.vlm and velmora2.vlm, removed when
// the folder object goes; in Windows-1252, or with the same entries in UTF-8.
class LargestPairFolder {
  public:
    enum class Encoding { Windows1252, Utf8 };
    explicit LargestPairFolder(Encoding encoding = Encoding::Windows1252);
    ~LargestPairFolder();
    LargestPairFolder(const LargestPairFolder&) = delete;
    LargestPairFolder& operator=(const LargestPairFolder&) = delete;

    const std::filesystem::path& path() const { return m_path; }
    // Both books read and split into lines.
    std::vector<BookText> loadBooks() const;

  private:
    std::filesystem::path m_path;
};

// Appends the pair's records to `records`; throws std::runtime_error when make-books
// fails or the pair does not hold kLargestPairLines records.
void LoadLargestPair(Records& records);

} // namespace birth
