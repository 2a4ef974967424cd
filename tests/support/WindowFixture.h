#pragma once
// A main window started on book files written for the test, shown offscreen, and
// its controls looked up by their object names.

#include <QByteArray>
#include <array>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

#include "BookFixture.h"
#include "QtPrinters.h"
#include "ScriptedDialogs.h"
#include "core/browse/LetterIndex.h"
#include "ui/MainWindow.h"
#include "ui/browse/NavigationBar.h"

class QAction;
class QComboBox;
class QFrame;
class QLabel;
class QMenu;
class QPushButton;
class QTabWidget;
class QToolButton;

namespace birth::testing {

// Eight entries over two books with the odd spellings the program must cope with.
QByteArray smallBook1();
QByteArray smallBook2();

// Every control of a main window, found by its object name; a test fails when one
// is missing.
struct WindowControls {
    explicit WindowControls(const QWidget& window);

    // Empties the record's values and the counter, so that a test sees what a step shows anew.
    void clearShownRecord() const;

    QLabel* bookCaption;
    QLabel* pageCaption;
    QLabel* lineCaption;
    QLabel* lastNameCaption;
    QLabel* firstNameCaption;
    QLabel* sexCaption;
    QLabel* colorCaption;
    QLabel* fatherCaption;
    QLabel* motherCaption;
    QLabel* residenceCaption;
    QLabel* occupationCaption;
    QLabel* birthDateCaption;
    QLabel* birthPlaceCaption;
    QLabel* recordDateCaption;
    QLabel* notesCaption;
    QLabel* bookValue;
    QLabel* pageValue;
    QLabel* lineValue;
    QLabel* lastNameValue;
    QLabel* firstNameValue;
    QLabel* sexValue;
    QLabel* colorValue;
    QLabel* fatherValue;
    QLabel* motherValue;
    QLabel* residenceValue;
    QLabel* occupationValue;
    QLabel* birthDateValue;
    QLabel* birthPlaceValue;
    QLabel* recordDateValue;
    QLabel* notesValue;
    QLabel* recordCounter;
    QLabel* sortIndicator;
    QFrame* bookSeparator;
    QFrame* nameSeparator;
    QFrame* sexSeparator;
    QFrame* parentSeparator;
    QFrame* residenceSeparator;
    QFrame* birthSeparator;
    QFrame* lowerPanel;
    QFrame* recordPanel;
    QFrame* printListPanel;
    QLabel* printListHeading;
    QLabel* printListCountCaption;
    QLabel* printListCount;
    QPushButton* clearListButton;
    QPushButton* printListButton;
    QPushButton* addToListButton;
    QPushButton* printButton;
    QPushButton* closeButton;
    QFrame* moveButtons;
    QToolButton* firstButton;
    QToolButton* jumpBackButton;
    QToolButton* previousButton;
    QToolButton* nextButton;
    QToolButton* jumpForwardButton;
    QToolButton* lastButton;
    QTabWidget* sortTabs;
    QWidget* nameTab;
    QWidget* birthDateTab;
    QWidget* bookPageTab;
    QWidget* fatherTab;
    QWidget* motherTab;
    QWidget* birthPlaceTab;
    QWidget* residenceTab;
    QFrame* letterStrip;
    QComboBox* monthBox;
    QComboBox* dayBox;
    QComboBox* yearBox;
    QPushButton* findDateButton;
    QPushButton* newSearchButton;
    QComboBox* bookBox;
    QComboBox* pageBox;
    QPushButton* goButton;
    QComboBox* fatherBox;
    QPushButton* findFatherButton;
    QComboBox* motherBox;
    QPushButton* findMotherButton;
    QComboBox* birthPlaceBox;
    QPushButton* findBirthPlaceButton;
    QComboBox* residenceBox;
    QPushButton* findResidenceButton;
    QMenu* editMenu;
    QAction* copyAction;
    QAction* aboutAction;
    std::array<QToolButton*, kLetterCount> letterButtons;
    NavigationBar* navigationBar;
};

// The controls of `window`, looked up once for each window.
const WindowControls& controlsOf(const QWidget& window);

// One more control of `window` by its object name; a test fails when it is missing.
template <typename Control> Control* controlNamed(const QWidget& window, const char* name)
{
    auto* control = window.findChild<Control*>(QLatin1String(name));
    EXPECT_NE(control, nullptr) << "no " << Control::staticMetaObject.className() << " named " << name;
    return control;
}

class WindowFixture {
  public:
    WindowFixture(const std::optional<QByteArray>& book1 = smallBook1(),
                  const std::optional<QByteArray>& book2 = smallBook2());
    ~WindowFixture();

    ScriptedDialogs dialogs;
    MainWindow& window() { return *m_window; }
    const WindowControls& controls() const { return controlsOf(*m_window); }
    bool started() const { return m_window->booksLoaded(); }

  private:
    BookFolder m_folder;
    std::unique_ptr<MainWindow> m_window;
};

} // namespace birth::testing
