// File > Register Details…, driven through the main window: the title names the window,
// the citation and the exports of its folder, and comes back with the folder.

#include <QAction>
#include <QClipboard>
#include <QDialog>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "WindowFixture.h"
#include "ui/export/RecordExporter.h"

namespace birth::testing {
namespace {

// The commas and the en dash are there on purpose for the checks: the title has to pass unchanged
// through the window title, the citation, a file name and the UTF-8 of the export.
const QString kTitle = QStringLiteral("Midsomer Norton, St John the Baptist, baptisms 1697\u20131912");
// What the window title and the citation start with while the folder has no title of its own.
const QString kDefaultTitle = QStringLiteral("Quorvel County Birth Records - Elvandria");

class RegisterDetailsTest : public ::testing::Test {
  protected:
    MainWindow& window() { return m_window.window(); }
    ScriptedDialogs& dialogs() { return m_window.dialogs; }

    // Opens Register Details, answers it with `fields` by object name, and says what it held.
    std::map<std::string, QString> giveDetails(const std::map<std::string, QString>& fields, bool ok = true)
    {
        std::map<std::string, QString> held;
        // The handler refers to locals of this call, so it must be set before the action is
        // triggered, and trigger() must not return before the dialog is answered. Each helper that
        // opens a dialog sets its own handler first and so replaces this one.
        dialogs().onModal = [&](QDialog& dialog) {
            for (QLineEdit* edit : dialog.findChildren<QLineEdit*>()) {
                // The old text is noted before it is overwritten, so the result is what the dialog
                // opened with and not what was typed. Edits not named in `fields` are left as they
                // were.
                held[edit->objectName().toStdString()] = edit->text();
                if (const auto field = fields.find(edit->objectName().toStdString()); field != fields.end())
                    edit->setText(field->second);
            }
            ok ? dialog.accept() : dialog.reject();
        };
        controlNamed<QAction>(window(), "registerDetailsAction")->trigger();
        return held;
    }

    // Goes through the clipboard, so it replaces whatever was there, and it cites the record the
    // window shows.
    QString citation()
    {
        controlNamed<QAction>(window(), "copyCitationAction")->trigger();
        return QGuiApplication::clipboard()->text();
    }

    // Every record exported to `file`; its text, and where the save dialog opened.
    std::pair<QByteArray, QString> exportTo(const QString& file)
    {
        // Replaces the handler left by giveDetails; the export's own dialog is accepted with its
        // settings untouched.
        dialogs().onModal = [](QDialog& dialog) { dialog.accept(); };
        dialogs().saveFileAnswers.push_back(file);
        auto* exporter = window().findChild<RecordExporter*>(QStringLiteral("recordExporter"));
        // Made before the trigger, so that an export that ends at once is caught as well.
        QSignalSpy finished(exporter, &RecordExporter::finished);
        controlNamed<QAction>(window(), "exportAction")->trigger();
        // wait() only notices a signal that comes after it starts, so the count is looked at
        // first. The limit is one minute.
        EXPECT_TRUE(finished.count() > 0 || finished.wait(60000));
        QFile written(file);
        EXPECT_TRUE(written.open(QIODevice::ReadOnly));
        // The dialogs keep every text they have shown; the last one belongs to this export.
        return {written.readAll(), dialogs().texts(QStringLiteral("save")).constLast()};
    }

    WindowFixture m_window;
    QTemporaryDir m_scratch;
};

TEST_F(RegisterDetailsTest, TheTitleNamesTheWindowCitationAndExports)
{
    // Whatever follows the default title, kept to show that a new title replaces only the front
    // part of the window title.
    const QString years = window().windowTitle().mid(kDefaultTitle.size());
    ASSERT_TRUE(window().windowTitle().startsWith(kDefaultTitle));
    // The two leading spaces must be gone from every use of the title checked below.
    giveDetails({{"registerTitleEdit", QStringLiteral("  ") + kTitle},
                 {"registerRepositoryEdit", QStringLiteral("Somerset Heritage Centre")},
                 {"registerPlaceEdit", QStringLiteral("Midsomer Norton")}});

    EXPECT_EQ(window().windowTitle(), kTitle + years);
    EXPECT_TRUE(citation().startsWith(kTitle + QStringLiteral(", Book 1, page 001, line 2: birth of")));
    // The name offered in the save dialog is the title with the file suffix; the slash in front
    // makes sure that nothing comes before the title in the file name.
    const auto [gedcom, saveDialog] = exportTo(m_scratch.filePath(QStringLiteral("norton.ged")));
    EXPECT_TRUE(saveDialog.endsWith(QLatin1Char('/') + kTitle + QStringLiteral(".ged")))
        << saveDialog.toStdString();
    const QByteArray title = kTitle.toUtf8();
    // Each string spans several lines with their CRLF ends, so the order of the lines is checked
    // along with their text. The source points to the repository by @R1@, and the second string
    // checks that the record with that mark exists and has the name given.
    const QByteArrayList lines{"1 TITL " + title + ", Book 1\r\n1 PUBL Midsomer Norton\r\n1 REPO @R1@\r\n",
                               "0 @R1@ REPO\r\n1 NAME Somerset Heritage Centre\r\n",
                               "0 @U1@ SUBM\r\n1 NAME " + title + "\r\n"};
    for (const QByteArray& line : lines)
        EXPECT_TRUE(gedcom.contains(line)) << line.toStdString();
}

TEST_F(RegisterDetailsTest, EachFolderGetsItsOwnBackWhenOpenedAgain)
{
    const QString first = window().folder();
    giveDetails({{"registerTitleEdit", kTitle}, {"registerRepositoryEdit", QStringLiteral("Archive")}});
    // Typed into the dialog but then rejected, so the text must reach neither the window title nor
    // the stored details.
    giveDetails({{"registerTitleEdit", QStringLiteral("Not kept")}}, false);
    EXPECT_TRUE(window().windowTitle().startsWith(kTitle)) << "Cancel keeps the details";

    const BookFolder second(smallBook1());
    ASSERT_TRUE(window().openFolder(second.path()));
    EXPECT_TRUE(window().windowTitle().startsWith(kDefaultTitle));
    EXPECT_TRUE(citation().startsWith(kDefaultTitle + QStringLiteral(", Book 1")));
    giveDetails({{"registerTitleEdit", QStringLiteral("Second register")}});

    ASSERT_TRUE(window().openFolder(first));
    EXPECT_TRUE(window().windowTitle().startsWith(kTitle));
    // Nothing is typed here, so the call only reads what the dialog held. The place was never
    // given and so comes back as an empty string. The outer parentheses keep the macro from
    // splitting the braces at their commas.
    EXPECT_EQ(giveDetails({}),
              (std::map<std::string, QString>{{"registerTitleEdit", kTitle},
                                              {"registerRepositoryEdit", QStringLiteral("Archive")},
                                              {"registerPlaceEdit", QString()}}));
    // Clears the details of the first folder only; the second must still have its own title when
    // it is opened below.
    giveDetails({{"registerTitleEdit", QString()}, {"registerRepositoryEdit", QString()}});
    EXPECT_TRUE(window().windowTitle().startsWith(kDefaultTitle))
        << "an empty title gives the program's back";
    ASSERT_TRUE(window().openFolder(second.path()));
    EXPECT_TRUE(window().windowTitle().startsWith(QStringLiteral("Second register")));
}

} // namespace
} // namespace birth::testing
