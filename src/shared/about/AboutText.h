#pragma once
// The words of the About box.

#include <QString>

namespace birth {

QString firstCreditLine();
QString secondCreditLine();
QString versionText();

// The description of the transcription shown in the box's memo; it repeats the credit lines.
QString aboutText();

} // namespace birth
