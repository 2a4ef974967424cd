// Building the main window's controls at their design places.

#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QListView>
#include <QMenuBar>
#include <QPushButton>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

#include "app/Artwork.h"
#include "app/DesignScale.h"
#include "app/Fonts.h"
#include "app/TForm1.h"

namespace birth {

namespace {

constexpr int kCaptionRight = 164;  // caption labels end here
constexpr int kValueLeft = 169;
constexpr int kValueWidth = 405;
constexpr int kRowHeight = 17;


QFrame* bevel(QWidget* parent, const char* name, QFrame::Shape shape, const QRect& designRect)
{
    auto* frame = new QFrame(parent);
    frame->setObjectName(QLatin1String(name));
    frame->setFrameShape(shape);
    frame->setFrameShadow(shape == QFrame::HLine ? QFrame::Sunken : QFrame::Raised);
    frame->setLineWidth(shape == QFrame::HLine ? 1 : 2);
    frame->setGeometry(designRect);
    return frame;
}

QLabel* label(QWidget* parent, const char* name, const QString& text, const QRect& designRect,
              Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter)
{
    auto* result = new QLabel(text, parent);
    result->setObjectName(QLatin1String(name));
    // Record data is shown as typed: "<b>" stays text and "&" stays itself.
    result->setTextFormat(Qt::PlainText);
    result->setAlignment(alignment);
    result->setGeometry(designRect);
    return result;
}

QPushButton* pushButton(QWidget* parent, const char* name, const QString& caption, const QString& hint,
                        const QRect& designRect)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    button->setToolTip(hint);
    button->setGeometry(designRect);
    return button;
}

QComboBox* comboBox(QWidget* parent, const char* name, const QString& hint, const QRect& designRect)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setToolTip(hint);
    box->setGeometry(designRect);
    // Tens of thousands of entries: size from the box, never from its contents.
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    box->setMinimumContentsLength(4);
    auto* view = new QListView(box);
    view->setUniformItemSizes(true);
    view->setLayoutMode(QListView::Batched);
    box->setView(view);
    box->setMaxVisibleItems(16);
    return box;
}

} // namespace

void TForm1::createRecordPanel()
{
    QWidget* surface = centralWidget();
    Bevel8 = bevel(surface, "Bevel8", QFrame::Panel, scaled(18, 5, 563, 324));

    const std::array<int, 6> separatorTops{65, 105, 145, 188, 232, 277};
    std::array<QFrame**, 6> separators{&Bevel1, &Bevel2, &Bevel3, &Bevel4, &Bevel5, &Bevel6};
    for (std::size_t i = 0; i < separators.size(); ++i) {
        const QByteArray name = "Bevel" + QByteArray::number(int(i) + 1);
        *separators[i] = bevel(surface, name.constData(), QFrame::HLine, scaled(20, separatorTops[i], 559, 2));
    }

    struct Row {
        QLabel** caption;
        const char* captionName;
        const char* captionText;
        QLabel** value;
        const char* valueName;
        int top;
    };
    const Row rows[] = {
        {&Label23, "Label23", "Book:", &lblBook, "lblBook", 11},
        {&Label1, "Label1", "Page:", &lblPage, "lblPage", 28},
        {&Label2, "Label2", "Line No:", &lblLine, "lblLine", 45},
        {&Label3, "Label3", "Last Name:", &lblLName, "lblLName", 68},
        {&Label4, "Label4", "First Name:", &lblFName, "lblFName", 85},
        {&Label5, "Label5", "Sex:", &lblSex, "lblSex", 108},
        {&Label6, "Label6", "Color:", &lblRace, "lblRace", 125},
        {&Label7, "Label7", "Father:", &lblFather, "lblFather", 149},
        {&Label8, "Label8", "Mother:", &lblMother, "lblMother", 167},
        {&Label9, "Label9", "Residence:", &lblRes, "lblRes", 192},
        {&Label10, "Label10", "Father's Occupation:", &lblOcc, "lblOcc", 210},
        {&Label11, "Label11", "Date of Birth:", &lblDOB, "lblDOB", 236},
        {&Label12, "Label12", "Place of Birth:", &lblPlace, "lblPlace", 254},
        {&Label13, "Label13", "Date:", &lblDate, "lblDate", 283},
        {&Label14, "Label14", "Notes:", &lblNotes, "lblNotes", 301},
    };
    for (const Row& row : rows) {
        *row.caption = label(surface, row.captionName, QLatin1String(row.captionText),
                             scaled(24, row.top, kCaptionRight - 24, kRowHeight), Qt::AlignRight | Qt::AlignVCenter);
        *row.value = label(surface, row.valueName, QString(), scaled(kValueLeft, row.top, kValueWidth, kRowHeight));
        (*row.value)->setFont(valueFont());
        // A screen reader announces the value under its caption: "Last Name: Smith".
        (*row.value)->setAccessibleName(QLatin1String(row.captionText));
    }

    imgSort = new QLabel(surface);
    imgSort->setObjectName(QStringLiteral("imgSort"));
    imgSort->setGeometry(scaled(kValueLeft, 5, 100, 50));
    imgSort->setScaledContents(true);
    imgSort->setPixmap(sortIndicatorPixmap(imgSort->size(), devicePixelRatioF()));
    imgSort->setAccessibleName(QStringLiteral("Sorting this field"));
    imgSort->hide();
}

