#pragma once
// The A-Z strip on the Name tab: a click shows the first record whose last name
// falls under that letter, once the records are in name order.

#include <QFrame>
#include <array>
#include <cstdint>

#include "core/browse/LetterIndex.h"

class QToolButton;

namespace birth {

class LetterStrip : public QFrame {
    Q_OBJECT

  public:
    // Fills `sheetWidth`, the width of the tab page it sits on, less a margin.
    LetterStrip(int sheetWidth, QWidget* parent);

    // Enables the letters that have a record and disables the others; each hint says which.
    void setTargets(const LetterTargets& targets);

  signals:
    void letterChosen(std::uint32_t position);

  private:
    std::array<QToolButton*, kLetterCount> m_buttons{};
    LetterTargets m_targets;
};

} // namespace birth
