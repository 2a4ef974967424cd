// The program itself, started as a user starts it from a terminal, for the cases in
// which it ends without a window: help, version, and a folder that is no folder.

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <fstream>
#include <gtest/gtest.h>

namespace {

struct ProgramRun {
    int status = -1;
    QString output;
    QString errors;
};

ProgramRun runProgram(const QStringList& arguments, const QString& folder,
                      const QString& programFile = QStringLiteral(BIRTH_RECORDS_PROGRAM))
{
    QProcess program;
    program.setWorkingDirectory(folder);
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
        QString output;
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
        {"the version",
         {QStringLiteral("--version")},
         0,
         QStringLiteral("Quorvel County Birth Records 2.0\n"),
         QString()},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const ProgramRun run = runProgram(row.arguments, folder.path());
        EXPECT_EQ(run.status, row.status);
        EXPECT_EQ(run.output, row.output);
        EXPECT_TRUE(run.errors.endsWith(row.errors)) << run.errors.toStdString();
        EXPECT_LE(run.errors.count(QLatin1Char('\n')), row.errors.isEmpty() ? 1 : 2)
            << "one line of its own, beside any word from the platform";
    }
}

TEST(Main, FindsAFileNamedInBytesThatAreNoUtf8)
{
    QTemporaryDir folder;
    // A QProcess argument is text and would lose the byte: the shell passes it as it is.
    std::ofstream(QFile::encodeName(folder.path()).toStdString() + "/caf\xE9");
    const ProgramRun run =
        runProgram({QStringLiteral("-c"), QStringLiteral("exec \"$0\" \"$(printf 'caf\\351')\""),
                    QStringLiteral(BIRTH_RECORDS_PROGRAM)},
                   folder.path(), QStringLiteral("/bin/sh"));
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(run.errors.endsWith(QStringLiteral("birth-records: not a folder: caf\uFFFD\n")))
        << run.errors.toStdString() << "found, and shown with the replacement character";
}

TEST(Main, HelpPrintsTheUsage)
{
    QTemporaryDir folder;
    const ProgramRun run = runProgram({QStringLiteral("--help")}, folder.path());
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(run.output.contains(QStringLiteral("birth-records [options] [folder]")))
        << run.output.toStdString();
    EXPECT_TRUE(run.output.contains(QStringLiteral("--last-folder")));
}

} // namespace
