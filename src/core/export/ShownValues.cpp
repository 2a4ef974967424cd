#include "core/export/ShownValues.h"

#include <algorithm>
#include <vector>

#include "core/records/BirthRecord.h"
#include "core/text/Utf8.h"
#include "core/text/Windows1252.h"

namespace birth {

namespace {

void appendCodePoint(char32_t c, std::string& out)
{
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

} // namespace

void appendUtf8(std::string_view bytes, TextEncoding encoding, std::string& out)
{
    if (encoding == TextEncoding::Utf8) {
        if (std::ranges::all_of(bytes, [](char byte) { return static_cast<unsigned char>(byte) < 0x80; })) {
            out.append(bytes);
        } else {
            // A broken byte becomes U+FFFD, as on the screen, so the output stays UTF-8.
            std::u16string decoded;
            appendDecodedUtf8(bytes, decoded);
            out.append(encodeUtf8(decoded));
        }
        return;
    }
    // Runs of ASCII, the most of any book, are copied whole.
    while (!bytes.empty()) {
        const auto nonAscii =
            std::ranges::find_if(bytes, [](char byte) { return static_cast<unsigned char>(byte) >= 0x80; });
        const auto run = static_cast<std::size_t>(nonAscii - bytes.begin());
        out.append(bytes.substr(0, run));
        if (run == bytes.size())
            return;
        appendCodePoint(decodeWindows1252(static_cast<unsigned char>(bytes[run])), out);
        bytes.remove_prefix(run + 1);
    }
}

void shownValues(const BirthRecord& record, const ExportTexts& texts, RowValues& values)
{
    for (std::size_t field = 0; field < kRecordFieldCount; ++field) {
        values[field].clear();
        appendUtf8(record.text(static_cast<RecordField>(field)), record.encoding(), values[field]);
    }
    // Two rows read otherwise than their fields.
    std::string& sex = values[rowIndex(RecordField::Sex)];
    if (sex.starts_with('F'))
        sex = texts.female;
    else if (sex.starts_with('M'))
        sex = texts.male;
    values[rowIndex(RecordField::BirthDate)] =
        encodeUtf8(birthDateText(readBirthDate(record.birthDate(), texts.months), texts.birthDateWords));
}

std::string fillIn(std::string_view pattern, std::initializer_list<std::string_view> values)
{
    const std::vector<std::string_view> byNumber(values);
    std::string filled;
    filled.reserve(pattern.size() + 32);
    for (std::size_t at = 0; at < pattern.size(); ++at) {
        const char next = at + 1 < pattern.size() ? pattern[at + 1] : '\0';
        const auto number = static_cast<std::size_t>(next - '1');
        if (pattern[at] == '%' && next >= '1' && next <= '9' && number < byNumber.size()) {
            filled.append(byNumber[number]);
            ++at;
        } else {
            filled.push_back(pattern[at]);
        }
    }
    return filled;
}

} // namespace birth
