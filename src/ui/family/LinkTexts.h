#pragma once
// What the family panel and the chart say of a parent without a linked birth record.

#include <QString>
#include <cstddef>

namespace birth {

// "2 possible birth records": several records fit, none is taken.
QString possibleRecordsText(std::size_t count);
// Named, with no birth record in the register.
QString noBirthRecordText();

} // namespace birth
