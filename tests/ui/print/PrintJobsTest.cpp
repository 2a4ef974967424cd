// Print and Print Preview: an empty print list is said so, and a job that fails says why.
#include "ui/print/PrintJobs.h"

#include <QWidget>
#include <gtest/gtest.h>

#include "BookFixture.h"
#include "QtPrinters.h"
#include "ScriptedDialogs.h"
#include "WindowFixture.h"
#include "core/browse/BrowseSession.h"
#include "core/browse/FolderReading.h"
#include "shared/files/FileNames.h"
#include "ui/browse/RecordPanel.h"

namespace birth::testing {
namespace {

struct Printing {
    ScriptedDialogs dialogs;
    BrowseSession session{"en_US"};
    QWidget window;
    const MonthNames months{};
    RecordPanel panel{months, &window};
    PrintJobs jobs{session, dialogs, months, panel, window};

    explicit Printing(const BookFolder& folder)
    {
        FolderReading reading = readFolder(toFileName(folder.path()));
        EXPECT_TRUE(session.open(reading).opened);
    }
};

TEST(PrintJobs, AnEmptyPrintListIsSaidSoAndNeitherPrintedNorPreviewed)
{
    const BookFolder folder(smallBook1(), smallBook2());
    Printing printing(folder);
    printing.jobs.printPrintList();
    printing.jobs.previewPrintList();
    EXPECT_EQ(printing.dialogs.texts(QStringLiteral("information")),
              QStringList(2, QStringLiteral("The Print List is empty.")));
    EXPECT_TRUE(printing.dialogs.texts(QStringLiteral("print")).isEmpty());
    EXPECT_TRUE(printing.dialogs.texts(QStringLiteral("modal")).isEmpty());
}

TEST(PrintJobs, AJobThatCannotStartSaysWhy)
{
    const BookFolder folder(smallBook1(), smallBook2());
    Printing printing(folder);
    printing.dialogs.printAnswers = {QDir(folder.path()).filePath(QStringLiteral("no-such-folder/job.pdf"))};
    printing.jobs.printShownRecord();
    EXPECT_EQ(printing.dialogs.texts(QStringLiteral("error")),
              QStringList{QStringLiteral("Printing failed. The printer could not be started.")});
}

} // namespace
} // namespace birth::testing
