/*
 * Checks the conversions between a file name's bytes and the text the program works with.
 * fromFileName turns a byte that is no part of valid UTF-8 into a lone surrogate, 0xDC00 plus the
 * byte, and toFileName turns it back, so that no byte is lost. shownPath puts U+FFFD in place of
 * such surrogates for reading. absolutePath has to leave them as they are.
 */
#include "shared/files/FileNames.h"

#include <gtest/gtest.h>

#include "QtPrinters.h"
#include "SurrogateTexts.h"

namespace birth {
namespace {

TEST(FileNames, EveryNameComesBackAsItsBytesAndIsShownWithReplacementCharacters)
{
    struct Row {
        const char* name;
        std::string bytes;
        QString text;
        QString shown;
    };
    const QString paired = QString::fromStdU16String(testtext::kPairedCharacter);
    // The surrogate U+DCE9, encoded, is the bytes ED B3 A9. Read as one character, it would go
    // back as the single byte E9, so the three are kept one by one.
    const Row rows[] = {
        {"UTF-8 reads as its characters", "/srv/caf\xC3\xA9", QStringLiteral("/srv/caf\u00E9"),
         QStringLiteral("/srv/caf\u00E9")},
        {"a Latin-1 byte is kept", "/srv/caf\xE9", QStringLiteral("/srv/caf\xDCE9"),
         QStringLiteral("/srv/caf\uFFFD")},
        {"a character of four bytes beside a broken byte", testtext::kPairedCharacterUtf8 + "\xE9",
         paired + QStringLiteral("\xDCE9"), paired + QStringLiteral("\uFFFD")},
        {"a sequence cut short", "ab\xC3", QStringLiteral("ab\xDCC3"), QStringLiteral("ab\uFFFD")},
        {"an encoded surrogate is three bytes that are no UTF-8", testtext::encodedSurrogate(0xDCE9),
         QStringLiteral("\xDCED\xDCB3\xDCA9"), QStringLiteral("\uFFFD\uFFFD\uFFFD")},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(fromFileName(row.bytes), row.text);
        EXPECT_EQ(toFileName(row.text), row.bytes);
        EXPECT_EQ(shownPath(row.text), row.shown);
    }
}

TEST(FileNames, AbsolutePathsAreMadeFromTheTextAlone)
{
    struct Row {
        const char* name;
        QString path;
        QString absolute;
    };
    const QString base = fromFileName("/srv/caf\xE9");
    // A ".." takes away a whole part even if it holds odd bytes: from the base, ../x/./y/ drops
    // the caf\xE9 and gives /srv/x/y, without the slash at the end.
    const Row rows[] = {
        {"a name below the base", QStringLiteral("books"), base + QStringLiteral("/books")},
        {"dots", QStringLiteral("../x/./y/"), QStringLiteral("/srv/x/y")},
        {"dots after bytes that are no UTF-8", fromFileName("/old/\xE9t\xE9/.."), QStringLiteral("/old")},
        {"an absolute path with bytes that are no UTF-8", fromFileName("/old/\xE9t\xE9"),
         fromFileName("/old/\xE9t\xE9")},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(absolutePath(row.path, base), row.absolute);
    }
}

} // namespace
} // namespace birth
