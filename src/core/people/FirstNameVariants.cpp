#include "core/people/FirstNameVariants.h"

#include <algorithm>

#include "core/people/FirstNameVariantTable.h"
#include "core/people/NameFolding.h"
#include "core/text/TextEncoding.h"

namespace birth {

FirstNameVariants::FirstNameVariants(const NameFolding& folding)
{
    for (const std::string_view row : kFirstNameVariantTable) {
        std::vector<std::string> forms;
        std::size_t start = 0;
        while (start < row.size()) {
            const std::size_t blank = std::min(row.find(' ', start), row.size());
            forms.push_back(folding.fold(decode(row.substr(start, blank - start), TextEncoding::Utf8)));
            start = blank + 1;
        }
        for (const std::string& form : forms)
            m_rowsOfForm[form].push_back(m_rows.size());
        m_rows.push_back(std::move(forms));
    }
}

std::vector<std::string> FirstNameVariants::formsOf(const std::string& foldedWord) const
{
    const auto rows = m_rowsOfForm.find(foldedWord);
    if (rows == m_rowsOfForm.end())
        return {};
    std::vector<std::string> forms;
    for (const std::size_t row : rows->second)
        std::copy_if(
            m_rows[row].begin(), m_rows[row].end(), std::back_inserter(forms), [&](const std::string& form) {
                return form != foldedWord && std::find(forms.begin(), forms.end(), form) == forms.end();
            });
    return forms;
}

} // namespace birth
