#pragma once
// Paths cross into the core as the bytes the file system uses for them. The window
// holds them as text that gives those bytes back exactly, whatever their encoding:
// UTF-8 is read as UTF-8, and a byte that starts no UTF-8 character becomes the lone
// surrogate U+DC00 + the byte (U+DC80 to U+DCFF), which no decoded character can be.
//   "/srv/caf\xC3\xA9" -> u"/srv/café"     -> "/srv/caf\xC3\xA9"
//   "/srv/caf\xE9"     -> u"/srv/caf\xDCE9" -> "/srv/caf\xE9"
// Such text never goes to Qt's own file classes, which would lose those bytes: the
// core opens the files, and the user sees the text through shownPath.

#include <QString>
#include <string>
#include <string_view>

namespace birth {

std::string toFileName(const QString& path);
QString fromFileName(std::string_view path);

// The path as the user reads it: native separators, and U+FFFD for each byte that is
// no character.   u"/srv/caf\xDCE9" -> u"/srv/caf\xFFFD"
QString shownPath(const QString& path);

// The current folder, exactly.
QString currentFolder();

// `path` made absolute against `base` and cleaned of "." and ".." by its text alone,
// as QDir::cleanPath does.   "../b/./c" in "/srv/a" -> "/srv/b/c"
QString absolutePath(const QString& path, const QString& base = currentFolder());

} // namespace birth
