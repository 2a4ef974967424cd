#include "core/text/ByteScan.h"

#include <gtest/gtest.h>

#include <string>

namespace birth {
namespace {

// Eight bytes are looked at together: a byte is found in every place of a word, in
// the bytes after the last word, and beside the bytes that are not it.
TEST(ByteScan, FindsTheBytesInAnyPlace)
{
    for (std::size_t size = 0; size <= 20; ++size) {
        const std::string plain(size, 'a');
        EXPECT_FALSE((containsAnyOf<'@', '\n'>(plain))) << size;
        EXPECT_TRUE(isAscii(plain)) << size;
        for (std::size_t at = 0; at < size; ++at) {
            std::string text = plain;
            text[at] = '\n';
            EXPECT_TRUE((containsAnyOf<'@', '\n'>(text))) << size << " " << at;
            text[at] = '\xF1';
            EXPECT_FALSE((containsAnyOf<'@', '\n'>(text))) << size << " " << at;
            EXPECT_FALSE(isAscii(text)) << size << " " << at;
            text[at] = '?'; // '@' less one: the borrow of a subtraction must not mistake it
            EXPECT_FALSE((containsAnyOf<'@', '\n'>(text))) << size << " " << at;
        }
    }
}

} // namespace
} // namespace birth
