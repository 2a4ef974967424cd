#include "records/FieldSplitter.h"

namespace birth {

namespace {

bool isBlank(char c)
{
    const auto byte = static_cast<unsigned char>(c);
    return byte >= 1 && byte <= 32;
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
    // without a closing quote the field runs to the end of the line.
    void readQuoted(std::string& field)
    {
        ++m_pos;
        for (;;) {
            const std::size_t quote = m_line.find('"', m_pos);
            if (quote == std::string_view::npos) {
                field.append(m_line.substr(m_pos));
                m_pos = m_line.size();
                return;
            }
            field.append(m_line.substr(m_pos, quote - m_pos));
            m_pos = quote + 1;
            if (atEnd() || m_line[m_pos] != '"')
                return;
            field.push_back('"');
            ++m_pos;
        }
    }

    void readPlain(std::string& field)
    {
        const std::size_t start = m_pos;
        while (!atEnd() && !isBlank(m_line[m_pos]) && m_line[m_pos] != ',')
            ++m_pos;
        field.assign(m_line.substr(start, m_pos - start));
    }

  private:
    std::string_view m_line;
    std::size_t m_pos = 0;
};

} // namespace

void SplitFields(std::string_view line, std::vector<std::string>& fields)
{
    std::size_t count = 0;
    LineReader reader(line);
    reader.skipBlanks();
    while (!reader.atEnd()) {
        if (count == fields.size())
            fields.emplace_back();
        std::string& field = fields[count++];
        field.clear();
        if (reader.startsQuoted())
            reader.readQuoted(field);
        else
            reader.readPlain(field);
        reader.skipSeparator();
    }
    fields.resize(count);
}

} // namespace birth
