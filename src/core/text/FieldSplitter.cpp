#include "core/text/FieldSplitter.h"

#include <array>

namespace birth {

namespace {

// What each byte is to the field rules, looked up in one step per byte.
enum ByteKind : unsigned char { kText, kBlank, kComma };

constexpr std::array<ByteKind, 256> kByteKinds = [] {
    std::array<ByteKind, 256> kinds{};
    for (int byte = 1; byte <= 32; ++byte)
        kinds[byte] = kBlank;
    kinds[','] = kComma;
    return kinds;
}();

ByteKind kindOf(char c)
{
    return kByteKinds[static_cast<unsigned char>(c)];
}

bool isBlank(char c)
{
    return kindOf(c) == kBlank;
}

// `quoted` holds quotes only in pairs; each pair stands for one quote. The text
// goes at the end of `out`, which must have the room, so earlier views into it stay valid.
std::string_view undoubled(std::string_view quoted, std::string& out)
{
    const std::size_t first = out.size();
    for (std::size_t i = 0; i < quoted.size(); ++i) {
        out.push_back(quoted[i]);
        i += quoted[i] == '"';
    }
    return std::string_view(out).substr(first);
}

class LineReader {
  public:
    explicit LineReader(std::string_view line) : m_line(line) {}

    bool atEnd() const { return m_pos >= m_line.size(); }
    bool startsQuoted() const { return m_line[m_pos] == '"'; }

    void skipBlanks()
    {
        while (!atEnd() && isBlank(m_line[m_pos]))
            ++m_pos;
    }

    void skipSeparator()
    {
        skipBlanks();
        if (!atEnd() && m_line[m_pos] == ',') {
            ++m_pos;
            skipBlanks();
        }
    }

    // From the opening quote to the closing one, "" standing for one quote;
    // without a closing quote the field runs to the end of the line. Only a field
    // with doubled quotes is copied, into `unquoted`.
    std::string_view readQuoted(std::string& unquoted, bool& unclosed)
    {
        const std::size_t start = ++m_pos;
        std::size_t end = m_line.size();
        bool doubled = false;
        for (;;) {
            const std::size_t quote = m_line.find('"', m_pos);
            if (quote == std::string_view::npos) {
                m_pos = end;
                unclosed = true;
                break;
            }
            m_pos = quote + 1;
            if (atEnd() || m_line[m_pos] != '"') {
                end = quote;
                break;
            }
            doubled = true;
            ++m_pos;
        }
        const std::string_view field = m_line.substr(start, end - start);
        return doubled ? undoubled(field, unquoted) : field;
    }

    std::string_view readPlain()
    {
        const std::size_t start = m_pos;
        while (!atEnd() && kindOf(m_line[m_pos]) == kText)
            ++m_pos;
        return m_line.substr(start, m_pos - start);
    }

  private:
    std::string_view m_line;
    std::size_t m_pos = 0;
};

} // namespace

void splitFields(std::string_view line, LineFields& out)
{
    out.fields.clear();
    out.unquoted.clear();
    out.unclosedQuote = false;
    // No field is longer than the line, so the views already taken stay valid.
    out.unquoted.reserve(line.size());
    LineReader reader(line);
    reader.skipBlanks();
    while (!reader.atEnd()) {
        out.fields.push_back(reader.startsQuoted() ? reader.readQuoted(out.unquoted, out.unclosedQuote)
                                                   : reader.readPlain());
        reader.skipSeparator();
    }
}

} // namespace birth
