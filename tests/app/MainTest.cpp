// The program itself, started as a user starts it from a terminal, for the cases in
// which it ends without a window: help, version, a folder that is no folder, an
// export and a find, with a display and without.

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <vector>

namespace {

struct ProgramRun {
    int status = -1;
    QString output;
    QString errors;
};

// Without a display unless `display` says so; `programFile` may start the program
// itself.
ProgramRun runProgram(const QStringList& arguments, const QString& folder, bool display = true,
                      const QString& programFile = QStringLiteral(BIRTH_RECORDS_PROGRAM))
{
    QProcess program;
    program.setWorkingDirectory(folder);
    if (!display) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            environment.remove(QLatin1String(name));
        program.setProcessEnvironment(environment);
    }
    program.start(programFile, arguments);
    // A program that opened a window would wait for its user: it must end by itself.
    if (!program.waitForFinished(20'000)) {
        program.kill();
        program.waitForFinished();
        ADD_FAILURE() << "the program did not end";
    }
    return {program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1,
            QString::fromLocal8Bit(program.readAllStandardOutput()),
            QString::fromLocal8Bit(program.readAllStandardError())};
}

TEST(Main, EndsWithoutAWindowWhenTheCommandLineSaysSo)
{
    QTemporaryDir folder;
    QFile file(folder.filePath(QStringLiteral("velmoras.vlm")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("001,1,Smith,Ann\r\n");
    file.close();
    struct Row {
        const char* name;
        QStringList arguments;
        int status;
        QString output; // what standard output begins with
        QString errors; // a line that standard error ends with
    };
    const Row rows[] = {
        {"a folder that does not exist",
         {QStringLiteral("no-such-folder")},
         2,
         QString(),
         QStringLiteral("birth-records: no such folder: no-such-folder\n")},
        {"a file instead of a folder",
         {QStringLiteral("velmoras.vlm")},
         2,
         QString(),
         QStringLiteral("birth-records: not a folder: velmoras.vlm\n")},
        {"an unknown option",
         {QStringLiteral("--colour")},
         2,
         QString(),
         QStringLiteral("birth-records: Unknown option 'colour'.\n")},
        {"the version",
         {QStringLiteral("--version")},
         0,
         QStringLiteral("Quorvel County Birth Records 2.0\n"),
         QString()},
        {"the help", {QStringLiteral("--help")}, 0, QStringLiteral("Usage: "), QString()},
        {"the help, short", {QStringLiteral("-h")}, 0, QStringLiteral("Usage: "), QString()},
    };
    for (const Row& row : rows) {
        for (const bool display : {true, false}) {
            SCOPED_TRACE(std::string(row.name) + (display ? "" : ", without a display"));
            const ProgramRun run = runProgram(row.arguments, folder.path(), display);
            EXPECT_EQ(run.status, row.status);
            EXPECT_TRUE(run.output.startsWith(row.output)) << run.output.toStdString();
            EXPECT_EQ(run.output.isEmpty(), row.output.isEmpty());
            EXPECT_TRUE(run.errors.endsWith(row.errors)) << run.errors.toStdString();
            EXPECT_LE(run.errors.count(QLatin1Char('\n')), row.errors.isEmpty() ? 1 : 2)
                << "one line of its own, beside any word from the platform";
        }
    }
}

TEST(Main, AWriteToStandardOutputThatFailsEndsWithALineAndStatus1)
{
    QTemporaryDir folder;
    QFile book(folder.filePath(QStringLiteral("velmoras.vlm")));
    ASSERT_TRUE(book.open(QIODevice::WriteOnly));
    book.write("001,1,Smith,Ann,F,W,\"---\",\"---\",Oak,,May,1,1890,Oak,5/9/1890,\"\"\r\n");
    book.close();
    struct Row {
        const char* name;
        const char* command; // for the shell: $0 the program, $1 the folder
        const char* why;
    };
    const Row rows[] = {
        {"a find to a full disk", "exec \"$0\" --find smith \"$1\" >/dev/full", "No space left on device"},
        {"a find with standard output closed", "exec \"$0\" --find smith \"$1\" >&-", "Bad file descriptor"},
        {"a report to a full disk", "exec \"$0\" --report \"$1\" >/dev/full", "No space left on device"},
        {"the version to a full disk", "exec \"$0\" --version >/dev/full", "No space left on device"},
        {"the help with standard output closed", "exec \"$0\" --help >&-", "Bad file descriptor"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const ProgramRun run = runProgram({QStringLiteral("-c"), QString::fromLatin1(row.command),
                                           QStringLiteral(BIRTH_RECORDS_PROGRAM), folder.path()},
                                          folder.path(), false, QStringLiteral("/bin/sh"));
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.errors, QStringLiteral("birth-records: cannot write to standard output: ") +
                                  QLatin1String(row.why) + QLatin1Char('\n'));
    }
}

// Where no thread will start, a command does its work on one thread, as it would on
// many; it never aborts.
TEST(Main, WhenNoThreadWillStartACommandWorksOnOneThread)
{
    if (ONETBB_DEBUG_CHECKS)
        GTEST_SKIP() << "oneTBB's debug checks end the program at the first thread refused";
    QTemporaryDir folder;
    QFile book(folder.filePath(QStringLiteral("velmoras.vlm")));
    ASSERT_TRUE(book.open(QIODevice::WriteOnly));
    for (int line = 1; line <= 3000; ++line)
        book.write(
            QStringLiteral("%1,%2,Smith,Ann,F,W,\"John Smith\",\"Mary Hale\",Oak,,May,1,1890,Oak,,\"\"\r\n")
                .arg(line / 40 + 1, 3, 10, QLatin1Char('0'))
                .arg(line % 40 + 1)
                .toLatin1());
    book.close();
    struct Row {
        const char* name;
        QStringList arguments;
        QString file; // written by the command, when it writes one
    };
    const Row rows[] = {
        {"a find", {QStringLiteral("--find"), QStringLiteral("smith")}, QString()},
        {"an export to CSV",
         {QStringLiteral("--export"), QStringLiteral("births.csv")},
         QStringLiteral("births.csv")},
        {"an export to GEDCOM", {QStringLiteral("--export=births.ged")}, QStringLiteral("births.ged")},
    };
    const auto takeWritten = [&folder](const QString& name) {
        if (name.isEmpty())
            return QByteArray();
        QFile file(folder.filePath(name));
        const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        file.remove();
        return bytes;
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const ProgramRun free = runProgram(row.arguments, folder.path(), false);
        ASSERT_EQ(free.status, 0) << free.errors.toStdString();
        const QByteArray freeFile = takeWritten(row.file);
        // The sanitizers' runtime would refuse to come after the library that refuses threads.
        const ProgramRun refused = runProgram(
            QStringList{
                QStringLiteral("-c"),
                QStringLiteral("refuse=\"$1\"; shift; LD_PRELOAD=\"$refuse\" "
                               "ASAN_OPTIONS=\"$ASAN_OPTIONS:verify_asan_link_order=0\" exec \"$0\" \"$@\""),
                QStringLiteral(BIRTH_RECORDS_PROGRAM), QStringLiteral(REFUSED_THREADS)} +
                row.arguments,
            folder.path(), false, QStringLiteral("/bin/sh"));
        EXPECT_EQ(refused.status, 0) << refused.errors.toStdString();
        EXPECT_TRUE(refused.errors.isEmpty()) << refused.errors.toStdString();
        EXPECT_EQ(refused.output, free.output);
        EXPECT_EQ(takeWritten(row.file), freeFile);
    }
}

TEST(Main, FindsAFileNamedInBytesThatAreNoUtf8)
{
    QTemporaryDir folder;
    // A QProcess argument is text and would lose the byte: the shell passes it as it is.
    const std::string oddFile = QFile::encodeName(folder.path()).toStdString() + "/caf\xE9";
    std::ofstream{oddFile};
    const ProgramRun run =
        runProgram({QStringLiteral("-c"), QStringLiteral("exec \"$0\" \"$(printf 'caf\\351')\""),
                    QStringLiteral(BIRTH_RECORDS_PROGRAM)},
                   folder.path(), true, QStringLiteral("/bin/sh"));
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(run.errors.endsWith(QStringLiteral("birth-records: not a folder: caf\uFFFD\n")))
        << run.errors.toStdString() << "found, and shown with the replacement character";
    std::filesystem::remove(oddFile); // QTemporaryDir cannot, by its name
}

TEST(Main, HelpPrintsTheUsage)
{
    QTemporaryDir folder;
    const ProgramRun run = runProgram({QStringLiteral("--help")}, folder.path(), false);
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(run.output.contains(QStringLiteral("birth-records [options] [folder]")))
        << run.output.toStdString();
    EXPECT_TRUE(run.output.contains(QStringLiteral("--last-folder")));
}

TEST(Main, ExportsWithoutADisplay)
{
    QTemporaryDir folder;
    QDir(folder.path()).mkdir(QStringLiteral("books"));
    QDir(folder.path()).mkdir(QStringLiteral("empty"));
    QFile book(folder.filePath(QStringLiteral("books/velmoras.vlm")));
    ASSERT_TRUE(book.open(QIODevice::WriteOnly));
    book.write(
        "001,2,Smith,Ann,F,W,\"John Smith\",\"Mary Smith\",Oak,Farmer,March,7,1896,Oak,3/9/1896,\"\"\r\n"
        "001,1,Hale,Ben,M,W,\"---\",\"---\",Oak,,May,1,1890,Oak,5/9/1890,\"\"\r\n");
    book.close();
    ASSERT_TRUE(QFile::link(book.fileName(), folder.filePath(QStringLiteral("books/link.ged"))));
    QDir(folder.path()).mkdir(QStringLiteral("other"));
    QFile otherBook(folder.filePath(QStringLiteral("other/Velmoras.vlm")));
    ASSERT_TRUE(otherBook.open(QIODevice::WriteOnly));
    otherBook.close();
    ASSERT_TRUE(QFile::link(otherBook.fileName(), folder.filePath(QStringLiteral("other.ged"))));
    ASSERT_EQ(::mkfifo(QFile::encodeName(folder.filePath(QStringLiteral("pipe.csv"))).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(folder.filePath(QStringLiteral("pipe.csv")),
                            folder.filePath(QStringLiteral("to-pipe.ged"))));
    struct Row {
        const char* name;
        QStringList arguments;
        int status;
        QString errors; // a line that standard error ends with
    };
    const Row rows[] = {
        {"every record to CSV",
         {QStringLiteral("--export"), QStringLiteral("births.csv"), QStringLiteral("books")},
         0,
         QString()},
        {"every record to GEDCOM",
         {QStringLiteral("--export=births.ged"), QStringLiteral("books")},
         0,
         QString()},
        {"the register's title, and what was written said",
         {QStringLiteral("--export=titled.ged"), QStringLiteral("--title"),
          QStringLiteral("Midsomer Norton baptisms"), QStringLiteral("--verbose"), QStringLiteral("books")},
         0,
         QStringLiteral("Exported 2 records to titled.ged\n")},
        {"every record to CSV named over the file's type",
         {QStringLiteral("--export=named.ged"), QStringLiteral("--format=csv"), QStringLiteral("books")},
         0,
         QString()},
        {"a folder without books",
         {QStringLiteral("--export"), QStringLiteral("none.ged"), QStringLiteral("empty")},
         1,
         QStringLiteral("There is no such file.\n")},
        {"a file that cannot be written",
         {QStringLiteral("--export"), QStringLiteral("missing/births.ged"), QStringLiteral("books")},
         1,
         QStringLiteral("\n")},
        {"a link to a book",
         {QStringLiteral("--export"), QStringLiteral("books/link.ged"), QStringLiteral("books")},
         1,
         QStringLiteral("books/link.ged is a book; choose another file\n")},
        {"a link to a book of another folder",
         {QStringLiteral("--export"), QStringLiteral("other.ged"), QStringLiteral("books")},
         1,
         QStringLiteral("other.ged is a book; choose another file\n")},
        {"a named pipe",
         {QStringLiteral("--export"), QStringLiteral("pipe.csv"), QStringLiteral("books")},
         1,
         QStringLiteral("pipe.csv is a named pipe; choose another file\n")},
        {"a link to a named pipe",
         {QStringLiteral("--export"), QStringLiteral("to-pipe.ged"), QStringLiteral("books")},
         1,
         QStringLiteral("to-pipe.ged is a named pipe; choose another file\n")},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const ProgramRun run = runProgram(row.arguments, folder.path(), false);
        EXPECT_EQ(run.status, row.status);
        EXPECT_TRUE(run.errors.startsWith(QStringLiteral("birth-records: ")) || row.status == 0)
            << run.errors.toStdString();
        EXPECT_TRUE(row.errors.isEmpty() ? run.errors.isEmpty() : run.errors.endsWith(row.errors))
            << run.errors.toStdString();
        EXPECT_LE(run.errors.count(QLatin1Char('\n')), 1);
    }

    QFile csv(folder.filePath(QStringLiteral("births.csv")));
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = csv.readAll().split('\n');
    ASSERT_EQ(lines.size(), 4) << "a header and a row for each record, in name order";
    EXPECT_TRUE(lines[0].startsWith("\xEF\xBB\xBF"
                                    "Book,Page,Line No,Last Name,First Name,"));
    EXPECT_TRUE(lines[1].startsWith("1,001,1,Hale,Ben,Male,")) << lines[1].toStdString();
    // Neither parent's own birth is in the books: the last two columns are empty.
    EXPECT_TRUE(lines[0].endsWith(",Birth date (ISO 8601),Father's own record,Mother's own record\r"));
    EXPECT_TRUE(lines[2].endsWith(",March 07 1896,Oak,3/9/1896,,1896-03-07,,\r")) << lines[2].toStdString();
    QFile named(folder.filePath(QStringLiteral("named.ged")));
    ASSERT_TRUE(named.open(QIODevice::ReadOnly));
    EXPECT_EQ(named.readAll(), lines.join('\n'));
    QFile gedcom(folder.filePath(QStringLiteral("births.ged")));
    ASSERT_TRUE(gedcom.open(QIODevice::ReadOnly));
    const QByteArray gedcomText = gedcom.readAll();
    EXPECT_TRUE(gedcomText.endsWith("0 TRLR\r\n"));
    EXPECT_TRUE(gedcomText.contains("1 TITL Quorvel County Birth Records - Elvandria, Book 1\r\n"));
    QFile titled(folder.filePath(QStringLiteral("titled.ged")));
    ASSERT_TRUE(titled.open(QIODevice::ReadOnly));
    EXPECT_TRUE(titled.readAll().contains("1 TITL Midsomer Norton baptisms, Book 1\r\n"));
    EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("none.ged"))));
    EXPECT_EQ(
        std::filesystem::status(QFile::encodeName(folder.filePath(QStringLiteral("pipe.csv"))).toStdString())
            .type(),
        std::filesystem::file_type::fifo);
}

// With --no-links the export is one generation, byte for byte as it was before parents
// were linked to their own births: the digests of those files.
TEST(Main, ExportsOneGenerationAsBefore)
{
    struct Row {
        const char* name;
        const char* folder; // in the sources
        const char* file;
        const char* sha256;
    };
    const Row rows[] = {
        {"sample books to GEDCOM", "data/sample", "sample.ged",
         "4b6ad0de2f7608880ef3c722cc117ef4dbef7d46381750548f234b5b7d7e610f"},
        {"sample books to CSV", "data/sample", "sample.csv",
         "9fe6499a9486e8e8d84898ee2dc6cb86ce17d5e4b2b55704e7f6d84e7677040c"},
        {"parents' names as clerks write them, to GEDCOM", "tests/app/registers/names", "names.ged",
         "ab7630051ee2f6a682045729a87c0721c33ad6874224e01b22fe117c67622842"},
        {"dates no calendar has, to GEDCOM", "tests/app/registers/dates", "dates.ged",
         "1854b94022199fd61b393916e39b980f058fb48f48818684ff197b0a8e27c938"},
    };
    QTemporaryDir scratch;
    const QString sources = qEnvironmentVariable("BIRTH_RECORDS_SOURCE_DIR");
    ASSERT_FALSE(sources.isEmpty());
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const QString file = scratch.filePath(QLatin1String(row.file));
        const ProgramRun run = runProgram({QStringLiteral("--export"), file, QStringLiteral("--no-links"),
                                           sources + QLatin1Char('/') + QLatin1String(row.folder)},
                                          scratch.path(), false);
        ASSERT_EQ(run.status, 0) << run.errors.toStdString();
        QFile written(file);
        ASSERT_TRUE(written.open(QIODevice::ReadOnly));
        EXPECT_EQ(QCryptographicHash::hash(written.readAll(), QCryptographicHash::Sha256).toHex(),
                  QByteArray(row.sha256));
    }
}

