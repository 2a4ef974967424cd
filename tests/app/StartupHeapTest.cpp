#include "app/StartupHeap.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace birth {
namespace {

struct Mapping {
    std::string name; // "[heap]", a file path, or empty
    bool hugePagesAdvised = false;
};

// The process's mappings with the kernel's flags, from /proc/self/smaps.
std::vector<Mapping> mappings()
{
    std::vector<Mapping> found;
    std::ifstream smaps("/proc/self/smaps");
    for (std::string line; std::getline(smaps, line);) {
        std::istringstream fields(line);
        std::string first;
        fields >> first;
        if (first == "VmFlags:") {
            for (std::string flag; fields >> flag;)
                found.back().hugePagesAdvised |= flag == "hg";
        } else if (first.find('-') != std::string::npos && first.back() != ':') {
            std::string permissions, offset, device, inode, name;
            fields >> permissions >> offset >> device >> inode >> name;
            found.push_back({name});
        }
    }
    return found;
}

// Whether the advice must have been given: the C library's own heap, and a kernel
// that offers huge pages.
bool adviceExpected()
{
#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
    std::ifstream setting("/sys/kernel/mm/transparent_hugepage/enabled");
    std::string text((std::istreambuf_iterator<char>(setting)), std::istreambuf_iterator<char>());
    return !text.empty() && text.find("[never]") == std::string::npos;
#else
    return false;
#endif
}

// The advice goes to the grown heap and nowhere else, and the heap still serves.
TEST(StartupHeapTest, AdvisesTheHeapOnly)
{
    PrepareStartupHeap();
    void* const large = std::malloc(std::size_t{40} << 20);
    ASSERT_NE(large, nullptr);
    std::free(large);

    int advisedHeaps = 0;
    for (const Mapping& mapping : mappings()) {
        if (mapping.hugePagesAdvised) {
            EXPECT_EQ(mapping.name, "[heap]");
            ++advisedHeaps;
        }
    }
    if (adviceExpected()) {
        EXPECT_GE(advisedHeaps, 1);
    }
}

} // namespace
} // namespace birth
