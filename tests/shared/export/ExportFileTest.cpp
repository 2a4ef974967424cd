// Writing an export to a file: the format from the file's type, and nothing left
// behind by a cancelled or failed export.

#include "shared/export/ExportFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <new>
#include <stdexcept>
#include <system_error>

#include "FileSizeLimit.h"
#include "RecordMaking.h"
#include "core/records/Records.h"
#include "core/text/Collation.h"
#include "shared/export/ExportWords.h"
#include "shared/files/FileNames.h"
#include "shared/text/BookFailureText.h"

namespace birth {
namespace {

// Gives a test a folder of its own and 3000 records to export. Their number matters: it takes the
// progress past 2000 and the CSV past 100,000 bytes, which the cancelled and the failing write
// below depend on.
class ExportFileTest : public ::testing::Test {
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_scratch.isValid());
        for (int i = 0; i < 3000; ++i)
            testrecords::addRecord(m_records,
                                   {{RecordField::FirstName, "Anna"}, {RecordField::Father, "Hale, Tom"}});
    }

    QString path(const QString& name) const { return m_scratch.filePath(name); }

    // The name's type has to be one that exportFormatFor knows, .ged or .csv, since its result is
    // dereferenced here.
    SaveResult save(const QString& file, const ExportProgress& progress = {})
    {
        return saveExport(examineExportTarget(toFileName(file), std::string()), *exportFormatFor(file),
                          m_records.order(), exportTexts(QLocale::c()), m_collation, nullptr, progress);
    }

    void makeFolder(const QString& name) const { QDir(m_scratch.path()).mkdir(name); }

    // Hidden files are listed so that a temporary file with a leading dot would be seen; folders
    // are left out, so the one named like a CSV file does not count.
    QStringList scratchFiles() const
    {
        return QDir(m_scratch.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    }

  private:
    QTemporaryDir m_scratch;
    Records m_records;
    Collation m_collation{"en_US"};
};

TEST_F(ExportFileTest, FormatFromTheFileType)
{
    // Only what follows the last dot counts, in either case: Births.GED is GEDCOM, while
    // births.ged.txt is nothing known. A format's id is no file type, hence null for
    // births.gedcom.
    const struct {
        const char* file;
        const ExportFormat* format;
    } rows[] = {
        {"births.ged", exportFormatById("gedcom")},
        {"/tmp/Births.GED", exportFormatById("gedcom")},
        {"births.csv", exportFormatById("csv")},
        {"births.ged.txt", nullptr},
        {"births", nullptr},
        {"births.gedcom", nullptr},
    };
    for (const auto& row : rows)
        EXPECT_EQ(exportFormatFor(QString::fromUtf8(row.file)), row.format) << row.file;
    // Were the id unknown, the GEDCOM rows above would compare null with null and pass.
    EXPECT_NE(exportFormatById("gedcom"), nullptr);
    // Ids, unlike file types, are matched by case.
    EXPECT_EQ(exportFormatById("GEDCOM"), nullptr);
}

TEST_F(ExportFileTest, WrittenWholeOrNotAtAll)
{
    makeFolder(QStringLiteral("a folder.csv"));
    const SaveResult written = save(path(QStringLiteral("births.csv")));
    EXPECT_EQ(written.outcome, ExportOutcome::Written);
    QFile csv(path(QStringLiteral("births.csv")));
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    // 3000 records and one line more.
    EXPECT_EQ(csv.readAll().count('\n'), 3001);

    std::vector<std::size_t> told;
    const SaveResult cancelled =
        save(path(QStringLiteral("cancelled.ged")), [&told](std::size_t done, std::size_t) {
            told.push_back(done);
            // False cancels the export. Reports below 2000 let it go on and the first at or above
            // that stops it, which is 2048; as the last one told, it also shows that no report
            // follows a cancel.
            return done < 2000;
        });
    EXPECT_EQ(cancelled.outcome, ExportOutcome::Cancelled);
    EXPECT_EQ(told.back(), 2048u);

    const SaveResult failed = save(path(QStringLiteral("a folder.csv")));
    EXPECT_EQ(failed.outcome, ExportOutcome::WriteFailed);
    EXPECT_EQ(failed.error, QStringLiteral("Is a directory"));

    EXPECT_EQ(scratchFiles(), QStringList{QStringLiteral("births.csv")})
        << "no temporary file, no cancelled file";
}

// A write that fails part way through, as on a disk that fills up, gives the system's
// reason; a limit on the file's size stands in for the full disk.
TEST_F(ExportFileTest, AWriteThatFailsPartWaySaysWhy)
{
    // The limit's object lives only inside the lambda, around the save, and is gone before the
    // checks.
    const SaveResult failed = [this] {
        const testing::FileSizeLimit limit(100'000);
        return save(path(QStringLiteral("births.csv")));
    }();

    EXPECT_EQ(failed.outcome, ExportOutcome::WriteFailed);
    // The system's text for a write beyond the size limit. A full disk has another error code, so
    // its text is checked directly in the next statement.
    EXPECT_EQ(failed.error, QStringLiteral("File too large"));
    EXPECT_EQ(fileErrorText(std::make_error_code(std::errc::no_space_on_device)),
              QStringLiteral("No space left on device"));
    EXPECT_EQ(scratchFiles(), QStringList());
}

// A thread the export needs that will not start, or memory that runs out, stands in a
// progress that throws what they throw.
TEST_F(ExportFileTest, WhenAThreadWillNotStartTheExportIsTriedOnceMoreThenSaysWhy)
{
    const std::system_error threadRefused(std::make_error_code(std::errc::resource_unavailable_try_again));
    struct Row {
        const char* name;
        std::function<void()> fail; // thrown from the first progress of every try
        // Tries that throw before one may succeed. The row for memory has 1, so a second try would
        // succeed and show up as Written with 2 tries.
        int failingTries;
        ExportOutcome outcome;
        QString error;
        int tries;
    };
    const Row rows[] = {
        {"a thread refused once: written on the second try", [&] { throw threadRefused; }, 1,
         ExportOutcome::Written, QString(), 2},
        {"a thread refused twice", [&] { throw threadRefused; }, 2, ExportOutcome::WriteFailed,
         lackOfResourcesText(), 2},
        {"oneTBB's word for a refused thread",
         [] { throw std::runtime_error("pthread_create has failed: Resource temporarily unavailable"); }, 2,
         ExportOutcome::WriteFailed, lackOfResourcesText(), 2},
        {"memory run out: not tried again", [] { throw std::bad_alloc(); }, 1, ExportOutcome::WriteFailed,
         lackOfResourcesText(), 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        int tries = 0;
        const SaveResult saved = save(path(QStringLiteral("births.csv")), [&](std::size_t done, std::size_t) {
            // A report of 0 done marks the start of a try, and the && counts only those. With
            // failingTries 1, the first try makes tries 1 and throws; the second makes it 2 and
            // runs to the end.
            if (done == 0 && ++tries <= row.failingTries)
                row.fail();
            return true;
        });
        EXPECT_EQ(saved.outcome, row.outcome);
        EXPECT_EQ(saved.error, row.error);
        EXPECT_EQ(tries, row.tries);
        EXPECT_EQ(scratchFiles(), row.outcome == ExportOutcome::Written
                                      ? QStringList{QStringLiteral("births.csv")}
                                      : QStringList())
            << "nothing left of a try that failed";
        // The next row has to begin with an empty folder, or a file written here would look like
        // the remains of its failed try.
        QFile::remove(path(QStringLiteral("births.csv")));
    }
}

} // namespace
} // namespace birth
