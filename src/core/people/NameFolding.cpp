#include "core/people/NameFolding.h"

#include <unicode/ucol.h>

namespace birth {

NameFolding::NameFolding(const std::string& locale)
    : m_collator(locale, IcuCollator::Strength::Primary, IcuCollator::Punctuation::Ignored)
{
}

std::string NameFolding::fold(std::u16string_view text) const
{
    const auto length = static_cast<int32_t>(text.size());
    // At primary strength the key is the primary weights and a closing 0 byte; the
    // weights of a text's beginning begin the weights of the text.
    std::string key(3 * text.size() + 8, '\0');
    int32_t needed =
        ucol_getSortKey(m_collator.get(), text.data(), length, reinterpret_cast<uint8_t*>(key.data()),
                        static_cast<int32_t>(key.size()));
    if (needed > static_cast<int32_t>(key.size())) {
        key.resize(static_cast<std::size_t>(needed));
        needed = ucol_getSortKey(m_collator.get(), text.data(), length,
                                 reinterpret_cast<uint8_t*>(key.data()), needed);
    }
    key.resize(needed > 0 ? static_cast<std::size_t>(needed) - 1 : 0);
    return key;
}

} // namespace birth
