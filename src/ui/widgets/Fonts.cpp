#include "ui/widgets/Fonts.h"

#include <QFont>

namespace birth {

namespace {

struct Fallbacks {
    const char* family;
    QStringList faces;
};

// Liberation fonts match the metrics of their namesakes; DejaVu Sans is the
// plain face of last resort (fonts-dejavu-core).
const Fallbacks& fallbacksOf(const QString& family)
{
    // Static, so that the references handed out stay valid.
    static const Fallbacks table[] = {
        {"Arial",
         {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"), QStringLiteral("DejaVu Sans")}},
        {"Arial Narrow",
         {QStringLiteral("Liberation Sans Narrow"), QStringLiteral("Liberation Sans"),
          QStringLiteral("DejaVu Sans")}},
        {"Tahoma", {QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")}},
        {"Comic Sans MS", {QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")}},
    };
    static const Fallbacks none{"", {}};
    for (const Fallbacks& entry : table)
        if (family == QLatin1String(entry.family))
            return entry;
    return none;
}

} // namespace

QStringList namedFontFamilies()
{
    // Four names cover the five fonts, as smallFont() shares its family with windowFont().
    return {windowFont().family(), valueFont().family(), letterFont().family(), narrowFont().family()};
}

QStringList fontFallbacks(const QString& family)
{
    return fallbacksOf(family).faces;
}

void installFontFallbacks()
{
    for (const QString& family : namedFontFamilies()) {
        // Inserting adds to the faces already registered, so the old ones go first and the list
        // ends up in the table's order.
        QFont::removeSubstitutions(family);
        QFont::insertSubstitutions(family, fontFallbacks(family));
    }
}

} // namespace birth
