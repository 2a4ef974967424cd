#include "ui/export/ExportDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "shared/export/ExportFormatTexts.h"

namespace birth {

ExportDialog::ExportDialog(const Counts& counts, const ExportFormat& format, QWidget* parent)
    : QDialog(parent), m_formats(new QComboBox(this))
{
    setObjectName(QStringLiteral("exportDialog"));
    setWindowTitle(tr("Export"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Export which records?"), this));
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
    m_formats->setObjectName(QStringLiteral("formatChoice"));
    for (const ExportFormat& row : exportFormats())
        m_formats->addItem(formatTitle(row));
    auto* formatRow = new QFormLayout;
    formatRow->addRow(tr("&Format:"), m_formats);
    layout->addLayout(formatRow);
    chooseFormat(format);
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

const ExportFormat& ExportDialog::format() const
{
    return exportFormats()[static_cast<std::size_t>(m_formats->currentIndex())];
}

void ExportDialog::chooseFormat(const ExportFormat& format)
{
    m_formats->setCurrentIndex(static_cast<int>(&format - exportFormats().data()));
}

} // namespace birth
