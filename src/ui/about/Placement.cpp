#include "ui/about/Placement.h"

namespace birth {

int centeredOrigin(unsigned screenExtent, unsigned windowExtent)
{
    return static_cast<int>(screenExtent / 2) - static_cast<int>(windowExtent / 2);
}

int aboutBoxTop(int mainWindowTop, int mainWindowOuterHeight, int mainWindowClientHeight)
{
    return mainWindowTop + (mainWindowOuterHeight - mainWindowClientHeight) / 2;
}

} // namespace birth