void TForm1::createLowerArea()
{
    QWidget* surface = centralWidget();
    Bevel7 = bevel(surface, "Bevel7", QFrame::Panel, scaled(18, 336, 563, 191));
    Bevel9 = bevel(surface, "Bevel9", QFrame::Panel, scaled(29, 341, 258, 53));

    Label21 = label(surface, "Label21", QStringLiteral("PRINT LIST"), scaled(37, 345, 100, 16));
    QFont heading = smallFont();
    heading.setBold(true);
    Label21->setFont(heading);
    Label22 = label(surface, "Label22", QStringLiteral("Count"), scaled(160, 345, 45, 16));
    Label22->setFont(smallFont());
    lblPLCount = label(surface, "lblPLCount", QStringLiteral("0"), scaled(208, 345, 70, 16));
    lblPLCount->setFont(smallFont());

    btnClearPL = pushButton(surface, "btnClearPL", QStringLiteral("Clear List"), QStringLiteral("Clears the print list"),
                            scaled(34, 366, 80, 23));
    btnPrintPL = pushButton(surface, "btnPrintPL", QStringLiteral("Print List"),
                            QStringLiteral("Prints the list of records 2 per page"), scaled(117, 366, 80, 23));
    btnAddToPL = pushButton(surface, "btnAddToPL", QStringLiteral("Add to List"),
                            QStringLiteral("Adds the current record to the print list"), scaled(200, 366, 80, 23));
    for (QPushButton* button : {btnClearPL, btnPrintPL, btnAddToPL})
        button->setFont(smallFont());

    Label15 = label(surface, "Label15", QString(), scaled(300, 342, 180, 16));
    Label15->setFont(smallFont());

    Panel1 = bevel(surface, "Panel1", QFrame::Panel, scaled(313, 352, 157, 32));
    createNavigationButtons();

    btnPrint = pushButton(surface, "btnPrint", QStringLiteral("Print"), QStringLiteral("Prints the currentl displayed record"),
                          scaled(495, 341, 75, 28));
    btnPrint->setIcon(printerIcon());
    btnClose = pushButton(surface, "btnClose", QStringLiteral("&Close"), QStringLiteral("Closes the program"),
                          scaled(495, 372, 75, 28));
    btnClose->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
}

