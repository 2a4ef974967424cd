#include "ui/common/BookFailureText.h"

#include <QCoreApplication>

namespace birth {

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("BookFailureText", text);
}

} // namespace

QString bookLoadError(char bookNumber)
{
    return bookNumber == '1' ? tr("Unable to load Book 1, \"Velmoras.vlm\"")
                             : tr("Unable to load Book 2, \"Velmora2.vlm\"");
}

QString bookFailureReason(BookFailure failure)
{
    switch (failure) {
    case BookFailure::NoSuchFile:
        return tr("There is no such file.");
    case BookFailure::PermissionDenied:
        return tr("Permission to read it is denied.");
    case BookFailure::Folder:
        return tr("It is a folder, not a file.");
    case BookFailure::NotRegularFile:
        return tr("It is not a regular file.");
    case BookFailure::NoLines:
        return tr("It holds no lines.");
    case BookFailure::Unreadable:
        break;
    }
    return tr("It could not be read.");
}

QString bookFailureDetails(const QString& path, BookFailure failure)
{
    return path + QLatin1Char('\n') + bookFailureReason(failure);
}

} // namespace birth
