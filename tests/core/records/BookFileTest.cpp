/*
 * Checks how a book file is found, opened, decoded and cut into lines, and which failure is
 * reported when it cannot be read. Most tests write a small file into the working directory, read
 * it back with loadBook or readBook, and compare the lines and the facts kept beside them, such as
 * encoding, sizes and byte order. The lines of a book are views into its own bytes, so several
 * tests also check that they still point there. Permission and memory limits are tried in child
 * processes, because those changes could not be undone in the test process.
 */
#include "core/records/BookFile.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <grp.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace birth {
namespace {

using Lines = std::vector<std::string>;

// Replaces what the file held, so rows of a table can share one name. Binary mode keeps CR and LF
// as given, and the temporary stream closes at the end of the statement, so the bytes are written
// out before a test reads them.
void writeFile(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Turns the views into strings of their own, so that they can be compared with the expected Lines.
Lines copied(const std::vector<std::string_view>& views)
{
    return Lines(views.begin(), views.end());
}

// Root reads any file whatever its permission bits, so as root `check` runs in a child
// process that has become the user "nobody" first. Gives what `check` says, or nothing
// when root cannot become nobody.
std::optional<bool> withoutRoot(const std::function<bool()>& check)
{
    // For an ordinary user the permission bits already apply, so no child is needed.
    if (geteuid() != 0)
        return check();
    const passwd* nobody = getpwnam("nobody");
    if (nobody == nullptr)
        return std::nullopt;
    // The entry returned by getpwnam lies in storage the library may reuse, so the two numbers are
    // copied out at once.
    const uid_t uid = nobody->pw_uid;
    const gid_t gid = nobody->pw_gid;
    const pid_t child = fork();
    if (child == 0) {
        // The user must be changed last: once setuid has given up root, the process may no longer
        // change its groups.
        if (setgroups(0, nullptr) != 0 || setgid(gid) != 0 || setuid(uid) != 0)
            _exit(2);
        // The exit status carries the answer: 1 for true, 0 for false, 2 for a failed change of
        // user. _exit leaves without running the exit handlers or flushing the buffers copied from
        // the parent.
        _exit(check() ? 1 : 0);
    }
    int status = 0;
    // A failed fork, a child ended by a signal and a status above 1 all mean that the check gave
    // no answer.
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) > 1)
        return std::nullopt;
    return WEXITSTATUS(status) == 1;
}

// Compares addresses, not text: a view into the buffer of a moved or copied book could still show
// the right characters. An empty line may start right at the end of the bytes.
bool linesLieInBytes(const BookText& book)
{
    const char* begin = book.bytes.data();
    const char* end = begin + book.bytes.size();
    for (std::string_view line : book.lines) {
        if (line.data() < begin || line.data() + line.size() > end)
            return false;
    }
    return true;
}

