#include "core/text/TextArena.h"

#include <cstring>

namespace birth {

std::string_view TextArena::keep(std::string_view text)
{
    if (text.empty())
        return {};
    char* const kept = m_chunks.allocate(text.size()).data;
    std::memcpy(kept, text.data(), text.size());
    return {kept, text.size()};
}

} // namespace birth
