#pragma once
// A register's own title, and where it is kept and the place it covers, as the user
// gives them for a folder of books (File, Register Details…, or --title). They are
// kept in the user's settings under the folder's canonical path, so that the same
// folder reached by another path or a link finds them, and never in the folder.
// Without a title the program's own stands:
//   {}                                  -> "Quorvel County Birth Records - Elvandria", births.ged
//   {"Midsomer Norton, St John", …}     -> "Midsomer Norton, St John", Midsomer Norton, St John.ged

#include <QString>

namespace birth {

struct RegisterDetails {
    QString title;
    QString repository; // the archive or library that holds the register; may be empty
    QString place;      // the parish or county it covers; may be empty

    bool operator==(const RegisterDetails&) const = default;
};

// The title the window, the citation and the exports give the register.
QString registerTitleOf(const RegisterDetails& details);

// The name an export of the register is first offered, without its type:
// the title with the characters no file name may hold made "-", or `fallback`.
QString exportBaseName(const RegisterDetails& details, const QString& fallback);

// The details kept for `folder`, an absolute path as FileNames.h holds it; empty ones
// when none are kept or the settings may not be used.
RegisterDetails keptRegisterDetails(const QString& folder);

// Keeps `details` for `folder`, or forgets them when all are empty. False when they
// could not be kept (userSettingsProblem() says why).
bool keepRegisterDetails(const QString& folder, const RegisterDetails& details);

} // namespace birth
