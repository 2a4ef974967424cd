#include "shared/about/ProgramVersion.h"

namespace birth {

QString programVersion()
{
    return QStringLiteral(BIRTH_RECORDS_VERSION);
}

} // namespace birth
