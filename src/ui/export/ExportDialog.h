#pragma once
// File > Export…: asks which records to export. A choice whose list is empty cannot
// be taken.

#include <QDialog>
#include <array>
#include <cstddef>

class QRadioButton;

namespace birth {

enum class ExportChoice { ShownRecord, PrintList, FoundRecords, EveryRecord };

class ExportDialog : public QDialog {
    Q_OBJECT

  public:
    // How many records each choice holds, by ExportChoice.
    using Counts = std::array<std::size_t, 4>;

    ExportDialog(const Counts& counts, QWidget* parent);

    ExportChoice choice() const;
    void choose(ExportChoice choice);
    bool canChoose(ExportChoice choice) const;

  private:
    QRadioButton* button(ExportChoice choice) const { return m_buttons[static_cast<std::size_t>(choice)]; }

    std::array<QRadioButton*, 4> m_buttons{};
};

} // namespace birth
