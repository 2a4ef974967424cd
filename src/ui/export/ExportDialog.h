#pragma once
// File > Export…: asks which records to export, and in which format (ExportFormats.h).
// A choice whose list is empty cannot be taken.

#include <QDialog>
#include <array>
#include <cstddef>

#include "core/export/ExportFormats.h"

class QComboBox;
class QRadioButton;

namespace birth {

enum class ExportChoice { ShownRecord, PrintList, FoundRecords, EveryRecord };

class ExportDialog : public QDialog {
    Q_OBJECT

  public:
    // How many records each choice holds, by ExportChoice.
    using Counts = std::array<std::size_t, 4>;

    // `format` is chosen at first.
    ExportDialog(const Counts& counts, const ExportFormat& format, QWidget* parent);

    ExportChoice choice() const;
    void choose(ExportChoice choice);
    bool canChoose(ExportChoice choice) const;

    const ExportFormat& format() const;
    void chooseFormat(const ExportFormat& format);

  private:
    QRadioButton* button(ExportChoice choice) const { return m_buttons[static_cast<std::size_t>(choice)]; }

    std::array<QRadioButton*, 4> m_buttons{};
    QComboBox* m_formats; // in the order of exportFormats()
};

} // namespace birth
