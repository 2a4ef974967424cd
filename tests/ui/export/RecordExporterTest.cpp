// File > Export… and Edit > Copy Citation, driven through the main window.

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QSemaphore>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QToolButton>
#include <QTreeView>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "WindowFixture.h"
#include "shared/files/FileNames.h"
#include "ui/export/ExportDialog.h"
#include "ui/export/RecordExporter.h"
#include "ui/find/FindPanel.h"
#include "ui/find/FoundRecordsModel.h"

namespace birth::testing {
namespace {

class RecordExporterTest : public ::testing::Test {
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_window.started());
        ASSERT_TRUE(m_scratch.isValid());
    }

    MainWindow& window() { return m_window.window(); }
    RecordExporter& exporter()
    {
        return *window().findChild<RecordExporter*>(QStringLiteral("recordExporter"));
    }
    ScriptedDialogs& dialogs() { return m_window.dialogs; }
    QString path(const QString& name) const { return m_scratch.filePath(name); }

    // Exports `choice` to `file` as a user picks them, in the format of the file's
    // type unless another is given, and waits for the export's end; the dialog's
    // choices as it offered them.
    std::map<std::string, bool> exportTo(ExportChoice choice, const QString& file,
                                         const ExportFormat* format = nullptr)
    {
        const std::map<std::string, bool> offered = beginExport(choice, file, format);
        waitForTheEnd();
        return offered;
    }

    // The same, returning once the export has begun writing.
    std::map<std::string, bool> beginExport(ExportChoice choice, const QString& file,
                                            const ExportFormat* format = nullptr)
    {
        std::map<std::string, bool> offered;
        if (!format)
            format = exportFormatFor(file);
        dialogs().onModal = [&](QDialog& dialog) {
            for (const QRadioButton* button : dialog.findChildren<QRadioButton*>())
                offered[button->objectName().toStdString()] = button->isEnabled();
            auto& exportDialog = dynamic_cast<ExportDialog&>(dialog);
            m_preselected.push_back(exportDialog.format().id);
            exportDialog.choose(choice);
            if (format)
                exportDialog.chooseFormat(*format);
            exportDialog.accept();
        };
        dialogs().saveFileAnswers.push_back(file);
        controlNamed<QAction>(window(), "exportAction")->trigger();
        return offered;
    }

    void waitForTheEnd()
    {
        if (!exporter().isRunning())
            return;
        QSignalSpy finished(&exporter(), &RecordExporter::finished);
        ASSERT_TRUE(finished.wait(60000));
    }

    // The line the status bar shows, if it has one.
    QString statusMessage()
    {
        const auto* bar = window().findChild<QStatusBar*>();
        return bar ? bar->currentMessage() : QString();
    }