TEST(Main, ExportsToANameInBytesThatAreNoUtf8)
{
    QTemporaryDir folder;
    QDir(folder.path()).mkdir(QStringLiteral("books"));
    QFile book(folder.filePath(QStringLiteral("books/velmoras.vlm")));
    ASSERT_TRUE(book.open(QIODevice::WriteOnly));
    book.write("001,1,Hale,Ben,M,W,\"---\",\"---\",Oak,,May,1,1890,Oak,5/9/1890,\"\"\r\n");
    book.close();
    const std::filesystem::path scratch = QFile::encodeName(folder.path()).toStdString();
    std::filesystem::create_directory(scratch / "d\xE9");
    // A QProcess argument is text and would lose the byte: the shell passes it as it is.
    struct Row {
        const char* name;
        const char* command;
        const char* written; // in the scratch folder
    };
    const Row rows[] = {
        {"relative", "exec \"$0\" --export \"$(printf 'caf\\351.csv')\" books", "caf\xE9.csv"},
        {"absolute, into a folder so named",
         "exec \"$0\" --export \"$PWD/$(printf 'd\\351')/births.ged\" books", "d\xE9/births.ged"},
        {"relative, from inside a folder so named",
         "cd \"$(printf 'd\\351')\" && exec \"$0\" --export \"$(printf 'caf\\351.ged')\" ../books",
         "d\xE9/caf\xE9.ged"},
    };
    for (const char* locale : {"C.UTF-8", "en_US.UTF-8"}) {
        for (const Row& row : rows) {
            SCOPED_TRACE(std::string(row.name) + " in " + locale);
            const QString command =
                QStringLiteral("LANG=%1 LC_ALL=%1 %2").arg(QLatin1String(locale), QLatin1String(row.command));
            const ProgramRun run =
                runProgram({QStringLiteral("-c"), command, QStringLiteral(BIRTH_RECORDS_PROGRAM)},
                           folder.path(), false, QStringLiteral("/bin/sh"));
            EXPECT_EQ(run.status, 0) << run.errors.toStdString();
            EXPECT_TRUE(std::filesystem::is_regular_file(scratch / row.written));
            std::filesystem::remove(scratch / row.written);
        }
    }
    std::filesystem::remove(scratch / "d\xE9"); // QTemporaryDir cannot, by its name
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("books")})
        << "nothing written under another name";
}

