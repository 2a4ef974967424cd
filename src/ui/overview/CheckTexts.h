#pragma once
// The words of the lines to check: each kind's name, and why a line is listed.
//   LikelyDuplicate of 1/003/12      -> "The same child as book 1, page 003, line 12"
//   RegisteredLate, 16 years         -> "Registered 16 years after the birth"

#include <QCoreApplication>
#include <QString>

#include "core/overview/LinesToCheck.h"

namespace birth {

class CheckTexts {
    Q_DECLARE_TR_FUNCTIONS(birth::CheckTexts)

  public:
    static QString kindName(CheckKind kind);
    static QString reasonOf(const LineToCheck& line, const LinesToCheck& checks);
};

} // namespace birth
