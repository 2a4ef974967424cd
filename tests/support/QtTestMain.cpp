// GoogleTest main for tests that need a QApplication (offscreen), with settings of their own.

#include <QApplication>
#include <gtest/gtest.h>

#include "ScratchSettings.h"

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    const birth::testing::ScratchSettings settings;
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