TEST(Main, AnExportTellsOfEveryLineThatIsNotARecord)
{
    const std::string record = "001,1,Hale,Ben,M,W,\"---\",\"---\",Oak,,May,1,1890,Oak,5/9/1890,\"\"";
    std::u16string utf16(record.begin(), record.end());
    utf16 = utf16 + u"\r\n" + utf16 + u"\r\n";
    std::string utf16WithoutMark;
    for (const char16_t unit : utf16)
        utf16WithoutMark += {static_cast<char>(unit & 0xFF), static_cast<char>(unit >> 8)};
    struct Row {
        const char* name;
        std::string book;
        int rows; // of the CSV, the header included
        QString errors;
    };
    const Row rows[] = {
        {"every line a record", record + "\r\n" + record + "\r\n \t\r\n\r\n", 3, QString()},
        {"last lines led by tabs are records", record + "\r\n\t" + record + "\r\n\t" + record + "\r\n", 4,
         QString()},
        {"a last line led by a tab that is no record", record + "\r\n\tsigned, the clerk\r\n", 3,
         QStringLiteral("birth-records: velmoras.vlm: 1 of its 2 lines is not a record.\n")},
        {"UTF-16 without a byte-order mark", utf16WithoutMark, 3, QString()},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        QTemporaryDir folder;
        std::ofstream(QFile::encodeName(folder.filePath(QStringLiteral("velmoras.vlm"))).toStdString(),
                      std::ios::binary)
            << row.book;
        const ProgramRun run =
            runProgram({QStringLiteral("--export=births.csv"), folder.path()}, folder.path(), false);
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.errors, row.errors);
        QFile csv(folder.filePath(QStringLiteral("births.csv")));
        ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
        EXPECT_EQ(csv.readAll().count("\r\n"), row.rows);
    }
}

