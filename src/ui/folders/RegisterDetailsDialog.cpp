/*
 * Builds a form of three line edits above OK and Cancel, filled from the details handed in. The
 * buttons only end the dialog and nothing is stored here, so what was typed gets out through
 * details() alone. Each field adds itself to the form layout as it is made, which is why the
 * constructor creates that layout before the first field.
 */
#include "ui/folders/RegisterDetailsDialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "shared/text/DisplayText.h"

namespace birth {

namespace {
// Room for a title such as "Midsomer Norton, St John the Baptist, baptisms 1697–1912".
constexpr int kFieldCharacters = 64;
} // namespace

RegisterDetailsDialog::RegisterDetailsDialog(const RegisterDetails& details, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("registerDetailsDialog"));
    setWindowTitle(tr("Register Details"));
    auto* layout = new QVBoxLayout(this);
    auto* about =
        new QLabel(tr("The window's title, Copy Citation and the exports name the register so. "
                      "They are kept for this folder in your settings; its books stay as they are."),
                   this);
    about->setWordWrap(true);
    layout->addWidget(about);
    m_form = new QFormLayout;
    layout->addLayout(m_form);
    // registerTitle() is passed as the placeholder, not as text: it shows while the field is empty
    // and never becomes part of what details() returns.
    m_title = addField("registerTitleEdit", tr("&Title:"), details.title, registerTitle());
    m_repository = addField("registerRepositoryEdit", tr("&Repository:"), details.repository,
                            tr("the archive or library that holds it (may be empty)"));
    m_place = addField("registerPlaceEdit", tr("&Place:"), details.place,
                       tr("the parish or county it covers (may be empty)"));
    // Only a minimum: at an average character width of 7 pixels the title gets at least 448.
    m_title->setMinimumWidth(m_title->fontMetrics().averageCharWidth() * kFieldCharacters);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

QLineEdit* RegisterDetailsDialog::addField(const char* name, const QString& caption, const QString& value,
                                           const QString& placeholder)
{
    auto* edit = new QLineEdit(value, this);
    edit->setObjectName(QLatin1String(name));
    edit->setPlaceholderText(placeholder);
    edit->setCursorPosition(0); // a long title shows its beginning
    m_form->addRow(caption, edit);
    return edit;
}

RegisterDetails RegisterDetailsDialog::details() const
{
    // The three strings are matched by position, so a swapped pair would still compile. A field
    // holding only blanks comes back empty.
    return {m_title->text().trimmed(), m_repository->text().trimmed(), m_place->text().trimmed()};
}

} // namespace birth
