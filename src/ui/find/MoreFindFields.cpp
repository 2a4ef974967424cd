#include "ui/find/MoreFindFields.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

#include "ui/widgets/Controls.h"

namespace birth {

namespace {

QLineEdit* yearEdit(const QString& objectName, const QString& accessibleName, QWidget* parent)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(objectName);
    edit->setAccessibleName(accessibleName);
    edit->setValidator(new QIntValidator(0, 9999, edit));
    edit->setMaxLength(4);
    enableNamedClearButton(edit);
    return edit;
}

QLineEdit* textEdit(const QString& objectName, const QString& accessibleName, const QString& placeholder,
                    QWidget* parent)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(objectName);
    edit->setAccessibleName(accessibleName);
    edit->setPlaceholderText(placeholder);
    enableNamedClearButton(edit);
    return edit;
}

// The label of `field`, whose mnemonic takes the focus there.
QLabel* labelFor(const QString& text, QWidget* field, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setBuddy(field);
    return label;
}

std::optional<int> yearIn(const QLineEdit* edit)
{
    bool isNumber = false;
    const int year = edit->text().toInt(&isNumber);
    return isNumber ? std::optional<int>(year) : std::nullopt;
}

} // namespace

MoreFindFields::MoreFindFields(QWidget* parent)
    : QWidget(parent), m_bornFromEdit(yearEdit(QStringLiteral("bornFromEdit"), tr("Born from year"), this)),
      m_bornToEdit(yearEdit(QStringLiteral("bornToEdit"), tr("Born to year"), this)),
      m_placeEdit(
          textEdit(QStringLiteral("placeEdit"), tr("Place to find"), tr("Birth place or residence"), this)),
      m_parentEdit(textEdit(QStringLiteral("parentEdit"), tr("Parent to find"),
                            tr("Father or mother, last name first"), this)),
      m_variantsBox(new QCheckBox(tr("First-name variants"), this))
{
    setObjectName(QStringLiteral("moreFindFields"));
    m_variantsBox->setObjectName(QStringLiteral("variantsBox"));
    m_variantsBox->setToolTip(
        tr("Each first name also finds its abbreviations and familiar forms: Wm, Will and Bill for William"));

    auto* years = new QHBoxLayout;
    years->addWidget(m_bornFromEdit);
    years->addWidget(labelFor(tr("&to:"), m_bornToEdit, this));
    years->addWidget(m_bornToEdit);
    years->addStretch(1);
    auto* layout = new QFormLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // A row of two fields makes no buddy of its own: the label gets the first.
    auto* bornFromLabel = labelFor(tr("&Born from:"), m_bornFromEdit, this);
    bornFromLabel->setObjectName(QStringLiteral("bornFromLabel"));
    layout->addRow(bornFromLabel, years);
    layout->addRow(tr("&Place:"), m_placeEdit);
    layout->addRow(tr("P&arent:"), m_parentEdit);
    layout->addRow(QString(), m_variantsBox);

    for (QLineEdit* edit : {m_bornFromEdit, m_bornToEdit, m_placeEdit, m_parentEdit})
        connect(edit, &QLineEdit::textChanged, this, &MoreFindFields::changed);
    connect(m_variantsBox, &QCheckBox::toggled, this, &MoreFindFields::changed);
}

void MoreFindFields::fillIn(PeopleQuery& query) const
{
    query.born = {yearIn(m_bornFromEdit), yearIn(m_bornToEdit)};
    query.place = m_placeEdit->text().toStdU16String();
    query.parent = m_parentEdit->text().toStdU16String();
    query.firstNameMatch =
        m_variantsBox->isChecked() ? FirstNameMatch::WithVariants : FirstNameMatch::Beginning;
}

bool MoreFindFields::isFilled() const
{
    return !m_bornFromEdit->text().isEmpty() || !m_bornToEdit->text().isEmpty() ||
           !m_placeEdit->text().trimmed().isEmpty() || !m_parentEdit->text().trimmed().isEmpty();
}

void MoreFindFields::clear()
{
    const QSignalBlocker blocker(this);
    for (QLineEdit* edit : {m_bornFromEdit, m_bornToEdit, m_placeEdit, m_parentEdit})
        edit->clear();
    m_variantsBox->setChecked(false);
}

void MoreFindFields::showPlaceExample(const QString& place)
{
    m_placeEdit->setPlaceholderText(place.isEmpty() ? tr("Birth place or residence")
                                                    : tr("Birth place or residence, such as: %1").arg(place));
}

} // namespace birth
