#pragma once
// The caption of each row of a record, colon included: "Book:", "Page:", …

#include <QString>

#include "core/output/RecordRows.h"

namespace birth {

QString rowCaption(RecordField row);

} // namespace birth
