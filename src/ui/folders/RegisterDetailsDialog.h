#pragma once
// File > Register Details…: the title of the register whose books are open, and where
// it is kept and the place it covers, for the window, the citation and the exports.
// An empty title gives the register the program's own again.

#include <QDialog>

#include "shared/files/RegisterDetails.h"

class QFormLayout;
class QLineEdit;

namespace birth {

class RegisterDetailsDialog : public QDialog {
    Q_OBJECT

  public:
    RegisterDetailsDialog(const RegisterDetails& details, QWidget* parent);

    // What the fields hold, without the blanks at their ends.
    RegisterDetails details() const;

  private:
    QLineEdit* addField(const char* name, const QString& caption, const QString& value,
                        const QString& placeholder);

    QFormLayout* m_form = nullptr;
    QLineEdit* m_title = nullptr;
    QLineEdit* m_repository = nullptr;
    QLineEdit* m_place = nullptr;
};

} // namespace birth
