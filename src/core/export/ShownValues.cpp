#include "core/export/ShownValues.h"

#include <algorithm>

#include "core/records/BirthRecord.h"
#include "core/text/ByteScan.h"
#include "core/text/TextRoutines.h"
#include "core/text/Utf8.h"
#include "core/text/Windows1252.h"

namespace birth {

void appendUtf8(std::string_view bytes, TextEncoding encoding, std::string& out)
{
    if (isAscii(bytes)) {
        out.append(bytes);
        return;
    }
    if (encoding == TextEncoding::Utf8) {
        // A broken byte becomes U+FFFD, as on the screen, so the output stays UTF-8.
        std::u16string decoded;
        appendDecodedUtf8(bytes, decoded);
        out.append(encodeUtf8(decoded));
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
        appendEncodedUtf8(decodeWindows1252(static_cast<unsigned char>(bytes[run])), out);
        bytes.remove_prefix(run + 1);
    }
}

void appendTrimmedUtf8(std::string_view bytes, TextEncoding encoding, std::string& out)
{
    appendUtf8(allTrimmed(bytes), encoding, out);
}

ShownValues::ShownValues(const ExportTexts& texts) : m_texts(texts)
{
    // The room never grows while a record is read. A field keeps at most 50 characters
    // of four bytes; a broken byte of a UTF-8 book grows to three.
    constexpr std::size_t kLongestField = 50 * 4 * 3;
    std::size_t longestDate = 0;
    for (std::size_t month = 0; month < m_monthNames.size(); ++month) {
        m_monthNames[month] = encodeUtf8(texts.months[month]);
        longestDate = std::max(longestDate, m_monthNames[month].size());
    }
    // The date's words, or a month and "07 1896 *", in UTF-8 of up to three bytes a unit.
    for (const std::u16string* words : {&texts.birthDateWords.none, &texts.birthDateWords.unknown})
        longestDate = std::max(longestDate, 3 * words->size());
    m_converted.reserve(kRecordFieldCount * kLongestField + longestDate + sizeof " 07 1896 *");
}

void ShownValues::read(const BirthRecord& record)
{
    m_converted.clear();
    const std::array<std::string_view, kRecordFieldCount> texts = record.texts();
    for (std::size_t field = 0; field < kRecordFieldCount; ++field)
        m_values[field] = inUtf8(texts[field], record.encoding());
    // Two rows read otherwise than their fields.
    std::string_view& sex = m_values[rowIndex(RecordField::Sex)];
    if (sex.starts_with('F'))
        sex = m_texts.female;
    else if (sex.starts_with('M'))
        sex = m_texts.male;
    m_values[rowIndex(RecordField::BirthDate)] = shownBirthDate(record.keptBirthDate());
}

std::string_view ShownValues::inUtf8(std::string_view bytes, TextEncoding encoding)
{
    if (isAscii(bytes))
        return bytes;
    const std::size_t start = m_converted.size();
    appendUtf8(bytes, encoding, m_converted);
    return std::string_view(m_converted).substr(start);
}

std::string_view ShownValues::shownBirthDate(const KeptBirthDate& kept)
{
    const std::size_t start = m_converted.size();
    if (!kept.writtenYear.empty() || !appendPlainBirthDate(kept.date))
        m_converted.append(
            encodeUtf8(birthDateText(readBirthDate(kept, m_texts.months), m_texts.birthDateWords)));
    return std::string_view(m_converted).substr(start);
}

// A date stored as eight digits, "*" after an amended one, as readBirthDate and
// birthDateText show it: the month's name, the day and the year where not zero, a
// year written with fewer digits without its leading zeros.
//   "18960307" -> "March 07 1896", "18960300*" -> "March 1896 *", "00960307" -> "March 07 96"
bool ShownValues::appendPlainBirthDate(std::string_view stored)
{
    const bool amended = stored.size() == 9 && stored.back() == '*';
    const std::string_view digits = stored.substr(0, 8);
    if ((stored.size() != 8 && !amended) ||
        !std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    const int month = (digits[4] - '0') * 10 + (digits[5] - '0');
    if (month >= 1 && month <= 12)
        m_converted.append(m_monthNames[static_cast<std::size_t>(month - 1)]).push_back(' ');
    if (const std::string_view day = digits.substr(6, 2); day > "00")
        m_converted.append(day).push_back(' ');
    std::string_view year = digits.substr(0, 4);
    while (!year.empty() && year.front() == '0')
        year.remove_prefix(1);
    m_converted.append(year);
    if (amended)
        m_converted.append(" *");
    return true;
}

} // namespace birth
