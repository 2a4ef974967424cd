#include "shared/about/AboutText.h"

#include <QCoreApplication>

#include "shared/about/ProgramVersion.h"

namespace birth {

namespace {
// The translation context of these texts.
struct AboutText {
    Q_DECLARE_TR_FUNCTIONS(AboutText)
};
} // namespace

QString firstCreditLine()
{
    return AboutText::tr("Transcribed by the Quorvel County Historical Society");
}

QString secondCreditLine()
{
    return AboutText::tr("Compiled by Ruth Ashcombe");
}

QString versionText()
{
    return AboutText::tr("Velmoras version %1").arg(programVersion());
}

QString aboutText()
{
    const QString description = AboutText::tr(R"(QUORVEL COUNTY, ELVANDRIA
Register of Births, Book 1 and Book 2

These records are a transcription of the two birth registers kept by the Clerk of Quorvel County, Elvandria. Book 1 opens with the first entries made when the county began recording births, about 1871; Book 2 carries the record on to the close of county registration, about 1899, when the keeping of births passed to the state. Both books were transcribed in full, including entries the clerk left unfinished or struck through.

The transcription was made from the original volumes held at the county courthouse. Every page was read twice, by two readers working apart, and each difference between their readings was settled against the original page. Names, places and occupations keep the spelling the clerk used, even where it is plainly mistaken or changes from one entry to the next; nothing has been modernised or corrected.

A reading that could not be made out with certainty stands in [brackets], as in [Cath]erine or Mary [Ann?]. An amendment written into the register at a later date, such as a corrected birth date or a name added years afterwards, is marked with an asterisk (*).

)");
    const QString terms = AboutText::tr(R"(

TERMS OF DISTRIBUTION
This transcription is offered free of charge for personal genealogical research, and it may be copied and shared for that purpose. It may not be sold or resold, whether alone or as part of another product. When you use or pass on information taken from it, please credit the Quorvel County Register Transcription Project.)");
    return description + firstCreditLine() + u'\n' + secondCreditLine() + terms;
}

} // namespace birth
