// Writing an export to a file: the format from the file's type, the open books never
// written over, and nothing left behind by a cancelled or failed export.

#include "shared/export/ExportFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "RecordMaking.h"
#include "core/records/Records.h"
#include "core/text/Collation.h"
#include "shared/export/ExportWords.h"

namespace birth {
namespace {

class ExportFileTest : public testing::Test {
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_scratch.isValid());
        QDir(m_scratch.path()).mkdir(QStringLiteral("books"));
        QFile book(path(QStringLiteral("books/Velmoras.vlm")));
        ASSERT_TRUE(book.open(QIODevice::WriteOnly));
        for (int i = 0; i < 3000; ++i)
            testrecords::addRecord(m_records,
                                   {{RecordField::FirstName, "Anna"}, {RecordField::Father, "Hale, Tom"}});
    }

    QString path(const QString& name) const { return m_scratch.filePath(name); }

    SaveResult save(const QString& file, const ExportProgress& progress = {})
    {
        return saveExport(file, *exportFormatFor(file), m_records.order(), exportTexts(QLocale::c()),
                          m_collation, progress);
    }

    void makeFolder(const QString& name) const { QDir(m_scratch.path()).mkdir(name); }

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
    EXPECT_EQ(exportFormatFor(QStringLiteral("births.ged")), ExportFormat::Gedcom);
    EXPECT_EQ(exportFormatFor(QStringLiteral("/tmp/Births.GED")), ExportFormat::Gedcom);
    EXPECT_EQ(exportFormatFor(QStringLiteral("births.csv")), ExportFormat::Csv);
    EXPECT_EQ(exportFormatFor(QStringLiteral("births.ged.txt")), std::nullopt);
    EXPECT_EQ(exportFormatFor(QStringLiteral("births")), std::nullopt);
}

TEST_F(ExportFileTest, TheOpenBooksAreRecognisedHoweverNamed)
{
    ASSERT_TRUE(QFile::link(path(QStringLiteral("books/Velmoras.vlm")), path(QStringLiteral("link.ged"))));
    const QString books = path(QStringLiteral("books"));
    struct Row {
        const char* name;
        QString file;
        bool isBook;
    };
    const Row rows[] = {
        {"book 1 as it is named", path(QStringLiteral("books/Velmoras.vlm")), true},
        {"book 1 in other capitals", path(QStringLiteral("books/VELMORAS.VLM")), true},
        {"book 2, not there yet", path(QStringLiteral("books/velmora2.vlm")), true},
        {"a link to a book", path(QStringLiteral("link.ged")), true},
        {"a path through dots", path(QStringLiteral("books/../books/velmoras.vlm")), true},
        {"a book's name in another folder", path(QStringLiteral("velmoras.vlm")), false},
        {"another file beside the books", path(QStringLiteral("books/births.ged")), false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(isBookOf(row.file, books), row.isBook);
    }
}

TEST_F(ExportFileTest, WrittenWholeOrNotAtAll)
{
    makeFolder(QStringLiteral("a folder.csv"));
    const SaveResult written = save(path(QStringLiteral("births.csv")));
    EXPECT_EQ(written.outcome, ExportOutcome::Written);
    QFile csv(path(QStringLiteral("births.csv")));
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    EXPECT_EQ(csv.readAll().count('\n'), 3001);

    std::vector<std::size_t> told;
    const SaveResult cancelled =
        save(path(QStringLiteral("cancelled.ged")), [&told](std::size_t done, std::size_t) {
            told.push_back(done);
            return done < 2000;
        });
    EXPECT_EQ(cancelled.outcome, ExportOutcome::Cancelled);
    EXPECT_EQ(told.back(), 2048u);

    const SaveResult failed = save(path(QStringLiteral("a folder.csv")));
    EXPECT_EQ(failed.outcome, ExportOutcome::WriteFailed);
    EXPECT_FALSE(failed.error.isEmpty());

    EXPECT_EQ(scratchFiles(), QStringList{QStringLiteral("births.csv")})
        << "no temporary file, no cancelled file";
}

} // namespace
} // namespace birth
