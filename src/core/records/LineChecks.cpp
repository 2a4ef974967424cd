#include "core/records/LineChecks.h"

namespace birth {

void LineChecks::note(LineIssue issue, std::uint32_t lineNumber, std::string_view line, std::uint32_t detail)
{
    IssueLines& lines = m_issues[static_cast<std::size_t>(issue)];
    ++lines.total;
    if (lines.listed.size() == kListedLines)
        return;
    const std::size_t kept = characterPrefixSize(line, kListedLineCharacters, m_encoding);
    lines.listed.push_back({lineNumber, std::string(line.substr(0, kept)), kept < line.size(), detail});
}

} // namespace birth
