#include "ui/about/Placement.h"

namespace birth {

int aboutBoxTop(int mainWindowTop, int mainWindowOuterHeight, int mainWindowClientHeight)
{
    return mainWindowTop + (mainWindowOuterHeight - mainWindowClientHeight) / 2;
}

} // namespace birth