// The heap's room at start-up cannot be had under a limit of the address space; the
// program starts without it, and a small book is not refused as too large.
TEST(Main, FindsUnderALimitOfItsAddressSpace)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer's shadow memory alone is beyond the limit";
#endif
    QTemporaryDir folder;
    QFile book(folder.filePath(QStringLiteral("velmoras.vlm")));
    ASSERT_TRUE(book.open(QIODevice::WriteOnly));
    book.write("001,1,Hale,Ben,M,W,\"---\",\"---\",Oak,,May,1,1890,Oak,5/9/1890,\"\"\r\n");
    book.close();
    const ProgramRun run =
        runProgram({QStringLiteral("-c"), QStringLiteral("ulimit -v 400000 && exec \"$0\" --find=hale ."),
                    QStringLiteral(BIRTH_RECORDS_PROGRAM)},
                   folder.path(), false, QStringLiteral("/bin/sh"));
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.errors, QString());
    EXPECT_TRUE(run.output.contains(QStringLiteral("\r\n1,001,1,Hale,Ben,"))) << run.output.toStdString();
}

TEST(Main, PrintsTheRecordsAFindFitsWithoutADisplay)
{
    QTemporaryDir folder;
    QFile book(folder.filePath(QStringLiteral("velmoras.vlm")));
    ASSERT_TRUE(book.open(QIODevice::WriteOnly));
    book.write(
        "001,1,Smith,Wm.,M,W,\"John Smith\",\"Mary Hale\",Oak,,May,1,18--,\"Glenora Twp.\",5/9/1890,\"\"\r\n"
        "001,2,Smith,Ann,F,W,\"John Smith\",\"Mary Hale\",Oak,,March,7,1896,Oak,3/9/1896,\"\"\r\n"
        "001,3,Hale,Ben,M,W,\"---\",\"---\",Oak,,May,1,1890,\"Glenora Twp.\",5/9/1890,\"\"\r\n"
        "001,4,Hale,Cora,F,W,\"---\",\"---\",Oak,,Sept,14,19--,Oak,9/20/1901,\"\"\r\n"
        "001,5,Hale,Dan,M,W,\"---\",\"---\",Oak,,May,1,18?7,Oak,5/9/1887,\"\"\r\n");
    book.close();
    const QByteArray header = "\xEF\xBB\xBF"
                              "Book,Page,Line No,Last Name,First Name,";
    struct Row {
        const char* name;
        QStringList arguments;
        std::vector<const char*> lines; // the beginnings of the records' rows, in order
    };
    const Row rows[] = {
        {"a name",
         {QStringLiteral("--find"), QStringLiteral("smith")},
         {"1,001,2,Smith,Ann,", "1,001,1,Smith,Wm.,"}},
        {"no name, a place and years",
         {QStringLiteral("--find"), QString(), QStringLiteral("--place"), QStringLiteral("glenora"),
          QStringLiteral("--born"), QStringLiteral("1885-1890")},
         {"1,001,3,Hale,Ben,", "1,001,1,Smith,Wm.,"}},
        {"a parent and first-name variants",
         {QStringLiteral("--find=smith william"), QStringLiteral("--parent=hale mary"),
          QStringLiteral("--variants")},
         {"1,001,1,Smith,Wm.,"}},
        {"nothing fits", {QStringLiteral("--find=nobody")}, {}},
        {"18?7 for 1887 alone of its decade, 18-- for any year of its century",
         {QStringLiteral("--find="), QStringLiteral("--born=1885-1888")},
         {"1,001,5,Hale,Dan,", "1,001,1,Smith,Wm.,"}},
        {"18?7 for none of 1870 to 1876",
         {QStringLiteral("--find="), QStringLiteral("--born=1870-1876")},
         {"1,001,1,Smith,Wm.,"}},
        {"19-- for the 1900s",
         {QStringLiteral("--find="), QStringLiteral("--born=1900-")},
         {"1,001,4,Hale,Cora,"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const ProgramRun run = runProgram(row.arguments + QStringList{folder.path()}, folder.path(), false);
        EXPECT_EQ(run.status, 0) << run.errors.toStdString();
        EXPECT_TRUE(run.errors.isEmpty()) << run.errors.toStdString();
        const QStringList lines = run.output.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        ASSERT_EQ(static_cast<std::size_t>(lines.size()), row.lines.size() + 1) << run.output.toStdString();
        EXPECT_TRUE(lines[0].startsWith(QString::fromUtf8(header)));
        for (std::size_t i = 0; i < row.lines.size(); ++i)
            EXPECT_TRUE(lines[static_cast<qsizetype>(i) + 1].startsWith(QLatin1String(row.lines[i])))
                << lines[static_cast<qsizetype>(i) + 1].toStdString();
    }

    const ProgramRun wrong = runProgram({QStringLiteral("--born=1890")}, folder.path(), false);
    EXPECT_EQ(wrong.status, 2);
    EXPECT_EQ(wrong.errors, QStringLiteral("birth-records: --born goes with --find\n"));
}

TEST(Main, ReportsTheOverviewAndTheLinesToCheckWithoutADisplay)
{
    QTemporaryDir folder;
    QFile book(folder.filePath(QStringLiteral("velmoras.vlm")));
    ASSERT_TRUE(book.open(QIODevice::WriteOnly));
    book.write("001,1,Smith,Ann,F,W,\"John Smith\",\"Mary Hale\",Oak,,March,7,1896,Oak,3/9/1896,\"\"\r\n"
               "001,2,Smith,Ann,F,W,\"John Smith\",\"Mary Hale\",Oak,,March,8,1896,Oak,3/9/1896,\"\"\r\n");
    book.close();
    struct Row {
        const char* name;
        QStringList arguments;
        std::vector<const char*> lines; // lines the report holds
    };
    const Row rows[] = {
        {"as text",
         {QStringLiteral("--report")},
         {"Entries: 2", "  1896: 2", "Likely duplicates: 1",
          "    The same child as book 1, page 001, line 1"}},
        {"as csv",
         {QStringLiteral("--report"), QStringLiteral("--format=csv")},
         {"\xEF\xBB\xBF"
          "Book,Year,Entries\r",
          "All,1896,2\r",
          "Likely duplicates,1,001,2,\"Smith, Ann; F; March 08 1896; Smith, John; Hale, Mary; 3/9/1896\","
          "\"The same child as book 1, page 001, line 1\"\r"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const ProgramRun run = runProgram(row.arguments + QStringList{folder.path()}, folder.path(), false);
        EXPECT_EQ(run.status, 0) << run.errors.toStdString();
        EXPECT_TRUE(run.errors.isEmpty()) << run.errors.toStdString();
        const QStringList lines = run.output.split(QLatin1Char('\n'));
        for (const char* line : row.lines)
            EXPECT_TRUE(lines.contains(QString::fromUtf8(line))) << line << "\n" << run.output.toStdString();
    }

    QTemporaryDir unreadable;
    ASSERT_TRUE(QDir(unreadable.path()).mkdir(QStringLiteral("velmoras.vlm")));
    const ProgramRun failed =
        runProgram({QStringLiteral("--report"), unreadable.path()}, unreadable.path(), false);
    EXPECT_EQ(failed.status, 1);
    EXPECT_TRUE(failed.output.isEmpty());
    EXPECT_TRUE(failed.errors.startsWith(QStringLiteral("birth-records: "))) << failed.errors.toStdString();
    EXPECT_EQ(failed.errors.count(QLatin1Char('\n')), 1);
}

// The family view of the first record a name finds, as text without a display: its
// parents, their own births linked or possible, its brothers and sisters, its
// children and its ancestors.
TEST(Main, PrintsTheFamilyOfTheFirstRecordANameFinds)
{
    QTemporaryDir folder;
    QFile book(folder.filePath(QStringLiteral("velmoras.vlm")));
    ASSERT_TRUE(book.open(QIODevice::WriteOnly));
    book.write(
        "001,1,Smith,John,M,W,\"---\",\"---\",Oak,,January,1,1860,Oak,1/9/1860,\"\"\r\n"
        "001,2,Smith,Ann,F,W,\"John Smith\",\"Mary (Jones) "
        "Smith\",Oak,Farmer,March,7,1890,Oak,3/9/1890,\"\"\r\n"
        "001,3,Smith,Ben,M,W,\"John Smith\",\"Mary (Jones) "
        "Smith\",Oak,Farmer,May,1,1888,Oak,5/9/1888,\"\"\r\n"
        "002,1,Jones,Mary,F,W,\"---\",\"---\",Elm,,May,2,1862,Elm,5/9/1862,\"\"\r\n"
        "002,2,Jones,Mary,F,W,\"---\",\"---\",Elm,,July,9,1863,Elm,7/19/1863,\"\"\r\n"
        "002,3,Smith,Cora,F,W,\"Ben Smith\",\"Ruth Smith\",Oak,Miller,June,3,1912,Oak,6/9/1912,\"\"\r\n");
    book.close();
    const ProgramRun found =
        runProgram({QStringLiteral("--family"), QStringLiteral("smith, b")}, folder.path(), false);
    EXPECT_EQ(found.status, 0) << found.errors.toStdString();
    EXPECT_EQ(found.output.toStdString(),
              "Smith, Ben, born May 01 1888: Book 1, page 001, line 3\n"
              "Father: Smith, John\n"
              "  Own birth: Smith, John, born January 01 1860: Book 1, page 001, line 1\n"
              "Mother: Smith, Mary (Jones)\n"
              "  Possible own birth: Jones, Mary, born July 09 1863: Book 1, page 002, line 2\n"
              "  Possible own birth: Jones, Mary, born May 02 1862: Book 1, page 002, line 1\n"
              "Brothers and sisters:\n"
              "  Smith, Ann, born March 07 1890: Book 1, page 001, line 2\n"
              "Families in which this person is a parent:\n"
              "  With Smith, Ruth:\n"
              "    Smith, Cora, born June 03 1912: Book 1, page 002, line 3\n"
              "Ancestors:\n"
              "  Smith, Ben, born May 01 1888: Book 1, page 001, line 3\n"
              "    Father: Smith, John, born January 01 1860: Book 1, page 001, line 1\n"
              "    Mother: Smith, Mary (Jones), possibly born: Book 1, page 002, line 2; Book 1, page 002, "
              "line 1\n");
    const ProgramRun none = runProgram({QStringLiteral("--family=nobody")}, folder.path(), false);
    EXPECT_EQ(none.status, 1);
    EXPECT_TRUE(none.output.isEmpty());
    EXPECT_EQ(none.errors, QStringLiteral("birth-records: no record's name fits nobody\n"));
}

} // namespace
