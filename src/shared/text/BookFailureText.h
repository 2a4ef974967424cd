#pragma once
// What the window says about a book it could not read: the error box's text, and
// why, under the full path it looked at.
//   book 1 missing   -> "Unable to load Book 1, \"Velmoras.vlm\"",
//                       "/home/ann/registers/velmoras.vlm\nThere is no such file."
//   a 100 GB book    -> "…\nIt is 100 GB, more than this program can read."
// And what it says about a book that does not look like a register:
//   "velmoras.vlm does not look like a birth register: 11 of its 11 lines are not records."

#include <QLocale>
#include <QString>
#include <QStringList>

#include "core/browse/FolderReading.h"
#include "core/records/FolderBooks.h"

namespace birth {

QString bookLoadError(char bookNumber);
QString bookFailureReason(const BookFault& fault, const QLocale& locale);
// The path, then the reason on a line of its own.
QString bookFailureDetails(const QString& path, const BookFault& fault, const QLocale& locale);
// Why reading the books, an export or a find stopped when memory ran out or a thread
// it needs would not start.
QString lackOfResourcesText();
// One text for each book read that does not look like a register.
QStringList notARegisterTexts(const std::vector<UnlikeRegister>& books, const QLocale& locale);

} // namespace birth
