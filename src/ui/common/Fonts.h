#pragma once
// The window's fonts, in points.

#include <QFont>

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

} // namespace birth