void TForm1::createNavigationButtons()
{
    struct NavButton {
        QToolButton** button;
        const char* name;
        NavigationPicture picture;
        int left;
        const char* hint;  // the jump hints come from UpdateJumpHints
    };
    const NavButton buttons[] = {
        {&btnFirst, "btnFirst", NavigationPicture::First, 6, "Go to first birth record"},
        {&btnJumpLeft, "btnJumpLeft", NavigationPicture::JumpBack, 30, nullptr},
        {&btnPrev, "btnPrev", NavigationPicture::Previous, 54, "Previous birth record"},
        {&btnNext, "btnNext", NavigationPicture::Next, 79, "Next birth record"},
        {&btnJumpRight, "btnJumpRight", NavigationPicture::JumpForward, 103, nullptr},
        {&btnLast, "btnLast", NavigationPicture::Last, 127, "Go to last birth record"},
    };
    for (const NavButton& entry : buttons) {
        auto* button = new QToolButton(Panel1);
        button->setObjectName(QLatin1String(entry.name));
        button->setAutoRaise(true);
        button->setFocusPolicy(Qt::NoFocus);
        button->setIcon(navigationIcon(entry.picture));
        button->setIconSize(QSize(scaled(16), scaled(16)));
        button->setGeometry(scaled(entry.left, 5, 23, 22));
        if (entry.hint) {
            button->setToolTip(QLatin1String(entry.hint));
            button->setAccessibleName(QLatin1String(entry.hint));
        }
        *entry.button = button;
    }
}

void TForm1::createTabs()
{
    PageControl1 = new QTabWidget(centralWidget());
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->setGeometry(scaled(29, 408, 541, 115));
    PageControl1->setToolTip(QStringLiteral("Sorts records by tab name field & allows searching"));
    // Seven tabs share 541 design pixels: keep them compact enough to show at once.
    PageControl1->tabBar()->setStyleSheet(QStringLiteral(
        "QTabBar::tab { padding: 3px 4px; margin-right: 0px; border: 1px solid palette(mid);"
        " border-bottom: none; border-top-left-radius: 3px; border-top-right-radius: 3px;"
        " background: palette(button); }"
        "QTabBar::tab:selected { background: palette(window); }"));

    auto addTab = [this](const char* name, const char* caption) {
        auto* page = new QWidget;
        page->setObjectName(QLatin1String(name));
        PageControl1->addTab(page, QLatin1String(caption));
        return page;
    };
    tabName = addTab("tabName", "Name");
    tabBirth = addTab("tabBirth", "Birth date");
    tabPage = addTab("tabPage", "Book/Page");
    tabFather = addTab("tabFather", "Father");
    tabMother = addTab("tabMother", "Mother");
    tabPlace = addTab("tabPlace", "Birth place");
    tabRes = addTab("tabRes", "Residence");

    Panel2 = new QFrame(tabName);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Panel2->setLineWidth(2);
    Panel2->setGeometry(scaled(11, 29, 510, 25));

    label(tabBirth, "lblMonthCaption", QStringLiteral("Month"), scaled(12, 8, 140, 16));
    label(tabBirth, "lblDayCaption", QStringLiteral("Day"), scaled(170, 8, 60, 16));
    label(tabBirth, "lblYearCaption", QStringLiteral("Year"), scaled(248, 8, 80, 16));
    cbMonth = comboBox(tabBirth, "cbMonth", QStringLiteral("Select the month"), scaled(12, 26, 145, 23));
    cbDay = comboBox(tabBirth, "cbDay", QStringLiteral("Select the day"), scaled(170, 26, 65, 23));
    cbYear = comboBox(tabBirth, "cbYear", QStringLiteral("Select the year"), scaled(248, 26, 80, 23));
    btnBirthDate = pushButton(tabBirth, "btnBirthDate", QStringLiteral("Find"), QStringLiteral("Find the date"),
                              scaled(345, 25, 80, 25));
    btnNewSearch = pushButton(tabBirth, "btnNewSearch", QStringLiteral("New search"),
                              QStringLiteral("Reset the search to start anew"), scaled(435, 25, 85, 25));

    label(tabPage, "lblBookCaption", QStringLiteral("Book Number:"), scaled(12, 8, 100, 16));
    label(tabPage, "lblPageCaption", QStringLiteral("Page Number:"), scaled(120, 8, 100, 16));
    cbBook = comboBox(tabPage, "cbBook", QStringLiteral("Select the page number"), scaled(12, 26, 90, 23));
    cbPage = comboBox(tabPage, "cbPage", QStringLiteral("Select the page number"), scaled(120, 26, 90, 23));
    btnGo = pushButton(tabPage, "btnGo", QStringLiteral("Go"), QStringLiteral("Go to the page"), scaled(228, 25, 75, 25));

    struct SearchTab {
        QWidget* page;
        QComboBox** box;
        const char* boxName;
        const char* boxHint;
        QPushButton** button;
        const char* buttonName;
        const char* buttonHint;
    };
    const SearchTab searchTabs[] = {
        {tabFather, &cbFather, "cbFather", "Select the father's name", &btnFather, "btnFather", "Find the father"},
        {tabMother, &cbMother, "cbMother", "Select the Mother's name", &btnMother, "btnMother", "Find the Mother"},
        {tabPlace, &cbPOB, "cbPOB", "Select the place of birth", &btnFindPOB, "btnFindPOB", "Find the place of birth"},
        {tabRes, &cbRes, "cbRes", "Select the residence", &btnFindRes, "btnFindRes", "Find the residence"},
    };
    for (const SearchTab& tab : searchTabs) {
        *tab.box = comboBox(tab.page, tab.boxName, QLatin1String(tab.boxHint), scaled(12, 26, 380, 23));
        *tab.button = pushButton(tab.page, tab.buttonName, QStringLiteral("Find"), QLatin1String(tab.buttonHint),
                                 scaled(410, 25, 75, 25));
    }
}

