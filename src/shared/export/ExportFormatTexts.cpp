#include "shared/export/ExportFormatTexts.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>
#include <iterator>

namespace birth {

namespace {

// The translation context of these texts.
struct ExportFormatTexts {
    Q_DECLARE_TR_FUNCTIONS(ExportFormatTexts)
};

struct FormatTitle {
    std::string_view id;
    const char* title;
};

constexpr FormatTitle kTitles[] = {
    {"gedcom", QT_TRANSLATE_NOOP("ExportFormatTexts", "GEDCOM for family-tree programs")},
    {"csv", QT_TRANSLATE_NOOP("ExportFormatTexts", "CSV for spreadsheets")},
};

QString fromView(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// "a", "a or b", "a, b or c".
QString orList(const QStringList& items)
{
    if (items.size() < 2)
        return items.join(QString());
    return ExportFormatTexts::tr("%1 or %2")
        .arg(items.first(items.size() - 1).join(QStringLiteral(", ")), items.last());
}

} // namespace

QString formatTitle(const ExportFormat& format)
{
    const auto row = std::ranges::find(kTitles, format.id, &FormatTitle::id);
    return row == std::end(kTitles) ? fromView(format.name) : ExportFormatTexts::tr(row->title);
}

QString fileFilter(const ExportFormat& first)
{
    const auto filter = [](const ExportFormat& format) -> QString {
        QStringList patterns;
        for (const std::string_view suffix : format.suffixes)
            patterns.append(QStringLiteral("*.") + fromView(suffix));
        return formatTitle(format) + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) +
               QLatin1Char(')');
    };
    QStringList filters{filter(first)};
    for (const ExportFormat& format : exportFormats()) {
        if (&format != &first)
            filters.append(filter(format));
    }
    return filters.join(QStringLiteral(";;"));
}

QString newFileSuffix(const ExportFormat& format)
{
    return QLatin1Char('.') + fromView(format.suffixes.front());
}

QString formatSuffixesText()
{
    QStringList suffixes;
    for (const ExportFormat& format : exportFormats()) {
        for (const std::string_view suffix : format.suffixes) {
            const QString dotted = QLatin1Char('.') + fromView(suffix);
            if (!suffixes.contains(dotted))
                suffixes.append(dotted);
        }
    }
    return orList(suffixes);
}

QString formatIdsText()
{
    QStringList ids;
    for (const ExportFormat& format : exportFormats())
        ids.append(fromView(format.id));
    return orList(ids);
}

QString formatChoicesText()
{
    QStringList choices;
    for (const ExportFormat& format : exportFormats())
        choices.append(QStringLiteral("%1 (%2)").arg(fromView(format.id), fromView(format.name)));
    return orList(choices);
}

QString formatsByTypeText()
{
    QStringList choices;
    for (const ExportFormat& format : exportFormats()) {
        for (const std::string_view suffix : format.suffixes) {
            if (exportFormatForSuffix(suffix) == &format)
                choices.append(
                    ExportFormatTexts::tr("%1 for a .%2 file").arg(fromView(format.name), fromView(suffix)));
        }
    }
    return choices.join(QStringLiteral(", "));
}

} // namespace birth
