#pragma once
// The GoogleTest main of tests that need a Qt application (offscreen), with settings of
// their own: QCoreApplication for what links no widgets, QApplication for the window.

#include <gtest/gtest.h>

#include "ScratchSettings.h"

namespace birth::testing {

template <typename Application> int runTestsIn(int argc, char* argv[])
{
    Application application(argc, argv);
    const ScratchSettings settings;
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

} // namespace birth::testing
