#pragma once
// Where an export may be written, judged before anything is: only to a regular file or
// a new name, and never over a book, of the open folder or of any other. A symbolic
// link is followed to the file it names, which is written and the link kept, as a shell
// writes through one; what the link names is judged as if named itself. A book is known
// by its name in any letter case, and the open books also as the very files they are,
// so that a hard link to one under another name is refused too.
//   "out/births.ged", not there               -> NewFile      written: "out/births.ged"
//   "out/births.ged", a file                  -> RegularFile  written: "out/births.ged"
//   "link.ged" -> "out/births.ged"            -> RegularFile  written: "out/births.ged"
//   "link.ged" -> "/dev/null"                 -> Device
//   "link.ged" -> "/srv/1890/VELMORAS.VLM"    -> Book
//   "births.ged", a hard link to an open book -> Book
//   "folder.ged", a folder                    -> Unusable, is_a_directory

#include <string>
#include <system_error>

namespace birth {

enum class TargetKind { NewFile, RegularFile, Book, NamedPipe, Device, Socket, Unusable };

struct ExportTarget {
    TargetKind kind = TargetKind::NewFile;
    std::string file;      // what is written: the path given, its links followed
    std::error_code error; // why it is Unusable

    // Whether the export must not even try: a book, or a file that is no regular file.
    bool refused() const
    {
        return kind != TargetKind::NewFile && kind != TargetKind::RegularFile && kind != TargetKind::Unusable;
    }
};

// `path` as the user gave it; `booksFolder` holds the open books, or is empty.
ExportTarget examineExportTarget(const std::string& path, const std::string& booksFolder);

} // namespace birth
