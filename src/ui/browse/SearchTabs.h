#pragma once
// The seven tabs under the record. Choosing a tab asks for the records in its order
// (sortOrderChosen); each tab also holds the search for that field: the A-Z strip (Name), month, day
// and year (Birth date), book and page (Book/Page), and a choice box with Find for
// the father, mother, birth place and residence.

#include <QTabWidget>
#include <QWidgetList>
#include <cstdint>
#include <string>
#include <vector>

#include "core/browse/DateSearch.h"
#include "core/browse/FieldSearch.h"
#include "core/records/Conversions.h"
#include "core/sorting/SortOrder.h"

class QPushButton;

namespace birth {

class ChoiceBox;
class LetterStrip;
struct LetterTargets;
struct SearchChoices;

class SearchTabs : public QTabWidget {
    Q_OBJECT

  public:
    SearchTabs(MonthNames monthNames, QWidget* parent);

    // The order of the tab shown.
    SortOrder order() const;
    // Shows the tab of `order` as the program's own choice: no sortOrderChosen.
    void showOrder(SortOrder order);

    // The entries of the choice boxes, from the records just read.
    void fillChoices(const birth::SearchChoices& choices);
    void setLetterTargets(const LetterTargets& targets);

    // The page box follows the record shown.
    void selectPage(const QString& page);
    // After a page out of range: the shown record's page, or an empty box.
    void restorePage(const QString& shownPage);

    DateChoice dateChoice() const;
    void resetDateBoxes();
    // "Find next" while a birth-date search goes on, "Find" otherwise.
    void setDateSearchContinuing(bool continuing);

    // The tabs and their controls in the order the Tab key visits them.
    QWidgetList focusOrder();

  signals:
    // The user chose the tab of `order`.
    void sortOrderChosen(birth::SortOrder order);
    void letterChosen(std::uint32_t position);
    void goToPageRequested(const QString& book, const QString& page);
    void findRequested(birth::SearchField field, const QString& text);
    void findBirthDateRequested();
    void newDateSearchRequested();

  private:
    // The first entry of the month, day and year boxes.
    static QString anyEntry();
    QWidget* addPage(const QString& name, const QString& caption);
    void createBirthDateTab();
    void createBookPageTab();
    void createFieldSearchTabs();
    void nameBoxes();
    void fillDateBoxes();
    void fillYears(const std::vector<std::string>& years);

    // A copy of its own: the window's goes before the window's child widgets do.
    const MonthNames m_monthNames;
    bool m_showingOrder = false; // while showOrder chooses the tab
    LetterStrip* m_letterStrip = nullptr;
    ChoiceBox* m_monthBox = nullptr;
    ChoiceBox* m_dayBox = nullptr;
    ChoiceBox* m_yearBox = nullptr;
    QPushButton* m_findDateButton = nullptr;
    QPushButton* m_newSearchButton = nullptr;
    ChoiceBox* m_bookBox = nullptr;
    ChoiceBox* m_pageBox = nullptr;
    QPushButton* m_goButton = nullptr;
    ChoiceBox* m_fatherBox = nullptr;
    QPushButton* m_findFatherButton = nullptr;
    ChoiceBox* m_motherBox = nullptr;
    QPushButton* m_findMotherButton = nullptr;
    ChoiceBox* m_birthPlaceBox = nullptr;
    QPushButton* m_findBirthPlaceButton = nullptr;
    ChoiceBox* m_residenceBox = nullptr;
    QPushButton* m_findResidenceButton = nullptr;
};

} // namespace birth
