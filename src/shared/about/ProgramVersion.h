#pragma once
// The program's version, as the build's project() gives it: "2.0".

#include <QString>

namespace birth {

QString programVersion();

} // namespace birth
