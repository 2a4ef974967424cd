#include "core/text/Collation.h"

#include <unicode/ucol.h>

#include "core/text/Utf8.h"
#include "core/text/Windows1252.h"

namespace birth {

namespace {

bool isWordMark(char c)
{
    return c == '-' || c == '\'';
}

bool hasWordMark(std::string_view text)
{
    return text.find_first_of("-'") != std::string_view::npos;
}

// Decodes into a buffer that keeps its capacity from call to call. Hyphens and
// apostrophes are ASCII, so they can be taken out of UTF-8 bytes before decoding.
void decode(std::string_view text, TextEncoding encoding, bool dropWordMarks, std::u16string& out)
{
    out.clear();
    if (encoding == TextEncoding::Windows1252) {
        for (char c : text) {
            if (!(dropWordMarks && isWordMark(c)))
                out.push_back(decodeWindows1252(static_cast<unsigned char>(c)));
        }
        return;
    }
    if (!dropWordMarks || !hasWordMark(text)) {
        appendDecodedUtf8(text, out);
        return;
    }
    thread_local std::string withoutMarks;
    withoutMarks.clear();
    for (char c : text) {
        if (!isWordMark(c))
            withoutMarks.push_back(c);
    }
    appendDecodedUtf8(withoutMarks, out);
}

int32_t lengthOf(const std::u16string& text)
{
    return static_cast<int32_t>(text.size());
}

// Appends ICU's key with its terminating 0 byte.
void appendIcuKey(const UCollator* collator, const std::u16string& text, std::string& out)
{
    const std::size_t start = out.size();
    // Enough for Latin text at secondary strength, so a second call is rare.
    const auto room = static_cast<int32_t>(3 * text.size() + 16);
    out.resize(start + room);
    int32_t needed = ucol_getSortKey(collator, text.data(), lengthOf(text),
                                     reinterpret_cast<uint8_t*>(out.data() + start), room);
    if (needed > room) {
        out.resize(start + needed);
        needed = ucol_getSortKey(collator, text.data(), lengthOf(text),
                                 reinterpret_cast<uint8_t*>(out.data() + start), needed);
    }
    out.resize(start + needed);
}

int sign(UCollationResult result)
{
    return static_cast<int>(result);
}

} // namespace

Collation::Collation(const std::string& locale)
    : m_collator(locale, IcuCollator::Strength::Secondary, IcuCollator::Punctuation::Weighed)
{
}

int Collation::compare(std::string_view a, std::string_view b) const
{
    return compare(a, TextEncoding::Windows1252, b, TextEncoding::Windows1252);
}

int Collation::compare(std::string_view a, TextEncoding aEncoding, std::string_view b,
                       TextEncoding bEncoding) const
{
    thread_local std::u16string textA;
    thread_local std::u16string textB;
    decode(a, aEncoding, true, textA);
    decode(b, bEncoding, true, textB);
    const UCollationResult withoutMarks =
        ucol_strcoll(m_collator.get(), textA.data(), lengthOf(textA), textB.data(), lengthOf(textB));
    if (withoutMarks != UCOL_EQUAL || (!hasWordMark(a) && !hasWordMark(b)))
        return sign(withoutMarks);
    decode(a, aEncoding, false, textA);
    decode(b, bEncoding, false, textB);
    return sign(ucol_strcoll(m_collator.get(), textA.data(), lengthOf(textA), textB.data(), lengthOf(textB)));
}

std::string Collation::sortKey(std::string_view text, TextEncoding encoding) const
{
    // Built in a scratch buffer, so that the key handed out holds no spare room.
    thread_local std::string scratch;
    scratch.clear();
    appendSortKey(text, scratch, encoding);
    return scratch;
}

void Collation::appendSortKey(std::string_view text, std::string& out, TextEncoding encoding) const
{
    thread_local std::u16string decoded;
    const std::size_t start = out.size();
    decode(text, encoding, true, decoded);
    appendIcuKey(m_collator.get(), decoded, out);
    if (!hasWordMark(text)) {
        // The text as written is the text without marks: repeat the key, not its 0.
        out.append(out, start, out.size() - start - 1);
        return;
    }
    decode(text, encoding, false, decoded);
    appendIcuKey(m_collator.get(), decoded, out);
    out.pop_back();
}

} // namespace birth
