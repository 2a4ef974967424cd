#include "ui/export/ExportDialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace birth {

ExportDialog::ExportDialog(const Counts& counts, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("exportDialog"));
    setWindowTitle(tr("Export"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Export which records? The file's type chooses the format: GEDCOM (.ged) "
                                    "for a family-tree program, CSV (.csv) for a spreadsheet."),
                                 this));
    const std::array<QString, 4> texts{
        tr("The shown record"),
        tr("The print list (%n record(s))", nullptr, static_cast<int>(counts[1])),
        tr("The find panel's list (%n record(s))", nullptr, static_cast<int>(counts[2])),
        tr("Every record in the current order (%n record(s))", nullptr, static_cast<int>(counts[3])),
    };
    const std::array<const char*, 4> names{"shownRecordChoice", "printListChoice", "foundRecordsChoice",
                                           "everyRecordChoice"};
    for (std::size_t i = 0; i < m_buttons.size(); ++i) {
        m_buttons[i] = new QRadioButton(texts[i], this);
        m_buttons[i]->setObjectName(QLatin1String(names[i]));
        m_buttons[i]->setEnabled(counts[i] > 0);
        layout->addWidget(m_buttons[i]);
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("Export…"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    choose(counts[3] > 0 ? ExportChoice::EveryRecord : ExportChoice::ShownRecord);
}

ExportChoice ExportDialog::choice() const
{
    for (std::size_t i = 0; i < m_buttons.size(); ++i) {
        if (m_buttons[i]->isChecked())
            return static_cast<ExportChoice>(i);
    }
    return ExportChoice::ShownRecord;
}

void ExportDialog::choose(ExportChoice choice)
{
    if (canChoose(choice))
        button(choice)->setChecked(true);
}

bool ExportDialog::canChoose(ExportChoice choice) const
{
    return button(choice)->isEnabled();
}

} // namespace birth