TEST(SplitLinesTest, LineBreaks)
{
    struct Row {
        const char* name;
        std::string text;
        Lines lines;
    };
    // Texts with a NUL are given with their length, since a string made from a plain literal would
    // stop at the first NUL. "a\nb\0c\nd" counts 7 characters.
    const Row rows[] = {
        {"CR LF breaks", "a\r\nb\r\n", {"a", "b"}},
        {"LF breaks", "a\nb\n", {"a", "b"}},
        {"CR breaks", "a\rb\r", {"a", "b"}},
        {"mixed breaks", "a\r\nb\nc\rd", {"a", "b", "c", "d"}},
        {"LF CR is two breaks", "a\n\rb", {"a", "", "b"}},
        {"CR LF CR LF gives an empty line", "a\r\n\r\nb", {"a", "", "b"}},
        {"last line without a break", "a\nb", {"a", "b"}},
        {"break at the end adds no empty line", "a\n", {"a"}},
        {"empty text has no line", "", {}},
        {"lone break is one empty line", "\n", {""}},
        {"NUL mid-line is data", std::string("a\nb\0c\nd", 7), {"a", std::string("b\0c", 3), "d"}},
        {"NUL first is data", std::string("\0a\nb", 4), {std::string("\0a", 2), "b"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(copied(splitLines(row.text)), row.lines);
    }
}

TEST(LoadBookTest, ReadsLinesAndDropsTrailingBlankLines)
{
    struct Row {
        const char* name;
        std::string bytes;
        Lines lines;
    };
    // At the end of the file, lines that are empty or hold only spaces and tabs are dropped. A
    // line that merely begins with a tab or a control byte stays, and so do blank lines with text
    // after them.
    const Row rows[] = {
        {"CR LF file", "1,1,Smith\r\n1,2,Jones\r\n", {"1,1,Smith", "1,2,Jones"}},
        {"LF file", "1,1,Smith\n1,2,Jones\n", {"1,1,Smith", "1,2,Jones"}},
        {"CR file", "1,1,Smith\r1,2,Jones\r", {"1,1,Smith", "1,2,Jones"}},
        {"trailing empty and blank lines dropped", "a\n\n \n\t \t\r\n\n", {"a"}},
        {"trailing lines led by a tab kept", "a\n\t1,2,Smith\n\tb\n", {"a", "\t1,2,Smith", "\tb"}},
        {"trailing lines led by a control byte kept",
         std::string("a\n\0b\n\x1A\n", 7),
         {"a", std::string("\0b", 2), "\x1A"}},
        {"trailing blank then text kept", "a\n b", {"a", " b"}},
        {"blank lines mid-file kept", "a\n\n \nb", {"a", "", " ", "b"}},
        {"NUL mid-line keeps the rest of the file",
         std::string("a\nb\0c\nd\n", 8),
         {"a", std::string("b\0c", 3), "d"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        writeFile("book.vlm", row.bytes);
        // The '2' is the book's number; it has to come back unchanged in the loaded book.
        const std::optional<BookText> book = loadBook("book.vlm", '2');
        ASSERT_TRUE(book.has_value());
        EXPECT_EQ(book->number, '2');
        EXPECT_EQ(copied(book->lines), row.lines);
        EXPECT_TRUE(linesLieInBytes(*book));
    }
}

TEST(LoadBookTest, FilesWithoutLinesDoNotLoad)
{
    struct Row {
        const char* name;
        std::string bytes;
    };
    // Once the trailing blank lines are dropped nothing is left of these files, and the result is
    // no book rather than a book without lines.
    const Row rows[] = {
        {"empty file", ""},
        {"only empty lines", "\n\r\n\r"},
        {"only blank lines", " \n\n\t\t\r\n  \n"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        writeFile("book.vlm", row.bytes);
        EXPECT_FALSE(loadBook("book.vlm", '1').has_value());
    }
}

TEST(LoadBookTest, UnreadablePathsDoNotLoad)
{
    std::filesystem::create_directories("a-directory");
    // create_symlink throws when the name is taken, so a link left by an earlier run goes first.
    // remove takes away the link itself and does not follow it.
    std::filesystem::remove("dangling.vlm");
    std::filesystem::create_symlink("nowhere.vlm", "dangling.vlm");
    EXPECT_FALSE(loadBook("missing.vlm", '1').has_value());
    EXPECT_FALSE(loadBook("a-directory", '1').has_value());
    EXPECT_FALSE(loadBook("dangling.vlm", '1').has_value());
}

TEST(LoadBookTest, FileWithoutReadPermissionDoesNotLoad)
{
    writeFile("locked.vlm", "a\n");
    ASSERT_EQ(chmod("locked.vlm", 0), 0);
    const std::optional<bool> loaded = withoutRoot([] { return loadBook("locked.vlm", '1').has_value(); });
    // Restored before the skip or the check can end the test: another test writes a file of the
    // same name, which an ordinary user could not open with its permissions at 0.
    chmod("locked.vlm", S_IRUSR | S_IWUSR);
    if (!loaded)
        GTEST_SKIP() << "running as root, which reads any file, and could not become the user nobody";
    EXPECT_FALSE(*loaded);
}

TEST(LoadBookTest, SeveralMegabyteLineIsOneLine)
{
    // 6,291,456 characters without a break, then a short second line to show that reading goes on
    // after the long one.
    const std::string line(6 * 1024 * 1024, 'x');
    writeFile("long.vlm", line + "\r\nend");
    const std::optional<BookText> book = loadBook("long.vlm", '1');
    ASSERT_TRUE(book.has_value());
    ASSERT_EQ(book->lines.size(), 2u);
    EXPECT_EQ(book->lines[0], line);
    EXPECT_EQ(book->lines[1], "end");
}

// A file this small fits inside the string object, so moving the book moves its bytes.
TEST(LoadBookTest, LinesFollowTheBytesOfATinyBookWhenMovedOrCopied)
{
    writeFile("tiny.vlm", "a\nbc");
    // No space is reserved, so push_back has to move the books already held to new storage several
    // times.
    std::vector<BookText> books;
    for (int i = 0; i < 5; ++i)
        books.push_back(*loadBook("tiny.vlm", '1')); // growing the vector moves the books
    const BookText copy = books.front();
    BookText assigned;
    assigned = books.back();
    // The addresses are taken after the vector has stopped growing, since growth would leave them
    // pointing at the old storage. They cover a moved book, the last one added, a copy and an
    // assigned one.
    const BookText* const checked[] = {&books.front(), &books.back(), &copy, &assigned};
    for (const BookText* book : checked) {
        EXPECT_TRUE(linesLieInBytes(*book));
        EXPECT_EQ(copied(book->lines), (Lines{"a", "bc"}));
    }
}

TEST(BookFileExistsTest, AnyKindOfFileCounts)
{
    // An empty file and a folder both count here, though neither can be loaded as a book.
    writeFile("present.vlm", "");
    std::filesystem::create_directories("a-directory");
    EXPECT_TRUE(bookFileExists("present.vlm"));
    EXPECT_TRUE(bookFileExists("a-directory"));
    EXPECT_FALSE(bookFileExists("absent.vlm"));
}

TEST(DetectEncodingTest, EachBookIsReadInTheEncodingItWasWrittenIn)
{
    struct Row {
        const char* name;
        std::string bytes;
        TextEncoding encoding;
    };
    // A mark at the start decides for UTF-8 even when the rest is broken. Without one, the text
    // must hold accents and be valid UTF-8 throughout: a single stray \xEB makes the whole book
    // Windows-1252, and so does plain ASCII. The literals are split after an escape such as \xB1
    // because the "e" that follows would be read as another hex digit. The text with a NUL is 12
    // bytes long, so its last byte, after the NUL, is the one that decides.
    const Row rows[] = {
        {"accents in UTF-8",
         "1,1,Nu\xC3\xB1"
         "ez\r\n1,2,Zo\xC3\xAB\r\n",
         TextEncoding::Utf8},
        {"accents in Windows-1252",
         "1,1,Nu\xF1"
         "ez\r\n1,2,Zo\xEB\r\n",
         TextEncoding::Windows1252},
        {"plain ASCII", "1,1,Smith\r\n", TextEncoding::Windows1252},
        {"byte-order mark before plain ASCII",
         "\xEF\xBB\xBF"
         "1,1,Smith\r\n",
         TextEncoding::Utf8},
        {"byte-order mark before broken UTF-8",
         "\xEF\xBB\xBF"
         "1,1,Nu\xF1"
         "ez\r\n",
         TextEncoding::Utf8},
        {"UTF-8 with one Windows-1252 accent",
         "1,1,Nu\xC3\xB1"
         "ez\r\n1,2,Zo\xEB\r\n",
         TextEncoding::Windows1252},
        {"bytes after a NUL count too",
         std::string("1,1,Nu\xC3\xB1"
                     "ez\0\xEB",
                     12),
         TextEncoding::Windows1252},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(detectEncoding(row.bytes), row.encoding);
    }
}

TEST(ReadBookTest, AByteOrderMarkIsNoPartOfTheFirstLine)
{
    // The file has three lines after the mark, the last one blank: two remain in the book, while
    // lineCount still gives three.
    writeFile("marked.vlm", "\xEF\xBB\xBF"
                            "1,1,Smith\r\n1,2,Jones\r\n\r\n");
    const std::optional<BookText> book = loadBook("marked.vlm", '1');
    ASSERT_TRUE(book.has_value());
    EXPECT_EQ(copied(book->lines), (Lines{"1,1,Smith", "1,2,Jones"}));
    EXPECT_EQ(book->encoding, TextEncoding::Utf8);
    EXPECT_EQ(book->byteOrderMark, ByteOrderMark::Utf8);
    EXPECT_EQ(book->lineCount, 3u) << "the blank line at the end is a line of the file";
    EXPECT_TRUE(linesLieInBytes(*book));
}

TEST(ReadBookTest, SaysWhyABookCannotBeRead)
{
    writeFile("empty.vlm", "");
    writeFile("blank.vlm", "\r\n \r\n");
    std::filesystem::create_directories("a-directory");
    std::filesystem::remove("fifo.vlm");
    // mkfifo fails if the name exists, hence the removal before it. An ordinary open of a pipe for
    // reading waits for a writer, and none comes here, so a reader that did so would hang the
    // test.
    ASSERT_EQ(::mkfifo("fifo.vlm", 0600), 0);
    std::filesystem::remove("loop.vlm");
    std::filesystem::create_symlink("loop.vlm", "loop.vlm");
    // 304 characters, beyond the 255 bytes that common file systems allow for one name. The string
    // must outlive the rows, which keep only a pointer to its text.
    const std::string longName = std::string(300, 'x') + ".vlm";
    struct Row {
        const char* name;
        const char* path;
        BookFailure failure;
    };
    const Row rows[] = {
        {"missing", "missing.vlm", BookFailure::NoSuchFile},
        {"in a missing folder", "no-folder/book.vlm", BookFailure::NoSuchFile},
        {"a folder", "a-directory", BookFailure::Folder},
        {"a pipe", "fifo.vlm", BookFailure::NotRegularFile},
        {"a device", "/dev/null", BookFailure::NotRegularFile},
        {"a link to itself", "loop.vlm", BookFailure::LinkLoop},
        {"a name too long", longName.c_str(), BookFailure::NameTooLong},
        {"empty", "empty.vlm", BookFailure::NoLines},
        {"blank lines only", "blank.vlm", BookFailure::NoLines},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const BookReading reading = readBook(row.path, '1');
        EXPECT_FALSE(reading.book.has_value());
        EXPECT_EQ(reading.fault.failure, row.failure);
    }
}

TEST(ReadBookTest, FileWithoutReadPermissionSaysSo)
{
    writeFile("locked.vlm", "a\n");
    ASSERT_EQ(chmod("locked.vlm", 0), 0);
    // Only a yes or no can come back from the child process, so the comparison with the expected
    // failure is made inside the lambda.
    const std::optional<bool> denied = withoutRoot(
        [] { return readBook("locked.vlm", '1').fault.failure == BookFailure::PermissionDenied; });
    chmod("locked.vlm", S_IRUSR | S_IWUSR);
    if (!denied)
        GTEST_SKIP() << "running as root, which reads any file, and could not become the user nobody";
    EXPECT_TRUE(*denied);
}

TEST(ReadBookTest, ReadsOnlyTheBytesTheFileHeldWhenItWasOpenedAndSaysWhenItLostSome)
{
    struct Row {
        const char* name;
        std::function<void()> changeAfterOpening;
        Lines lines;
        std::uint64_t fileSize;
        bool cutShort;
    };
    // Each line takes 11 bytes with its CR LF, so the file has 22 when opened. Cut to 14 bytes it
    // keeps the first line and the "1,2" of the second. The grown file still counts as 22 bytes,
    // because the line added later is not read.
    const Row rows[] = {
        {"grown: the new line is not read",
         [] { std::ofstream("changing.vlm", std::ios::binary | std::ios::app) << "1,3,Late\r\n"; },
         {"1,1,Smith", "1,2,Jones"},
         22,
         false},
        {"cut short while read",
         [] { std::filesystem::resize_file("changing.vlm", 14); },
         {"1,1,Smith", "1,2"},
         14,
         true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        writeFile("changing.vlm", "1,1,Smith\r\n1,2,Jones\r\n");
        // Opened before the change and read after it: with the order turned round, the reader
        // would see only the changed file.
        OpenBookFile file("changing.vlm");
        row.changeAfterOpening();
        const BookReading reading = readBook(file, '1');
        ASSERT_TRUE(reading.book.has_value());
        EXPECT_EQ(copied(reading.book->lines), row.lines);
        EXPECT_EQ(reading.book->fileSize, row.fileSize);
        EXPECT_EQ(reading.book->sizeWhenOpened, 22u);
        EXPECT_EQ(reading.book->cutShort(), row.cutShort);
    }
}

TEST(ReadBookTest, BooksBeyondTheLimitsAreTooLarge)
{
    // The first limit is the largest size of the file, the second the memory for the text and its
    // lines together: 1,000 bytes plus room for 10 lines.
    const LoadLimits limits{1000, 1000 + 10 * kBytesPerLine};
    struct Row {
        const char* name;
        std::string bytes;
        bool read;
    };
    // The first row has 990 + 1 + 9 = 1,000 bytes and two lines, just within the size. Nine breaks
    // and 991 letters make 10 lines; ten breaks and 990 letters make 11, which is refused although
    // the size is the same.
    const Row rows[] = {
        {"at the largest size, few lines", std::string(990, 'x') + "\n" + std::string(9, 'y'), true},
        {"one byte more than the largest size", std::string(1001, 'x'), false},
        // A text of 1,000 bytes leaves the memory room for 10 lines.
        {"as many lines as the memory holds", std::string(9, '\n') + std::string(991, 'x'), true},
        {"one line more than the memory holds", std::string(10, '\n') + std::string(990, 'x'), false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        writeFile("limited.vlm", row.bytes);
        const BookReading reading = readBook("limited.vlm", '1', limits);
        EXPECT_EQ(reading.book.has_value(), row.read);
        if (!row.read) {
            // The fault also carries the size of the file, even when the number of lines was the
            // reason.
            EXPECT_EQ(reading.fault, (BookFault{BookFailure::TooLarge, row.bytes.size()}));
        }
    }
}

// A process under a limit of its memory judges a book against the limit, not
// against the machine's memory, which it could never have.
TEST(ReadBookTest, TheLimitsFollowAProcessLimitOfMemory)
{
    struct Row {
        const char* name;
        int resource;
        rlim_t bytes;
    };
    // The shell counts these limits in units of 1,024 bytes and setrlimit in bytes, hence the
    // shift by 10: 400000 becomes 409,600,000.
    const Row rows[] = {
        {"ulimit -v 400000", RLIMIT_AS, rlim_t{400000} << 10},
        {"ulimit -d 300000", RLIMIT_DATA, rlim_t{300000} << 10},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A lowered hard limit cannot be raised again without privilege, so it is set in a child
        // and ends with it.
        const pid_t child = fork();
        if (child == 0) {
            const rlimit limit{row.bytes, row.bytes};
            _exit(setrlimit(row.resource, &limit) == 0 &&
                          machineLoadLimits().memory == loadLimitsFor(row.bytes).memory
                      ? 0
                      : 1);
        }
        // Starts at a value other than 0, so that a status never filled in is not taken for
        // success.
        int status = -1;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
}

TEST(ReadBookTest, Utf16ReadsAsTheSameTextInUtf8)
{
    const std::u16string text = u"1,1,Nu\u00F1ez,Zo\u00EB\r\n1,2,\U0001D49C\r\n\r\n";
    std::string littleEndian = "\xFF\xFE";
    std::string bigEndian = "\xFE\xFF";
    // Goes through the 16-bit units, not the characters: U+1D49C is the pair D835 DC9C, and each
    // half has its own two bytes swapped or kept.
    for (const char16_t unit : text) {
        littleEndian += {static_cast<char>(unit & 0xFF), static_cast<char>(unit >> 8)};
        bigEndian += {static_cast<char>(unit >> 8), static_cast<char>(unit & 0xFF)};
    }
    const Lines lines{"1,1,Nu\xC3\xB1"
                      "ez,Zo\xC3\xAB",
                      "1,2,\xF0\x9D\x92\x9C"};
    struct Row {
        const char* name;
        std::string bytes;
        ByteOrderMark mark;
        std::optional<ByteOrder> utf16;
        Lines lines;
    };
    // The unit D800 without its partner and the single byte left at the end each become U+FFFD,
    // written EF BF BD. The rows without a mark are the same bytes less the first two, so the
    // order has to be told from where the NULs lie. NULs in both halves of a unit speak against
    // UTF-16, and that text keeps them as data.
    const Row rows[] = {
        {"little-endian", littleEndian, ByteOrderMark::Utf16Le, ByteOrder::LittleEndian, lines},
        {"big-endian", bigEndian, ByteOrderMark::Utf16Be, ByteOrder::BigEndian, lines},
        {"a lone surrogate and an odd last byte",
         std::string("\xFF\xFE"
                     "a\0\0\xD8"
                     "b\0"
                     "c",
                     9),
         ByteOrderMark::Utf16Le,
         ByteOrder::LittleEndian,
         {"a\xEF\xBF\xBD"
          "b\xEF\xBF\xBD"}},
        // Every line after the first then began with a NUL, and all were dropped but the first.
        {"little-endian without a mark", littleEndian.substr(2), ByteOrderMark::None, ByteOrder::LittleEndian,
         lines},
        {"big-endian without a mark", bigEndian.substr(2), ByteOrderMark::None, ByteOrder::BigEndian, lines},
        {"NULs in both bytes of a unit are no UTF-16",
         std::string("1,1\0\0\0\0\n1,2", 11),
         ByteOrderMark::None,
         std::nullopt,
         {std::string("1,1\0\0\0\0", 7), "1,2"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        writeFile("unicode.vlm", row.bytes);
        const BookReading reading = readBook("unicode.vlm", '1');
        ASSERT_TRUE(reading.book.has_value());
        EXPECT_EQ(reading.book->byteOrderMark, row.mark);
        EXPECT_EQ(reading.book->utf16, row.utf16);
        // The size is that of the file on disk, not of the UTF-8 text made from it.
        EXPECT_EQ(reading.book->fileSize, row.bytes.size());
        EXPECT_EQ(reading.book->encoding, row.utf16 ? TextEncoding::Utf8 : TextEncoding::Windows1252);
        EXPECT_EQ(copied(reading.book->lines), row.lines);
    }
}

TEST(ReadBookTest, ABookOfFewerThanHalfRecordsDoesNotLookLikeARegister)
{
    // Has 16 fields, counting the two empty quoted ones at the end.
    const std::string record = "001,1,Smith,Mary,F,W,John,Ann,Here,Farmer,March,7,1896,Here,\"\",\"\"\n";
    const std::string notes = "a letter, not a record\n";
    struct Row {
        const char* name;
        std::string bytes;
        RegisterShape shape;
    };
    const Row rows[] = {
        {"all records", record + record + record, {true, 0}},
        {"half records", record + notes + record + notes, {true, 1}},
        {"fewer than half", notes + record + notes, {false, 2}},
        {"no record at all", notes + notes + notes, {false, 3}},
        {"records led by tabs at the end are records", record + "\t" + record + "\t" + record, {true, 0}},
        {"17 fields are no record",
         record + "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17\n" + notes,
         {false, 2}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        writeFile("shape.vlm", row.bytes);
        const std::optional<BookText> book = loadBook("shape.vlm", '1');
        ASSERT_TRUE(book.has_value());
        EXPECT_EQ(book->shape.looksLikeRegister, row.shape.looksLikeRegister);
        EXPECT_EQ(book->shape.linesNotRecords, row.shape.linesNotRecords);
    }
}

TEST(FindBookFileTest, NamesMatchInAnyLetterCaseAndAllLowerCaseWins)
{
    struct Row {
        const char* name;
        std::vector<std::string> files;
        std::optional<std::string> found;
    };
    // Without an all-lower-case file, the first by byte order wins: "V" sorts before "v", so
    // "Velmoras.vlm" comes before "velmoraS.vlm" although it is created second.
    const Row rows[] = {
        {"lower case", {"velmoras.vlm"}, "velmoras.vlm"},
        {"capitalised", {"Velmoras.vlm"}, "Velmoras.vlm"},
        {"upper case", {"VELMORAS.VLM"}, "VELMORAS.VLM"},
        {"lower case beside another spelling",
         {"Velmoras.vlm", "velmoras.vlm", "VELMORAS.VLM"},
         "velmoras.vlm"},
        {"two other spellings: the first by name", {"velmoraS.vlm", "Velmoras.vlm"}, "Velmoras.vlm"},
        {"another book only", {"velmora2.vlm"}, std::nullopt},
        {"a longer name", {"velmoras.vlm.bak"}, std::nullopt},
        {"none", {}, std::nullopt},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The row's position in the table gives each case a folder of its own, so the spellings of
        // one row cannot be found by another. This works because row is a reference into the
        // array.
        const std::filesystem::path folder = std::string("find-") + std::to_string(&row - rows);
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        for (const std::string& file : row.files)
            writeFile((folder / file).string(), "1,1,Smith\n");
        const std::optional<std::string> found = findBookFile(folder.string(), "velmoras.vlm");
        const std::optional<std::string> expected =
            row.found ? std::optional((folder / *row.found).string()) : std::nullopt;
        EXPECT_EQ(found, expected);
    }
}

TEST(FindBookFileTest, ANameLeadingNowhereDoesNotCount)
{
    std::filesystem::remove_all("dangling");
    std::filesystem::create_directories("dangling");
    // The link's name matches but its target does not exist, so at first nothing is found; the
    // real file added next is found beside it.
    std::filesystem::create_symlink("nowhere.vlm", "dangling/Velmoras.vlm");
    EXPECT_EQ(findBookFile("dangling", "velmoras.vlm"), std::nullopt);
    writeFile("dangling/VELMORAS.VLM", "1,1,Smith\n");
    EXPECT_EQ(findBookFile("dangling", "velmoras.vlm"), "dangling/VELMORAS.VLM");
}

} // namespace
} // namespace birth
