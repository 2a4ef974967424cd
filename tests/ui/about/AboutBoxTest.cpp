#include "ui/about/AboutDialog.h"

#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include "ui/about/Placement.h"
#include "ui/widgets/Artwork.h"
#include "ui/widgets/DesignScale.h"

namespace birth {
namespace {

const QColor kPaleBlue(206, 224, 255);

class AboutBoxTest : public ::testing::Test {
  protected:
    void SetUp() override
    {
        m_mainWindow.setGeometry(120, 141, 599, 531);
        m_mainWindow.show();
    }

    template <typename Control> Control& control(AboutDialog& box, const char* name)
    {
        auto* found = box.findChild<Control*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return *found;
    }

    // Object names of the controls that Tab visits, in order.
    static QStringList tabOrder(QWidget& box)
    {
        QStringList names;
        for (QWidget* widget = box.nextInFocusChain(); widget != &box; widget = widget->nextInFocusChain()) {
            if (widget->focusPolicy() & Qt::TabFocus)
                names << widget->objectName();
        }
        return names;
    }

    QWidget m_mainWindow;
};

TEST_F(AboutBoxTest, IsAFixedDialogWithOnlyACloseBox)
{
    AboutDialog box(&m_mainWindow);
    EXPECT_EQ(box.windowTitle(), QStringLiteral("About Quorvel County Birth Records"));
    EXPECT_EQ(box.minimumSize(), box.maximumSize());
    EXPECT_EQ(box.size(), QSize(scaled(535), scaled(311)));
    EXPECT_FALSE(box.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(box.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(tabOrder(box), QStringList({QStringLiteral("aboutText"), QStringLiteral("closeButton")}));
}

TEST_F(AboutBoxTest, ShowsPaleBlueTextOnTheGreyForm)
{
    AboutDialog box(&m_mainWindow);
    EXPECT_EQ(box.palette().color(QPalette::Window), QColor(88, 88, 88));
    EXPECT_EQ(control<QPlainTextEdit>(box, "aboutText").palette().color(QPalette::Base), kPaleBlue);
    for (const char* name : {"creditLine", "compilerLine", "versionLabel"})
        EXPECT_EQ(control<QLabel>(box, name).palette().color(QPalette::WindowText), kPaleBlue) << name;
    EXPECT_EQ(control<QLabel>(box, "versionLabel").text(), QStringLiteral("Velmoras version 2.0"));
}

TEST_F(AboutBoxTest, MemoRepeatsTheCreditLines)
{
    AboutDialog box(&m_mainWindow);
    const QString memo = control<QPlainTextEdit>(box, "aboutText").toPlainText();
    for (const char* name : {"creditLine", "compilerLine"}) {
        const QString credit = control<QLabel>(box, name).text();
        EXPECT_FALSE(credit.isEmpty()) << name;
        EXPECT_TRUE(memo.contains(credit)) << name;
    }
}

TEST_F(AboutBoxTest, EveryOpeningShowsAFreshReadOnlyMemoAtTheTop)
{
    for (int opening = 1; opening <= 2; ++opening) {
        AboutDialog box(&m_mainWindow);
        box.show();
        auto& memo = control<QPlainTextEdit>(box, "aboutText");
        EXPECT_TRUE(memo.isReadOnly());
        QScrollBar& scrollBar = *memo.verticalScrollBar();
        EXPECT_TRUE(scrollBar.isVisible());
        EXPECT_GT(scrollBar.maximum(), 0) << "the text should be long enough to scroll";
        EXPECT_EQ(scrollBar.value(), 0) << "opening " << opening;
        // Scrolled away, so that a box that outlived its closing would show it next time.
        scrollBar.setValue(scrollBar.maximum());
        box.close();
    }
}

TEST_F(AboutBoxTest, CloseButtonEndsTheBoxButLeavesItToItsOwner)
{
    AboutDialog box(&m_mainWindow);
    QSignalSpy finished(&box, &QDialog::finished);
    box.show();
    auto& closeButton = control<QPushButton>(box, "closeButton");
    EXPECT_EQ(closeButton.text(), QStringLiteral("&Close"));
    EXPECT_FALSE(closeButton.icon().isNull());
    closeButton.click();
    EXPECT_FALSE(box.isVisible());
    EXPECT_EQ(finished.count(), 1);
    EXPECT_FALSE(box.testAttribute(Qt::WA_DeleteOnClose)) << "the owner destroys the box";
}

TEST_F(AboutBoxTest, OpensCentredAcrossTheScreenAndBelowTheMainWindowTop)
{
    const int screenMiddle = QGuiApplication::primaryScreen()->geometry().center().x();
    for (const int mainTop : {141, 400}) {
        m_mainWindow.move(m_mainWindow.x(), mainTop);
        const QRect mainFrame = m_mainWindow.frameGeometry();
        AboutDialog box(&m_mainWindow);
        // The outer size as known when the box places itself, before the frame exists.
        const int outerWidth = box.frameGeometry().width();
        box.show();
        const QRect placed(box.frameGeometry().topLeft(), QSize(outerWidth, 1));
        EXPECT_EQ(placed.center().x(), screenMiddle) << "the box's middle column on the screen's";
        EXPECT_EQ(box.frameGeometry().top(),
                  aboutBoxTop(mainFrame.top(), mainFrame.height(), m_mainWindow.height()))
            << "main window at " << mainTop;
    }
}

struct IconCase {
    const char* name;
    QIcon icon;
};

std::vector<IconCase> allIcons()
{
    return {{"First", navigationIcon(NavigationPicture::First)},
            {"JumpBack", navigationIcon(NavigationPicture::JumpBack)},
            {"Previous", navigationIcon(NavigationPicture::Previous)},
            {"Next", navigationIcon(NavigationPicture::Next)},
            {"JumpForward", navigationIcon(NavigationPicture::JumpForward)},
            {"Last", navigationIcon(NavigationPicture::Last)},
            {"Printer", printerIcon()},
            {"Application", applicationIcon()}};
}

bool hasVisiblePixels(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 0)
                return true;
    return false;
}

bool isGreyOnly(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = QColor::fromRgba(image.pixel(x, y));
            if (pixel.alpha() > 0 && (pixel.red() != pixel.green() || pixel.green() != pixel.blue()))
                return false;
        }
    return true;
}

TEST(ArtworkTest, IconsPaintAtEverySizeAndGreyOutWhenDisabled)
{
    for (const IconCase& row : allIcons()) {
        ASSERT_FALSE(row.icon.isNull()) << row.name;
        for (const int side : {16, 32, 48}) {
            const QImage normal = row.icon.pixmap(side).toImage();
            const QImage disabled = row.icon.pixmap(side, QIcon::Disabled).toImage();
            EXPECT_EQ(normal.size(), QSize(side, side)) << row.name << " at " << side;
            EXPECT_TRUE(hasVisiblePixels(normal)) << row.name << " at " << side;
            EXPECT_FALSE(isGreyOnly(normal)) << row.name << " at " << side;
            EXPECT_TRUE(isGreyOnly(disabled)) << row.name << " at " << side;
            EXPECT_TRUE(hasVisiblePixels(disabled)) << row.name << " at " << side;
        }
    }
}

// Antialiasing is not exactly symmetric, so a mirror image may differ by a shade.
int largestDifference(const QImage& first, const QImage& second)
{
    int largest = 0;
    for (int y = 0; y < first.height(); ++y)
        for (int x = 0; x < first.width(); ++x) {
            const QRgb a = first.pixel(x, y);
            const QRgb b = second.pixel(x, y);
            for (const int difference :
                 {qRed(a) - qRed(b), qGreen(a) - qGreen(b), qBlue(a) - qBlue(b), qAlpha(a) - qAlpha(b)})
                largest = qMax(largest, qAbs(difference));
        }
    return largest;
}

TEST(ArtworkTest, RightArrowsMirrorTheLeftOnes)
{
    const std::pair<NavigationPicture, NavigationPicture> pairs[] = {
        {NavigationPicture::First, NavigationPicture::Last},
        {NavigationPicture::JumpBack, NavigationPicture::JumpForward},
        {NavigationPicture::Previous, NavigationPicture::Next}};
    for (const auto& [left, right] : pairs) {
        const QImage leftImage = navigationIcon(left).pixmap(32).toImage();
        const QImage rightImage = navigationIcon(right).pixmap(32).toImage();
        EXPECT_LE(largestDifference(rightImage, leftImage.mirrored(true, false)), 16);
        EXPECT_GT(largestDifference(rightImage, leftImage), 128);
    }
}

TEST(ArtworkTest, IconsAreSharpOnHighDensityScreens)
{
    const QPixmap pixmap = applicationIcon().pixmap(QSize(32, 32), 2.0);
    EXPECT_EQ(pixmap.size(), QSize(64, 64));
    EXPECT_EQ(pixmap.devicePixelRatio(), 2.0);
}

TEST(ArtworkTest, SortIndicatorFillsItsBoxOnATransparentGround)
{
    const QImage image = sortIndicatorPixmap(QSize(80, 40), 1.5).toImage();
    EXPECT_EQ(image.size(), QSize(120, 60));
    EXPECT_EQ(image.devicePixelRatio(), 1.5);
    for (const QPoint corner : {QPoint(0, 0), QPoint(119, 0), QPoint(0, 59), QPoint(119, 59)})
        EXPECT_EQ(qAlpha(image.pixel(corner)), 0);
    EXPECT_TRUE(hasVisiblePixels(image));
}

TEST(ArtworkTest, ApplicationIconSvgIsAWellFormedDocument)
{
    QXmlStreamReader svg(applicationIconSvg());
    ASSERT_TRUE(svg.readNextStartElement());
    EXPECT_EQ(svg.name(), QStringLiteral("svg"));
    EXPECT_EQ(svg.attributes().value(QStringLiteral("viewBox")), QStringLiteral("0 0 32 32"));
    int paths = 0;
    while (!svg.atEnd()) {
        if (svg.readNext() == QXmlStreamReader::StartElement && svg.name() == QStringLiteral("path"))
            ++paths;
    }
    EXPECT_FALSE(svg.hasError()) << svg.errorString().toStdString();
    EXPECT_GT(paths, 0);
}

} // namespace
} // namespace birth