void TForm1::createMenus()
{
    mnuEdit = menuBar()->addMenu(QStringLiteral("Edit"));
    mnuEdit->setObjectName(QStringLiteral("mnuEdit"));
    mnuCopy2CB = mnuEdit->addAction(QStringLiteral("Copy to clipboard"));
    mnuCopy2CB->setObjectName(QStringLiteral("mnuCopy2CB"));
    mnuCopy2CB->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    mnuAbout = menuBar()->addAction(QStringLiteral("About"));
    mnuAbout->setObjectName(QStringLiteral("mnuAbout"));
}

void TForm1::setKeyboardOrder()
{
    // The order of the work: choose a tab, use its boxes and buttons, then the print
    // list, Print and Close. The navigation and letter buttons never take the focus.
    QWidget* const chain[] = {PageControl1, cbMonth,  cbDay,      cbYear,     btnBirthDate, btnNewSearch,
                                    cbBook,       cbPage,   btnGo,      cbFather,   btnFather,    cbMother,
                                    btnMother,    cbPOB,    btnFindPOB, cbRes,      btnFindRes,   btnClearPL,
                                    btnPrintPL,   btnAddToPL, btnPrint, btnClose};
    for (std::size_t i = 1; i < std::size(chain); ++i)
        setTabOrder(chain[i - 1], chain[i]);
}

void TForm1::arrangeLowerArea()
{
    const QRect printList = Bevel9->geometry();
    btnPrint->move(btnPrint->x(), printList.top());
    btnClose->move(btnClose->x(), btnPrint->y() + btnPrint->height() + 3);
    const int gapLeft = printList.x() + printList.width();
    Panel1->move(gapLeft + (btnPrint->x() - gapLeft) / 2 - Panel1->width() / 2,
                 printList.y() + printList.height() - Panel1->height());
    Label15->move(Panel1->x(), Label15->y());
}

} // namespace birth
