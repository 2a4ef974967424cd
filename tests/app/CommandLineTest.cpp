#include "app/CommandLine.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

#include "QtPrinters.h"
#include "shared/about/ProgramVersion.h"
#include "shared/files/FileNames.h"

namespace birth {
namespace {

class CommandLineTest : public testing::Test {
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_scratch.isValid());
        QCoreApplication::setApplicationName(QStringLiteral("Quorvel County Birth Records"));
        QCoreApplication::setApplicationVersion(programVersion());
        QDir(m_scratch.path()).mkpath(QStringLiteral("current/registers"));
        QDir(m_scratch.path()).mkpath(QStringLiteral("with-books"));
        QDir(m_scratch.path()).mkpath(QStringLiteral("without-books"));
        QFile book(path(QStringLiteral("with-books/Velmoras.vlm")));
        ASSERT_TRUE(book.open(QIODevice::WriteOnly));
        QFile file(path(QStringLiteral("current/notes.txt")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Names copied from an old disk: bytes that are no UTF-8, kept as FileNames.h holds them.
        ASSERT_TRUE(std::filesystem::create_directory(toFileName(path(oddFolder()))));
        std::ofstream(toFileName(path(oddFolder() + QStringLiteral("/velmoras.vlm"))))
            << "001,1,Smith,Ann\r\n";
        std::ofstream(toFileName(path(QStringLiteral("current/") + oddFile())));
    }

    // QTemporaryDir cannot remove the odd names: they go by their bytes first.
    void TearDown() override { std::filesystem::remove_all(toFileName(path(QStringLiteral("current")))); }

    static QString oddFolder() { return fromFileName("current/caf\xE9"); }
    static QString oddFile() { return fromFileName("notes\xE9.txt"); }

    // Joined as text: QDir would lose the bytes of an odd name.
    QString path(const QString& name) const { return m_scratch.path() + QLatin1Char('/') + name; }

    StartRequest read(const QStringList& arguments, const QStringList& recent = {}) const
    {
        return readCommandLine(QStringList{QStringLiteral("birth-records")} + arguments,
                               path(QStringLiteral("current")), [&recent] { return recent; });
    }

  private:
    QTemporaryDir m_scratch;
};

TEST_F(CommandLineTest, NamesTheFolderToOpen)
{
    struct Row {
        const char* name;
        QStringList arguments;
        QStringList recent;
        QString folder;
    };
    const Row rows[] = {
        {"no argument: the current folder", {}, {}, path(QStringLiteral("current"))},
        {"a folder below the current one",
         {QStringLiteral("registers")},
         {},
         path(QStringLiteral("current/registers"))},
        {"a folder by its full path",
         {path(QStringLiteral("with-books"))},
         {},
         path(QStringLiteral("with-books"))},
        {"a folder given with dots",
         {QStringLiteral("../with-books/.")},
         {},
         path(QStringLiteral("with-books"))},
        {"the last folder",
         {QStringLiteral("--last-folder")},
         {path(QStringLiteral("with-books")), path(QStringLiteral("current"))},
         path(QStringLiteral("with-books"))},
        {"the last folder that still holds a book",
         {QStringLiteral("--last-folder")},
         {path(QStringLiteral("gone")), path(QStringLiteral("without-books")),
          path(QStringLiteral("with-books"))},
         path(QStringLiteral("with-books"))},
        {"no last folder yet: the current folder",
         {QStringLiteral("--last-folder")},
         {},
         path(QStringLiteral("current"))},
        {"a folder named in bytes that are no UTF-8", {fromFileName("caf\xE9")}, {}, path(oddFolder())},
        {"Qt's options of the window system, left to it",
         {QStringLiteral("-platform"), QStringLiteral("offscreen"), QStringLiteral("--style=fusion"),
          QStringLiteral("-reverse"), QStringLiteral("registers")},
         {},
         path(QStringLiteral("current/registers"))},
        {"the last folder, named in bytes that are no UTF-8",
         {QStringLiteral("--last-folder")},
         {path(oddFolder())},
         path(oddFolder())},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const StartRequest request = read(row.arguments, row.recent);
        EXPECT_FALSE(request.exitStatus.has_value()) << request.message.toStdString();
        EXPECT_EQ(request.folder, row.folder);
    }
}

TEST_F(CommandLineTest, EndsAtOnceWithAStatusAndALine)
{
    struct Row {
        const char* name;
        QStringList arguments;
        int status;
        QString message;
    };
    const Row rows[] = {
        {"a folder that does not exist",
         {QStringLiteral("nowhere")},
         2,
         QStringLiteral("birth-records: no such folder: nowhere\n")},
        {"a file instead of a folder",
         {QStringLiteral("notes.txt")},
         2,
         QStringLiteral("birth-records: not a folder: notes.txt\n")},
        {"a file named in bytes that are no UTF-8, shown with the replacement character",
         {oddFile()},
         2,
         QStringLiteral("birth-records: not a folder: notes\uFFFD.txt\n")},
        {"two folders",
         {QStringLiteral("registers"), QStringLiteral("registers")},
         2,
         QStringLiteral("birth-records: give one folder only\n")},
        {"a folder and the last folder",
         {QStringLiteral("--last-folder"), QStringLiteral("registers")},
         2,
         QStringLiteral("birth-records: give a folder or --last-folder, not both\n")},
        {"an unknown option",
         {QStringLiteral("--colour")},
         2,
         QStringLiteral("birth-records: Unknown option 'colour'.\n")},
        {"the version",
         {QStringLiteral("--version")},
         0,
         QStringLiteral("Quorvel County Birth Records 2.0\n")},
        {"an unknown format, the ids named",
         {QStringLiteral("--export=births.ged"), QStringLiteral("--format=gedcom7")},
         2,
         QStringLiteral("birth-records: --format takes gedcom or csv, not gedcom7\n")},
        {"a format in capitals: ids are written small",
         {QStringLiteral("--export=births.ged"), QStringLiteral("--format=CSV")},
         2,
         QStringLiteral("birth-records: --format takes gedcom or csv, not CSV\n")},
        {"a format twice",
         {QStringLiteral("--export=births.ged"), QStringLiteral("--format=csv"),
          QStringLiteral("--format=csv")},
         2,
         QStringLiteral("birth-records: give --format once only\n")},
        {"a format without an export or a report",
         {QStringLiteral("--format=csv")},
         2,
         QStringLiteral("birth-records: --format goes with --export or --report\n")},
        {"a report in a format of the export alone",
         {QStringLiteral("--report"), QStringLiteral("--format=gedcom")},
         2,
         QStringLiteral("birth-records: --format with --report takes text or csv, not gedcom\n")},
        {"a report with a find",
         {QStringLiteral("--report"), QStringLiteral("--find=smith")},
         2,
         QStringLiteral("birth-records: give --report alone, without --export or --find\n")},
        {"a format without an id",
         {QStringLiteral("--export=births.ged"), QStringLiteral("--format")},
         2,
         QStringLiteral("birth-records: Missing value after '--format'.\n")},
        {"an export to a file of another type",
         {QStringLiteral("--export"), QStringLiteral("births.txt")},
         2,
         QStringLiteral("birth-records: export to a .ged or .csv file, not births.txt\n")},
        {"an export without its file",
         {QStringLiteral("--export")},
         2,
         QStringLiteral("birth-records: Missing value after '--export'.\n")},
        {"a find without any field",
         {QStringLiteral("--find"), QString()},
         2,
         QStringLiteral("birth-records: --find needs a name, or --born, --place or --parent\n")},
        {"a find's field without the find",
         {QStringLiteral("--place"), QStringLiteral("glenora")},
         2,
         QStringLiteral("birth-records: --place goes with --find\n")},
        {"years that are no years",
         {QStringLiteral("--find=smith"), QStringLiteral("--born"), QStringLiteral("1880s")},
         2,
         QStringLiteral("birth-records: --born takes years such as 1880-1885, 1880- or -1885, not 1880s\n")},
        {"years that run backwards",
         {QStringLiteral("--find=smith"), QStringLiteral("--born=1885-1880")},
         2,
         QStringLiteral("birth-records: the years of --born run backwards: 1885-1880\n")},
        {"a find and an export",
         {QStringLiteral("--find=smith"), QStringLiteral("--export=births.csv")},
         2,
         QStringLiteral("birth-records: give --find or --export, not both\n")},
        {"the same find twice",
         {QStringLiteral("--find=smith"), QStringLiteral("--find"), QStringLiteral("hale")},
         2,
         QStringLiteral("birth-records: give --find once only\n")},
        {"the same export twice",
         {QStringLiteral("--export=births.csv"), QStringLiteral("--export=births.ged")},
         2,
         QStringLiteral("birth-records: give --export once only\n")},
        {"the same years twice",
         {QStringLiteral("--find=smith"), QStringLiteral("--born=1880"), QStringLiteral("--born=1890")},
         2,
         QStringLiteral("birth-records: give --born once only\n")},
        {"the same switch twice",
         {QStringLiteral("--find=smith"), QStringLiteral("--variants"), QStringLiteral("--variants")},
         2,
         QStringLiteral("birth-records: give --variants once only\n")},
        {"a title without an export or a find",
         {QStringLiteral("--title"), QStringLiteral("Midsomer Norton")},
         2,
         QStringLiteral("birth-records: --title goes with --export or --find\n")},
        {"the same title twice",
         {QStringLiteral("--export=births.ged"), QStringLiteral("--title=A"), QStringLiteral("--title"),
          QStringLiteral("B")},
         2,
         QStringLiteral("birth-records: give --title once only\n")},
        {"verbose without an export",
         {QStringLiteral("--find=smith"), QStringLiteral("--verbose")},
         2,
         QStringLiteral("birth-records: --verbose goes with --export\n")},
        {"one generation without an export",
         {QStringLiteral("--find=smith"), QStringLiteral("--no-links")},
         2,
         QStringLiteral("birth-records: --no-links goes with --export\n")},
        {"a family and a find",
         {QStringLiteral("--family=smith"), QStringLiteral("--find=smith")},
         2,
         QStringLiteral("birth-records: give --family alone, without --find, --export or --report\n")},
        {"a family without a name",
         {QStringLiteral("--family"), QStringLiteral(" ")},
         2,
         QStringLiteral("birth-records: --family needs a name\n")},
        {"an export from a folder that does not exist",
         {QStringLiteral("--export"), QStringLiteral("births.ged"), QStringLiteral("nowhere")},
         2,
         QStringLiteral("birth-records: no such folder: nowhere\n")},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const StartRequest request = read(row.arguments);
        EXPECT_EQ(request.exitStatus, row.status);
        EXPECT_EQ(request.message, row.message);
    }
}

TEST_F(CommandLineTest, AnExportNamesItsFileFolderAndTitle)
{
    struct Row {
        const char* name;
        QStringList arguments;
        QString file;
        const char* format; // the id
        QString folder;
        QString title = {};
    };
    const Row rows[] = {
        {"GEDCOM of the current folder",
         {QStringLiteral("--export"), QStringLiteral("births.ged")},
         path(QStringLiteral("current/births.ged")),
         "gedcom",
         path(QStringLiteral("current"))},
        {"CSV in capitals, of a folder named after it",
         {QStringLiteral("--export=../Births.CSV"), QStringLiteral("registers")},
         path(QStringLiteral("Births.CSV")),
         "csv",
         path(QStringLiteral("current/registers"))},
        {"the register's title; X11's -title is left to Qt",
         {QStringLiteral("--export=births.ged"), QStringLiteral("-title"), QStringLiteral("X11"),
          QStringLiteral("--title"), QStringLiteral(" Midsomer Norton ")},
         path(QStringLiteral("current/births.ged")),
         "gedcom",
         path(QStringLiteral("current")),
         QStringLiteral("Midsomer Norton")},
        {"a format named over the file's type",
         {QStringLiteral("--format"), QStringLiteral("csv"), QStringLiteral("--export=births.ged")},
         path(QStringLiteral("current/births.ged")),
         "csv",
         path(QStringLiteral("current"))},
        {"a format named for a file of no format's type",
         {QStringLiteral("--export=births.txt"), QStringLiteral("--format=gedcom")},
         path(QStringLiteral("current/births.txt")),
         "gedcom",
         path(QStringLiteral("current"))},
        {"no export: a window", {}, QString(), nullptr, path(QStringLiteral("current"))},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const StartRequest request = read(row.arguments);
        EXPECT_FALSE(request.exitStatus.has_value()) << request.message.toStdString();
        EXPECT_EQ(request.exportFile, row.file);
        EXPECT_EQ(request.exportFormat, row.format ? exportFormatById(row.format) : nullptr);
        EXPECT_EQ(request.folder, row.folder);
        EXPECT_EQ(request.title, row.title);
    }
}

TEST_F(CommandLineTest, AFindNamesItsFields)
{
    struct Row {
        const char* name;
        QStringList arguments;
        std::u16string text;
        YearWindow born;
        std::u16string place;
        std::u16string parent;
        SurnameMatch surname;
        FirstNameMatch firstNames;
    };
    constexpr SurnameMatch kBeginning = SurnameMatch::Beginning;
    constexpr FirstNameMatch kWritten = FirstNameMatch::Beginning;
    const Row rows[] = {
        {"a name alone",
         {QStringLiteral("--find"), QStringLiteral("smith jo")},
         u"smith jo",
         {},
         {},
         {},
         kBeginning,
         kWritten},
        {"every field",
         {QStringLiteral("--find=hale, wm"), QStringLiteral("--born=1880-1885"),
          QStringLiteral("--place=glen"), QStringLiteral("--parent=hale john"),
          QStringLiteral("--sounds-like"), QStringLiteral("--variants")},
         u"hale, wm",
         {1880, 1885},
         u"glen",
         u"hale john",
         SurnameMatch::SoundsLike,
         FirstNameMatch::WithVariants},
        {"no name, years open below",
         {QStringLiteral("--find="), QStringLiteral("--born"), QStringLiteral("-1885")},
         u"",
         {std::nullopt, 1885},
         {},
         {},
         kBeginning,
         kWritten},
        {"years open above",
         {QStringLiteral("--find=x"), QStringLiteral("--born=1880-")},
         u"x",
         {1880, std::nullopt},
         {},
         {},
         kBeginning,
         kWritten},
        {"one year",
         {QStringLiteral("--find=x"), QStringLiteral("--born=1883")},
         u"x",
         {1883, 1883},
         {},
         {},
         kBeginning,
         kWritten},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const StartRequest request = read(row.arguments);
        ASSERT_FALSE(request.exitStatus.has_value()) << request.message.toStdString();
        ASSERT_TRUE(request.find.has_value());
        EXPECT_EQ(request.find->name, row.text);
        EXPECT_EQ(request.find->born.from, row.born.from);
        EXPECT_EQ(request.find->born.to, row.born.to);
        EXPECT_EQ(request.find->place, row.place);
        EXPECT_EQ(request.find->parent, row.parent);
        EXPECT_EQ(request.find->surnameMatch, row.surname);
        EXPECT_EQ(request.find->firstNameMatch, row.firstNames);
        EXPECT_EQ(request.folder, path(QStringLiteral("current")));
    }
}

TEST_F(CommandLineTest, AReportNamesItsFormatAndFolder)
{
    struct Row {
        const char* name;
        QStringList arguments;
        ReportFormat format;
    };
    const Row rows[] = {
        {"text unless told", {QStringLiteral("--report")}, ReportFormat::Text},
        {"text when told", {QStringLiteral("--report"), QStringLiteral("--format=text")}, ReportFormat::Text},
        {"csv",
         {QStringLiteral("--format"), QStringLiteral("csv"), QStringLiteral("--report")},
         ReportFormat::Csv},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const StartRequest request = read(row.arguments + QStringList{QStringLiteral("../with-books")});
        EXPECT_FALSE(request.exitStatus.has_value()) << request.message.toStdString();
        EXPECT_EQ(request.report, row.format);
        EXPECT_EQ(request.folder, path(QStringLiteral("with-books")));
        EXPECT_FALSE(request.opensWindow());
    }
}

TEST_F(CommandLineTest, AnExportLinksGenerationsUnlessToldNotToAndAFamilyNeedsNoWindow)
{
    EXPECT_TRUE(read({QStringLiteral("--export=births.ged")}).links);
    const StartRequest oneGeneration =
        read({QStringLiteral("--export=births.ged"), QStringLiteral("--no-links")});
    EXPECT_FALSE(oneGeneration.exitStatus.has_value()) << oneGeneration.message.toStdString();
    EXPECT_FALSE(oneGeneration.links);
    const StartRequest family =
        read({QStringLiteral("--family"), QStringLiteral("smith, ann"), QStringLiteral("registers")});
    ASSERT_FALSE(family.exitStatus.has_value()) << family.message.toStdString();
    EXPECT_EQ(family.family, std::u16string(u"smith, ann"));
    EXPECT_EQ(family.folder, path(QStringLiteral("current/registers")));
    EXPECT_FALSE(family.opensWindow());
}

TEST_F(CommandLineTest, HelpNamesTheFolderAndEveryOption)
{
    for (const QString& help : {QStringLiteral("--help"), QStringLiteral("-h")}) {
        const StartRequest request = read({help, QStringLiteral("nowhere")});
        EXPECT_EQ(request.exitStatus, 0) << "help wins over a folder that does not exist";
        for (const char* part :
             {"Usage:", "[folder]", "--last-folder", "--export <file>", "--find <name>", "--born <from-to>",
              "--place <place>", "--parent <parent>", "--sounds-like", "--variants", "--help", "--version",
              "--format <id>", "gedcom (GEDCOM 5.5.1) or csv (CSV)", "--report", "--no-links",
              "--family <name>", "With --report: text or csv.",
              "GEDCOM 5.5.1 for a .ged file, CSV for a .csv file"})
            // as wrapped
            EXPECT_TRUE(request.message.simplified().contains(QLatin1String(part))) << part;
    }
}

} // namespace
} // namespace birth
