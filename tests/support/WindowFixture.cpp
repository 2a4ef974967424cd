#include "WindowFixture.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <gtest/gtest.h>

#include <map>

#include "ui/browse/NavigationBar.h"

namespace birth::testing {

QByteArray smallBook1()
{
    return QByteArrayLiteral(
        "001,1,Smith,John,M,W,\"John Henry Smith\",\"Mary (Jones) Smith\",\"Mill Creek\",Farmer,March,7,1896,"
        "\"Mill Creek\",\"4/12/1896\",\"\"\r\n"
        "001,2,[Adams,Anna,F,W,\"Peter Van Dyke\",(Unknown),\"  Oak Hill  \",Blacksmith,Mar,07,1871*,"
        "\"  Oak Hill \",\"\",\"twin, see line 3\"\r\n"
        "002,1,Brown,\"<b>x</b> & Co\",Female,B,---,\"Ann Brown\",\"Oak Hill\",Miller,,,,\"Oak "
        "Hill\",\"\",\"\"\r\n"
        "002,2,\"de Witt\",Carl,x,W,\"Henry de Witt Jr.\",\"Rose de "
        "Witt\",Riverside,Clerk,Unknown,Unknown,Unknown,"
        "Riverside,\"\",\"\"\r\n");
}

QByteArray smallBook2()
{
    return QByteArrayLiteral(
        "003,1,Zeller,Emma,F,W,\"Unknown\",\"Unknown\",\"Mill Creek\",Farmer,Feb,29,1892,\"Mill "
        "Creek\",\"\",\"\"\r\n"
        "003,2,smith,john,M,W,\"JOHN HENRY SMITH\",\"Mary (Jones) Smith\",\"Mill Creek\",Farmer,Sept,14,19--,"
        "\"Mill Creek\",\"\",\"\"\r\n"
        "010,1,Olsen,\"Bj\xF6rn\",M,W,\"Lars Olsen\",\"Kari "
        "Olsen\",Fjord,Fisher,December,31,1899,Fjord,\"\",\"\"\r\n"
        "010,2,Young,Amy,F,W,\"Tom Young\",\"Sue "
        "Young\",Riverside,Carter,Jan,1,1983,Riverside,\"\",\"\"\r\n");
}

namespace {

template <typename Control> Control* find(const QWidget& window, const char* name)
{
    return controlNamed<Control>(window, name);
}

std::array<QToolButton*, kLetterCount> letterButtonsOf(const QWidget& window)
{
    std::array<QToolButton*, kLetterCount> buttons{};
    for (int i = 0; i < kLetterCount; ++i) {
        const std::string name = "letterButton" + std::string(1, static_cast<char>('A' + i));
        buttons[static_cast<std::size_t>(i)] = find<QToolButton>(window, name.c_str());
    }
    return buttons;
}

} // namespace

WindowControls::WindowControls(const QWidget& window)
    : bookCaption(find<QLabel>(window, "bookCaption")), pageCaption(find<QLabel>(window, "pageCaption")),
      lineCaption(find<QLabel>(window, "lineCaption")),
      lastNameCaption(find<QLabel>(window, "lastNameCaption")),
      firstNameCaption(find<QLabel>(window, "firstNameCaption")),
      sexCaption(find<QLabel>(window, "sexCaption")), colorCaption(find<QLabel>(window, "colorCaption")),
      fatherCaption(find<QLabel>(window, "fatherCaption")),
      motherCaption(find<QLabel>(window, "motherCaption")),
      residenceCaption(find<QLabel>(window, "residenceCaption")),
      occupationCaption(find<QLabel>(window, "occupationCaption")),
      birthDateCaption(find<QLabel>(window, "birthDateCaption")),
      birthPlaceCaption(find<QLabel>(window, "birthPlaceCaption")),
      recordDateCaption(find<QLabel>(window, "recordDateCaption")),
      notesCaption(find<QLabel>(window, "notesCaption")), bookValue(find<QLabel>(window, "bookValue")),
      pageValue(find<QLabel>(window, "pageValue")), lineValue(find<QLabel>(window, "lineValue")),
      lastNameValue(find<QLabel>(window, "lastNameValue")),
      firstNameValue(find<QLabel>(window, "firstNameValue")), sexValue(find<QLabel>(window, "sexValue")),
      colorValue(find<QLabel>(window, "colorValue")), fatherValue(find<QLabel>(window, "fatherValue")),
      motherValue(find<QLabel>(window, "motherValue")),
      residenceValue(find<QLabel>(window, "residenceValue")),
      occupationValue(find<QLabel>(window, "occupationValue")),
      birthDateValue(find<QLabel>(window, "birthDateValue")),
      birthPlaceValue(find<QLabel>(window, "birthPlaceValue")),
      recordDateValue(find<QLabel>(window, "recordDateValue")),
      notesValue(find<QLabel>(window, "notesValue")), recordCounter(find<QLabel>(window, "recordCounter")),
      sortIndicator(find<QLabel>(window, "sortIndicator")),
      bookSeparator(find<QFrame>(window, "bookSeparator")),
      nameSeparator(find<QFrame>(window, "nameSeparator")),
      sexSeparator(find<QFrame>(window, "sexSeparator")),
      parentSeparator(find<QFrame>(window, "parentSeparator")),
      residenceSeparator(find<QFrame>(window, "residenceSeparator")),
      birthSeparator(find<QFrame>(window, "birthSeparator")), lowerPanel(find<QFrame>(window, "lowerPanel")),
      recordPanel(find<QFrame>(window, "recordPanel")),
      printListPanel(find<QFrame>(window, "printListPanel")),
      printListHeading(find<QLabel>(window, "printListHeading")),
      printListCountCaption(find<QLabel>(window, "printListCountCaption")),
      printListCount(find<QLabel>(window, "printListCount")),
      clearListButton(find<QPushButton>(window, "clearListButton")),
      printListButton(find<QPushButton>(window, "printListButton")),
      addToListButton(find<QPushButton>(window, "addToListButton")),
      printButton(find<QPushButton>(window, "printButton")),
      closeButton(find<QPushButton>(window, "closeButton")), moveButtons(find<QFrame>(window, "moveButtons")),
      firstButton(find<QToolButton>(window, "firstButton")),
      jumpBackButton(find<QToolButton>(window, "jumpBackButton")),
      previousButton(find<QToolButton>(window, "previousButton")),
      nextButton(find<QToolButton>(window, "nextButton")),
      jumpForwardButton(find<QToolButton>(window, "jumpForwardButton")),
      lastButton(find<QToolButton>(window, "lastButton")), sortTabs(find<QTabWidget>(window, "sortTabs")),
      nameTab(find<QWidget>(window, "nameTab")), birthDateTab(find<QWidget>(window, "birthDateTab")),
      bookPageTab(find<QWidget>(window, "bookPageTab")), fatherTab(find<QWidget>(window, "fatherTab")),
      motherTab(find<QWidget>(window, "motherTab")), birthPlaceTab(find<QWidget>(window, "birthPlaceTab")),
      residenceTab(find<QWidget>(window, "residenceTab")), letterStrip(find<QFrame>(window, "letterStrip")),
      monthBox(find<QComboBox>(window, "monthBox")), dayBox(find<QComboBox>(window, "dayBox")),
      yearBox(find<QComboBox>(window, "yearBox")),
      findDateButton(find<QPushButton>(window, "findDateButton")),
      newSearchButton(find<QPushButton>(window, "newSearchButton")),
      bookBox(find<QComboBox>(window, "bookBox")), pageBox(find<QComboBox>(window, "pageBox")),
      goButton(find<QPushButton>(window, "goButton")), fatherBox(find<QComboBox>(window, "fatherBox")),
      findFatherButton(find<QPushButton>(window, "findFatherButton")),
      motherBox(find<QComboBox>(window, "motherBox")),
      findMotherButton(find<QPushButton>(window, "findMotherButton")),
      birthPlaceBox(find<QComboBox>(window, "birthPlaceBox")),
      findBirthPlaceButton(find<QPushButton>(window, "findBirthPlaceButton")),
      residenceBox(find<QComboBox>(window, "residenceBox")),
      findResidenceButton(find<QPushButton>(window, "findResidenceButton")),
      editMenu(find<QMenu>(window, "editMenu")), copyAction(find<QAction>(window, "copyAction")),
      aboutAction(find<QAction>(window, "aboutAction")), letterButtons(letterButtonsOf(window)),
      navigationBar(find<NavigationBar>(window, "navigationBar"))
{
}

void WindowControls::clearShownRecord() const
{
    for (QLabel* value : {bookValue, pageValue, lineValue, lastNameValue, firstNameValue, sexValue,
                          colorValue, fatherValue, motherValue, residenceValue, occupationValue,
                          birthDateValue, birthPlaceValue, recordDateValue, notesValue, recordCounter})
        value->clear();
}

const WindowControls& controlsOf(const QWidget& window)
{
    static std::map<const QWidget*, std::unique_ptr<WindowControls>> looked;
    auto found = looked.find(&window);
    if (found == looked.end()) {
        found = looked.emplace(&window, std::make_unique<WindowControls>(window)).first;
        QObject::connect(&window, &QObject::destroyed, [&window] { looked.erase(&window); });
    }
    return *found->second;
}

WindowFixture::WindowFixture(const std::optional<QByteArray>& book1, const std::optional<QByteArray>& book2)
    : m_folder(book1, book2), m_window(std::make_unique<MainWindow>(dialogs))
{
    if (m_window->openFolder(m_folder.path())) {
        m_window->show();
        QApplication::processEvents();
    }
}

WindowFixture::~WindowFixture()
{
    if (m_window->booksLoaded())
        m_window->close();
}

} // namespace birth::testing
