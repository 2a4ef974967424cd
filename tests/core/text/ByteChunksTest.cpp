#include "core/text/ByteChunks.h"

#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

namespace birth {
namespace {

// Chunks of at most 64 bytes, so that a few pieces fill several.
using SmallChunks = ByteChunks<6>;

std::uint64_t put(SmallChunks& chunks, std::string_view text)
{
    const SmallChunks::Piece piece = chunks.allocate(text.size());
    std::memcpy(piece.data, text.data(), text.size());
    return piece.ref;
}

TEST(ByteChunksTest, EveryPieceIsFoundAgainWholeAfterManyMoreChunks)
{
    SmallChunks chunks;
    put(chunks, ""); // before any chunk
    std::vector<std::pair<std::uint64_t, std::string>> kept;
    for (int i = 0; i < 200; ++i) {
        const std::string text = "piece " + std::to_string(i);
        kept.emplace_back(put(chunks, text), text);
    }
    const std::string longest(100, 'x'); // longer than the largest chunk
    kept.emplace_back(put(chunks, longest), longest);
    kept.emplace_back(put(chunks, "after"), "after");

    std::size_t size = 0;
    for (const auto& [ref, text] : kept) {
        EXPECT_EQ(std::string_view(chunks.at(ref), text.size()), text);
        size += text.size();
    }
    EXPECT_GE(chunks.bytesHeld(), size);

    chunks.clear();
    EXPECT_EQ(chunks.bytesHeld(), 0u);
}

} // namespace
} // namespace birth
