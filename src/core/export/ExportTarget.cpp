#include "core/export/ExportTarget.h"

#include <cerrno>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

#include "core/records/FolderBooks.h"

namespace birth {

namespace {

namespace fs = std::filesystem;

// As many links in a row as Linux follows before it calls it a loop.
constexpr int kMostLinks = 40;

std::error_code lastError()
{
    return {errno, std::generic_category()};
}

// `path` with the links it names followed, each relative one from its own folder, up to
// a name that is no link; `status` is what that name is, `exists` whether it is at all.
std::error_code followLinks(std::string& path, struct stat& status, bool& exists)
{
    for (int links = 0; links <= kMostLinks; ++links) {
        if (::lstat(path.c_str(), &status) != 0) {
            exists = false;
            return errno == ENOENT ? std::error_code() : lastError();
        }
        exists = true;
        if (!S_ISLNK(status.st_mode))
            return {};
        std::error_code error;
        const fs::path target = fs::read_symlink(path, error);
        if (error)
            return error;
        path = (fs::path(path).parent_path() / target).string();
    }
    return std::make_error_code(std::errc::too_many_symbolic_link_levels);
}

bool isOpenBook(const struct stat& file, const std::string& booksFolder)
{
    if (booksFolder.empty())
        return false;
    for (const std::string_view name : {kBook1FileName, kBook2FileName}) {
        const std::optional<std::string> book = findBookFile(booksFolder, name);
        struct stat status {};
        if (book && ::stat(book->c_str(), &status) == 0 && status.st_dev == file.st_dev &&
            status.st_ino == file.st_ino)
            return true;
    }
    return false;
}

// What a file that is neither a regular file nor a folder is.
TargetKind nodeKindOf(const struct stat& status)
{
    if (S_ISFIFO(status.st_mode))
        return TargetKind::NamedPipe;
    if (S_ISSOCK(status.st_mode))
        return TargetKind::Socket;
    return TargetKind::Device;
}

} // namespace

ExportTarget examineExportTarget(const std::string& path, const std::string& booksFolder)
{
    std::string file = path;
    struct stat status {};
    bool exists = false;
    if (const std::error_code error = followLinks(file, status, exists))
        return {TargetKind::Unusable, file, error};
    if (isBookName(fs::path(file).filename().string()) || (exists && isOpenBook(status, booksFolder)))
        return {TargetKind::Book, file, {}};
    if (!exists)
        return {TargetKind::NewFile, file, {}};
    // Replaced by a rename, a file the user may not write would be replaced all the same.
    if (S_ISREG(status.st_mode))
        return ::access(file.c_str(), W_OK) == 0 ? ExportTarget{TargetKind::RegularFile, file, {}}
                                                 : ExportTarget{TargetKind::Unusable, file, lastError()};
    if (S_ISDIR(status.st_mode))
        return {TargetKind::Unusable, file, std::make_error_code(std::errc::is_a_directory)};
    return {nodeKindOf(status), file, {}};
}

} // namespace birth
