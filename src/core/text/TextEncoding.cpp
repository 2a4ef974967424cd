#include "core/text/TextEncoding.h"

#include <algorithm>

#include "core/text/Utf8.h"
#include "core/text/Windows1252.h"

namespace birth {

std::size_t CharacterPrefixSize(std::string_view text, std::size_t count, TextEncoding encoding)
{
    // No character is shorter than a byte: a text of at most `count` bytes is whole.
    if (encoding == TextEncoding::Windows1252 || text.size() <= count)
        return std::min(text.size(), count);
    std::size_t at = 0;
    for (std::size_t taken = 0; taken < count && at < text.size(); ++taken)
        at += Utf8CharacterSize(text, at);
    return at;
}

std::size_t CharacterCount(std::string_view text, TextEncoding encoding)
{
    if (encoding == TextEncoding::Windows1252)
        return text.size();
    std::size_t count = 0;
    for (std::size_t at = 0; at < text.size(); at += Utf8CharacterSize(text, at))
        ++count;
    return count;
}

std::size_t CharacterSizeAt(std::string_view text, std::size_t at, TextEncoding encoding)
{
    return encoding == TextEncoding::Windows1252 ? 1 : Utf8CharacterSize(text, at);
}

std::size_t CharacterSizeBefore(std::string_view text, std::size_t end, TextEncoding encoding)
{
    return encoding == TextEncoding::Windows1252 ? 1 : Utf8CharacterSizeBefore(text, end);
}

std::u16string Decode(std::string_view bytes, TextEncoding encoding)
{
    std::u16string text;
    text.reserve(bytes.size());
    AppendDecoded(bytes, encoding, text);
    return text;
}

void AppendDecoded(std::string_view bytes, TextEncoding encoding, std::u16string& out)
{
    if (encoding == TextEncoding::Utf8) {
        AppendDecodedUtf8(bytes, out);
        return;
    }
    for (const unsigned char byte : bytes)
        out.push_back(DecodeWindows1252(byte));
}

std::string Encode(std::u16string_view text, TextEncoding encoding)
{
    return encoding == TextEncoding::Utf8 ? EncodeUtf8(text) : EncodeWindows1252(text);
}

} // namespace birth
