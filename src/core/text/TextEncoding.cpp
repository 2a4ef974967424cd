#include "core/text/TextEncoding.h"

#include <algorithm>

#include "core/text/Utf8.h"
#include "core/text/Windows1252.h"

namespace birth {

std::size_t characterPrefixSize(std::string_view text, std::size_t count, TextEncoding encoding)
{
    // No character is shorter than a byte: a text of at most `count` bytes is whole.
    if (encoding == TextEncoding::Windows1252 || text.size() <= count)
        return std::min(text.size(), count);
    std::size_t at = 0;
    for (std::size_t taken = 0; taken < count && at < text.size(); ++taken)
        at += utf8CharacterSize(text, at);
    return at;
}

std::size_t characterCount(std::string_view text, TextEncoding encoding)
{
    if (encoding == TextEncoding::Windows1252)
        return text.size();
    std::size_t count = 0;
    for (std::size_t at = 0; at < text.size(); at += utf8CharacterSize(text, at))
        ++count;
    return count;
}

std::size_t characterSizeAt(std::string_view text, std::size_t at, TextEncoding encoding)
{
    return encoding == TextEncoding::Windows1252 ? 1 : utf8CharacterSize(text, at);
}

std::size_t characterSizeBefore(std::string_view text, std::size_t end, TextEncoding encoding)
{
    return encoding == TextEncoding::Windows1252 ? 1 : utf8CharacterSizeBefore(text, end);
}

std::u16string decode(std::string_view bytes, TextEncoding encoding)
{
    std::u16string text;
    text.reserve(bytes.size());
    appendDecoded(bytes, encoding, text);
    return text;
}

void appendDecoded(std::string_view bytes, TextEncoding encoding, std::u16string& out)
{
    if (encoding == TextEncoding::Utf8) {
        appendDecodedUtf8(bytes, out);
        return;
    }
    for (const unsigned char byte : bytes)
        out.push_back(decodeWindows1252(byte));
}

std::string encode(std::u16string_view text, TextEncoding encoding)
{
    return encoding == TextEncoding::Utf8 ? encodeUtf8(text) : encodeWindows1252(text);
}

} // namespace birth
