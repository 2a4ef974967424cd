/*
 * Words the failures of reading a book: a headline by book number, a reason chosen from the
 * BookFault, and a sentence for each book that is unlike a register. bookFailureDetails sets the
 * path above the text of bookFailureReason.
 */
#include "shared/text/BookFailureText.h"

#include <QCoreApplication>
#include <QFileInfo>

#include "shared/files/FileNames.h"

namespace birth {

namespace {

// The translation context of these texts.
struct BookFailureText {
    Q_DECLARE_TR_FUNCTIONS(BookFailureText)
};

// "100 GB", "4.5 GB", "812 MB": in the units of 1,024 that file managers show as GB.
QString sizeText(std::uint64_t bytes, const QLocale& locale)
{
    // From 10 units of 2^30 bytes on there are no decimals, below that there is one: "100 GB", but
    // "4.5 GB". The 64-bit type is needed, as 10 << 30 does not fit a 32-bit int.
    const int precision = bytes >= (std::uint64_t{10} << 30) ? 0 : 1;
    return locale.formattedDataSize(static_cast<qint64>(bytes), precision,
                                    QLocale::DataSizeTraditionalFormat);
}

} // namespace

QString bookLoadError(char bookNumber)
{
    // Compares with the character '1', not the number 1; any other value gets the text of Book 2.
    return bookNumber == '1' ? BookFailureText::tr("Unable to load Book 1, \"Velmoras.vlm\"")
                             : BookFailureText::tr("Unable to load Book 2, \"Velmora2.vlm\"");
}

QString lackOfResourcesText()
{
    return BookFailureText::tr("Not enough memory, or the system would not start another thread");
}

QString bookFailureReason(const BookFault& fault, const QLocale& locale)
{
    switch (fault.failure) {
    case BookFailure::NoSuchFile:
        return BookFailureText::tr("There is no such file.");
    case BookFailure::PermissionDenied:
        return BookFailureText::tr("Permission to read it is denied.");
    case BookFailure::Folder:
        return BookFailureText::tr("It is a folder, not a file.");
    case BookFailure::NotRegularFile:
        return BookFailureText::tr("It is not a regular file.");
    case BookFailure::NameTooLong:
        return BookFailureText::tr("The name is too long.");
    case BookFailure::LinkLoop:
        return BookFailureText::tr(
            "Its path has too many symbolic links, or links that lead round in a circle.");
    case BookFailure::DiskError:
        return BookFailureText::tr("The disk could not be read.");
    case BookFailure::TooManyOpenFiles:
        return BookFailureText::tr("Too many files are open.");
    case BookFailure::TooLarge:
        // The only reason that uses `fileSize`.
        return BookFailureText::tr("It is %1, more than this program can read.")
            .arg(sizeText(fault.fileSize, locale));
    case BookFailure::NoLines:
        return BookFailureText::tr("It holds no lines.");
    // Leaves the switch for the general texts below, which add the system's own words if an error
    // number was kept; 0 means there is none.
    case BookFailure::Unreadable:
        break;
    }
    if (fault.systemError != 0)
        return BookFailureText::tr("It could not be read: %1.").arg(qt_error_string(fault.systemError));
    return BookFailureText::tr("It could not be read.");
}

QString bookFailureDetails(const QString& path, const BookFault& fault, const QLocale& locale)
{
    return path + QLatin1Char('\n') + bookFailureReason(fault, locale);
}

QStringList notARegisterTexts(const std::vector<UnlikeRegister>& books, const QLocale& locale)
{
    QStringList texts;
    for (const UnlikeRegister& book : books)
        texts.append(
            BookFailureText::tr("%1 does not look like a birth register: %2 of its %3 lines are not records.")
                .arg(QFileInfo(fromFileName(book.path)).fileName(),
                     locale.toString(static_cast<qulonglong>(book.linesNotRecords)),
                     locale.toString(static_cast<qulonglong>(book.lineCount))));
    return texts;
}

} // namespace birth
