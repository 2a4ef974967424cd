// The line that says what an export wrote, on the status bar and with --verbose.

#include "shared/export/ExportWords.h"

#include <gtest/gtest.h>

#include "QtPrinters.h"
#include "shared/files/FileNames.h"

namespace birth::testing {
namespace {

// The locale shapes only the number: with de_DE 9724 becomes 9.724 while the sentence stays
// English. The path loses its folders, so /srv/births.ged is named births.ged, and a count of 1
// takes the singular.
TEST(ExportWords, TheExportedLineCountsInTheLocaleAndNamesTheFileAlone)
{
    const struct {
        const char* name;
        const char* locale;
        std::size_t count;
        // Text as fromFileName makes it, which may hold a byte that is no UTF-8; the line shows
        // the \xE9 of the last row as U+FFFD.
        QString path;
        QString line;
    } rows[] = {
        {"one record", "en_US", 1, QStringLiteral("/srv/births.ged"),
         QStringLiteral("Exported 1 record to births.ged")},
        {"grouped", "en_US", 9724, QStringLiteral("/srv/births.ged"),
         QStringLiteral("Exported 9,724 records to births.ged")},
        {"grouped as in Germany", "de_DE", 9724, QStringLiteral("births.csv"),
         QStringLiteral("Exported 9.724 records to births.csv")},
        {"a name in bytes that are no UTF-8", "en_US", 2, fromFileName("/srv/caf\xE9.ged"),
         QStringLiteral("Exported 2 records to caf\uFFFD.ged")},
    };
    for (const auto& row : rows)
        EXPECT_EQ(exportedText(QLocale(QLatin1String(row.locale)), row.count, row.path), row.line)
            << row.name;
}

} // namespace
} // namespace birth::testing
