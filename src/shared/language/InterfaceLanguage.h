#pragma once
// The one choice of the language a window or the command line speaks: the first of the
// user's languages (LANGUAGE, LC_MESSAGES, LANG) that the program has texts for, or
// English. The months, dates and numbers follow the same choice, so that nothing is
// ever shown half in one language and half in another.

#include <QCoreApplication>
#include <QLocale>

namespace birth {

// The locale the program's texts are shown in, from `userLocale`'s languages: the
// user's own locale where its language is English or one the program is translated
// into (its country's months and separators kept), the first translated language's
// locale where a later one of the user's languages is, and en_US otherwise.
QLocale interfaceLocale(const QLocale& userLocale);

// Chooses the locale for `userLocale`, makes it the default QLocale and installs the
// program's translation and Qt's own for its language into `application`, which owns
// them, in place of those an earlier call installed. Returns the locale chosen.
QLocale installInterfaceLanguage(QCoreApplication& application,
                                 const QLocale& userLocale = QLocale::system());

} // namespace birth
