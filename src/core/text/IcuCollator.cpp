#include "core/text/IcuCollator.h"

#include <stdexcept>

#include <unicode/ucol.h>

namespace birth {

IcuCollator::IcuCollator(const std::string& locale, Strength strength, Punctuation punctuation)
{
    UErrorCode status = U_ZERO_ERROR;
    m_collator = ucol_open(locale.c_str(), &status);
    if (U_FAILURE(status))
        throw std::runtime_error(std::string("cannot open the collation: ") + u_errorName(status));
    ucol_setStrength(m_collator, strength == Strength::Primary ? UCOL_PRIMARY : UCOL_SECONDARY);
    // Shifted makes blanks and punctuation ignorable at the strengths used here.
    ucol_setAttribute(m_collator, UCOL_ALTERNATE_HANDLING,
                      punctuation == Punctuation::Ignored ? UCOL_SHIFTED : UCOL_NON_IGNORABLE, &status);
}

IcuCollator::~IcuCollator()
{
    ucol_close(m_collator);
}

} // namespace birth
