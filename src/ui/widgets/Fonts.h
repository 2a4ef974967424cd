#pragma once
// The program's fonts, in points. Each is asked for by a family name that Linux
// systems rarely have; installFontFallbacks() names plain faces to use instead.

#include <QFont>
#include <QStringList>

namespace birth {

inline QFont windowFont()
{
    return QFont(QStringLiteral("Arial"), 9);
}
inline QFont smallFont()
{
    return QFont(QStringLiteral("Arial"), 8);
}
inline QFont valueFont()
{
    return QFont(QStringLiteral("Tahoma"), 9, QFont::Bold);
}
inline QFont letterFont()
{
    return QFont(QStringLiteral("Comic Sans MS"), 6, QFont::Bold);
}
inline QFont narrowFont()
{
    return QFont(QStringLiteral("Arial Narrow"), 8);
}

// The families above, and for each the faces that stand in for it when it is
// missing, most alike first, ending in one the package depends on. Without them
// fontconfig may hand over any face, a calligraphic one among them.
//   fontFallbacks("Comic Sans MS") == {"DejaVu Sans", "Liberation Sans"}
QStringList namedFontFamilies();
QStringList fontFallbacks(const QString& family);
// Registers the fallbacks with Qt; once per process is enough, more does no harm.
void installFontFallbacks();

} // namespace birth
