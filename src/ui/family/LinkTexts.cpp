/*
 * Holds the wording for a parent without a linked record in one place, so that those who show it
 * say the same.
 */
#include "ui/family/LinkTexts.h"

#include <QCoreApplication>
#include <QLocale>

namespace birth {

namespace {

// Gives plain functions a translation context without a QObject.
class LinkTexts {
    Q_DECLARE_TR_FUNCTIONS(birth::LinkTexts)

  public:
    static QString possible(std::size_t count)
    {
        if (count == 1)
            return tr("1 possible birth record");
        return tr("%1 possible birth records").arg(QLocale().toString(static_cast<qulonglong>(count)));
    }
    static QString none() { return tr("no birth record here"); }
};

} // namespace

QString possibleRecordsText(std::size_t count)
{
    return LinkTexts::possible(count);
}

QString noBirthRecordText()
{
    return LinkTexts::none();
}

} // namespace birth
