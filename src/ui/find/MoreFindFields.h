#pragma once
// The find panel's fields beyond the name, shown by its "More" toggle: born from and
// to (years, either may be empty), place, parent, and first-name variants. Each
// change says so; the panel puts what is given into its query.

#include <QWidget>

#include "core/people/PeopleQuery.h"

class QCheckBox;
class QLineEdit;

namespace birth {

class MoreFindFields : public QWidget {
    Q_OBJECT

  public:
    explicit MoreFindFields(QWidget* parent);

    // Puts the fields' values into `query`.
    void fillIn(PeopleQuery& query) const;
    // Whether any field holds something.
    bool isFilled() const;
    // Every field empty, without a signal.
    void clear();
    // The place field's hint names `place`, one of the register open; none when empty.
    void showPlaceExample(const QString& place);

  signals:
    void changed();

  private:
    QLineEdit* m_bornFromEdit = nullptr;
    QLineEdit* m_bornToEdit = nullptr;
    QLineEdit* m_placeEdit = nullptr;
    QLineEdit* m_parentEdit = nullptr;
    QCheckBox* m_variantsBox = nullptr;
};

} // namespace birth