    QByteArray contents(const QString& name) const
    {
        QFile file(path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // The format each export dialog had chosen when it opened.
    std::vector<std::string_view> m_preselected;

  private:
    WindowFixture m_window;
    QTemporaryDir m_scratch;
};

TEST_F(RecordExporterTest, EmptyListsCannotBeChosen)
{
    const auto offered = exportTo(ExportChoice::EveryRecord, path(QStringLiteral("all.csv")));
    EXPECT_EQ(offered, (std::map<std::string, bool>{{"shownRecordChoice", true},
                                                    {"printListChoice", false},
                                                    {"foundRecordsChoice", false},
                                                    {"everyRecordChoice", true}}));
    EXPECT_EQ(contents(QStringLiteral("all.csv")).count("\r\n"), 1 + window().session().records().count());
}

TEST_F(RecordExporterTest, EachChoiceWritesItsRecords)
{
    controlsOf(window()).addToListButton->click();
    controlsOf(window()).nextButton->click();
    controlsOf(window()).addToListButton->click();
    exportTo(ExportChoice::PrintList, path(QStringLiteral("list.ged")));
    EXPECT_EQ(statusMessage(), QStringLiteral("Exported 2 records to list.ged"));
    exportTo(ExportChoice::ShownRecord, path(QStringLiteral("shown.csv")));
    EXPECT_EQ(statusMessage(), QStringLiteral("Exported 1 record to shown.csv"));

    const QByteArray gedcom = contents(QStringLiteral("list.ged"));
    EXPECT_EQ(gedcom.count("1 BIRT\r\n"), 2);
    EXPECT_TRUE(gedcom.contains("1 NAME Anna /[Adams/\r\n")) << gedcom.toStdString();
    const QByteArray csv = contents(QStringLiteral("shown.csv"));
    EXPECT_EQ(csv.count("\r\n"), 2);
    EXPECT_TRUE(csv.contains("\r\n1,002,1,Brown,")) << csv.toStdString();
    // With the generations, which the export waited for had they not been built.
    EXPECT_TRUE(csv.contains(",Birth date (ISO 8601),Father's own record,Mother's own record\r\n"));
    EXPECT_TRUE(dialogs().texts(QStringLiteral("error")).isEmpty());
}

// The window goes on answering while an export writes, but no folder opens or closes
// under it and no other export begins; the records are those listed when it began.
TEST_F(RecordExporterTest, WhileAnExportWritesTheWindowAnswersButOpensNoFolder)
{
    auto* openFolder = controlNamed<QAction>(window(), "openFolderAction");
    auto* exportAction = controlNamed<QAction>(window(), "exportAction");
    auto* recent = controlNamed<QMenu>(window(), "recentMenu");
    const bool recentBefore = recent->isEnabled();
    controlsOf(window()).addToListButton->click();

    beginExport(ExportChoice::PrintList, path(QStringLiteral("list.csv")));
    ASSERT_TRUE(exporter().isRunning());
    EXPECT_FALSE(openFolder->isEnabled());
    EXPECT_FALSE(exportAction->isEnabled());
    EXPECT_FALSE(recent->isEnabled());
    controlsOf(window()).nextButton->click();
    controlsOf(window()).addToListButton->click();
    EXPECT_EQ(window().session().printList().size(), 2u);
    waitForTheEnd();

    EXPECT_TRUE(openFolder->isEnabled());
    EXPECT_TRUE(exportAction->isEnabled());
    EXPECT_EQ(recent->isEnabled(), recentBefore);
    EXPECT_EQ(contents(QStringLiteral("list.csv")).count("\r\n"), 2); // the header and one record
    EXPECT_TRUE(dialogs().texts(QStringLiteral("error")).isEmpty());
}

TEST_F(RecordExporterTest, CancelStopsTheExportAndLeavesNothingBehind)
{
    // The export waits for the pool's one thread until Cancel is pressed, so that
    // Cancel comes before the writing however fast it is.
    QThreadPool& pool = *QThreadPool::globalInstance();
    const int threads = pool.maxThreadCount();
    pool.setMaxThreadCount(1);
    QSemaphore cancelled;
    pool.start([&cancelled] { cancelled.acquire(); });
    beginExport(ExportChoice::EveryRecord, path(QStringLiteral("all.ged")));
    auto* progress = window().findChild<QProgressDialog*>(QStringLiteral("exportProgress"));
    ASSERT_NE(progress, nullptr);
    progress->findChild<QPushButton*>()->click();
    cancelled.release();
    waitForTheEnd();
    pool.setMaxThreadCount(threads);

    EXPECT_EQ(dialogs().texts(QStringLiteral("information")),
              QStringList{QStringLiteral("The export was cancelled; nothing was written.")});
    EXPECT_EQ(statusMessage(), QString());
    EXPECT_TRUE(QDir(path(QString())).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
}

TEST_F(RecordExporterTest, RefusalsAndFailuresSayWhyAndLeaveNothingBehind)
{
    const QString book = QDir(window().folder()).filePath(QStringLiteral("velmoras.vlm"));
    ASSERT_TRUE(QFile::link(book, path(QStringLiteral("book.ged"))));
    QDir(path(QString())).mkpath(QStringLiteral("other/folder.csv"));
    QFile otherBook(path(QStringLiteral("other/VELMORA2.VLM")));
    ASSERT_TRUE(otherBook.open(QIODevice::WriteOnly));
    otherBook.write("001,1,Hale,Ben\r\n");
    otherBook.close();
    ASSERT_TRUE(QFile::link(otherBook.fileName(), path(QStringLiteral("other book.ged"))));
    ASSERT_EQ(::mkfifo(QFile::encodeName(path(QStringLiteral("pipe.csv"))).constData(), 0600), 0);
    const auto refusal = [this](const char* name, const char* what) {
        return QStringLiteral(
                   "\"%1\" is %2. An export writes only to a regular file or a new name, never over "
                   "a book; nothing was written.")
            .arg(path(QLatin1String(name)), QLatin1String(what));
    };
    struct Row {
        const char* name;
        QString file;
        QString error;
    };
    const Row rows[] = {
        {"a link to an open book", path(QStringLiteral("book.ged")), refusal("book.ged", "a book")},
        {"a link to a book of another folder", path(QStringLiteral("other book.ged")),
         refusal("other book.ged", "a book")},
        {"a named pipe", path(QStringLiteral("pipe.csv")), refusal("pipe.csv", "a named pipe")},
        {"a folder in the file's place", path(QStringLiteral("other/folder.csv")),
         QStringLiteral("The export could not be written to \"%1\"; nothing was written.")
             .arg(path(QStringLiteral("other/folder.csv")))},
    };
    QFile bookFile(book);
    ASSERT_TRUE(bookFile.open(QIODevice::ReadOnly));
    const QByteArray bookBytes = bookFile.readAll();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        dialogs().shown.clear();
        exportTo(ExportChoice::EveryRecord, row.file);
        EXPECT_EQ(dialogs().texts(QStringLiteral("error")), QStringList{row.error});
    }
    EXPECT_EQ(statusMessage(), QString());
    bookFile.seek(0);
    EXPECT_EQ(bookFile.readAll(), bookBytes);
    EXPECT_EQ(contents(QStringLiteral("other/VELMORA2.VLM")), QByteArray("001,1,Hale,Ben\r\n"));
    EXPECT_EQ(
        std::filesystem::status(QFile::encodeName(path(QStringLiteral("pipe.csv"))).toStdString()).type(),
        std::filesystem::file_type::fifo);
    EXPECT_EQ(QDir(path(QString()))
                  .entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot),
              (QStringList{QStringLiteral("book.ged"), QStringLiteral("other"),
                           QStringLiteral("other book.ged"), QStringLiteral("pipe.csv")}));
}

// The format is the one chosen in the dialog, whatever the file's type; the type of
// the file written last chooses it at first, and names the next file the dialog offers.
TEST_F(RecordExporterTest, TheDialogsFormatWinsOverTheFilesType)
{
    const ExportFormat& gedcom = *exportFormatById("gedcom");
    const ExportFormat& csv = *exportFormatById("csv");
    exportTo(ExportChoice::ShownRecord, path(QStringLiteral("shown.csv")), &gedcom);
    exportTo(ExportChoice::ShownRecord, path(QStringLiteral("notes.txt")), &csv);
    exportTo(ExportChoice::ShownRecord, path(QStringLiteral("again.ged")), &csv);

    EXPECT_TRUE(dialogs().texts(QStringLiteral("error")).isEmpty());
    EXPECT_TRUE(contents(QStringLiteral("shown.csv")).startsWith("0 HEAD\r\n"));
    EXPECT_TRUE(contents(QStringLiteral("notes.txt")).contains("\r\n1,001,2,[Adams,Anna,"));
    EXPECT_TRUE(contents(QStringLiteral("again.ged")).contains("\r\n1,001,2,[Adams,Anna,"));
    EXPECT_EQ(m_preselected, (std::vector<std::string_view>{"gedcom", "csv", "gedcom"}));
    std::vector<std::pair<QString, QString>> offered;
    for (const ScriptedDialogs::Shown& shown : dialogs().shown) {
        if (shown.kind == QLatin1String("save"))
            offered.emplace_back(shown.text, shown.informativeText);
    }
    const QString gedcomFirst =
        QStringLiteral("GEDCOM for family-tree programs (*.ged);;CSV for spreadsheets (*.csv)");
    const QString csvFirst =
        QStringLiteral("CSV for spreadsheets (*.csv);;GEDCOM for family-tree programs (*.ged)");
    const auto startingAt = [this](const char* name) -> QString {
        return QStringLiteral("Export | ") + path(QLatin1String(name));
    };
    ASSERT_EQ(offered.size(), 3u);
    EXPECT_EQ(offered[0].second, gedcomFirst);
    EXPECT_TRUE(offered[0].first.endsWith(QStringLiteral("/births.ged"))) << offered[0].first.toStdString();
    EXPECT_EQ(offered[1], std::make_pair(startingAt("shown.csv"), csvFirst));
    EXPECT_EQ(offered[2], std::make_pair(startingAt("notes.csv"), csvFirst));
}

// The found records are those the find panel lists, in its order, while it shows them;
// the session holds them, and lets them go with the records.
TEST_F(RecordExporterTest, TheFoundRecordsAreThoseTheFindPanelLists)
{
    auto* panel = window().findChild<FindPanel*>(QStringLiteral("findPanel"));
    ASSERT_NE(panel, nullptr);
    const BrowseSession& session = window().session();
    EXPECT_TRUE(session.foundList().empty()) << "before any find";
    controlNamed<QAction>(window(), "findNameAction")->trigger();
    controlNamed<QLineEdit>(window(), "findNameEdit")->setText(QStringLiteral("smith"));
    const std::vector<const BirthRecord*> listed = panel->listedRecords();
    ASSERT_GE(listed.size(), 2u);
    EXPECT_EQ(session.foundList(), listed);
    controlNamed<QTreeView>(window(), "foundRecordsView")
        ->sortByColumn(FoundRecordsModel::PlaceInBookColumn, Qt::DescendingOrder);
    ASSERT_NE(panel->listedRecords(), listed);
    EXPECT_EQ(session.foundList(), panel->listedRecords()) << "in the panel's order";

    const auto offered = exportTo(ExportChoice::FoundRecords, path(QStringLiteral("found.csv")));
    EXPECT_TRUE(offered.at("foundRecordsChoice"));
    const QByteArray csv = contents(QStringLiteral("found.csv"));
    EXPECT_EQ(csv.count("\r\n"), 1 + listed.size());
    EXPECT_TRUE(csv.split('\n').value(1).startsWith("2,003,2,smith,")) << csv.toStdString();

    panel->close();
    EXPECT_TRUE(session.foundList().empty()) << "the panel closed";
    EXPECT_FALSE(
        exportTo(ExportChoice::EveryRecord, path(QStringLiteral("all.csv"))).at("foundRecordsChoice"));
    controlNamed<QAction>(window(), "findNameAction")->trigger();
    EXPECT_EQ(session.foundList(), panel->listedRecords()) << "shown again";
    EXPECT_FALSE(session.foundList().empty());

    dialogs().folderAnswers = {window().folder()};
    controlNamed<QAction>(window(), "openFolderAction")->trigger();
    ASSERT_TRUE(session.isOpen());
    EXPECT_TRUE(session.foundList().empty()) << "a folder opened lets the list go";
}

TEST_F(RecordExporterTest, AFileNamedInBytesThatAreNoUtf8IsWrittenUnderThatName)
{
    const std::string folder = QFile::encodeName(path(QString())).toStdString();
    exportTo(ExportChoice::ShownRecord, fromFileName(folder + "/caf\xE9.csv"));
    EXPECT_TRUE(dialogs().texts(QStringLiteral("error")).isEmpty());
    EXPECT_TRUE(std::filesystem::is_regular_file(folder + "/caf\xE9.csv"));
    std::filesystem::remove(folder + "/caf\xE9.csv"); // QTemporaryDir cannot, by its name
}

TEST_F(RecordExporterTest, CopyCitationPutsOneLineOnTheClipboard)
{
    auto* copyCitation = controlNamed<QAction>(window(), "copyCitationAction");
    ASSERT_NE(copyCitation, nullptr);
    EXPECT_TRUE(copyCitation->shortcut().isEmpty());
    EXPECT_TRUE(controlsOf(window()).editMenu->actions().contains(copyCitation));
    copyCitation->trigger();
    EXPECT_EQ(
        QGuiApplication::clipboard()->text(),
        QStringLiteral("Quorvel County Birth Records - Elvandria, Book 1, page 001, line 2: birth of Anna "
                       "[Adams, 7 March 1871."));
    controlsOf(window()).lastButton->click();
    copyCitation->trigger();
    EXPECT_EQ(
        QGuiApplication::clipboard()->text(),
        QStringLiteral("Quorvel County Birth Records - Elvandria, Book 2, page 003, line 1: birth of Emma "
                       "Zeller, 29 February 1892."));
}

} // namespace
} // namespace birth::testing
