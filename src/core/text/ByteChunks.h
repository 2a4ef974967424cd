#pragma once
// Room for bytes that never move, taken in chunks: the first small, each next one
// twice the last, up to 2^OffsetBits bytes, so that a short book takes little and a
// city register few chunks. A piece is found again from a compact reference, its
// chunk above OffsetBits and its place in the chunk below, for holders that keep
// many of them and would rather not keep pointers. A piece longer than the largest
// chunk gets a chunk of its own.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace birth {

template <unsigned OffsetBits> class ByteChunks {
  public:
    static constexpr std::size_t kLargestChunk = std::size_t{1} << OffsetBits;

    struct Piece {
        std::uint64_t ref;
        char* data;
    };

    // Room for `size` bytes, for the caller to fill.
    Piece allocate(std::size_t size)
    {
        if (m_chunks.empty() || m_chunkSize - m_used < size)
            addChunk(size);
        const Piece piece{std::uint64_t{m_chunks.size() - 1} << OffsetBits | m_used,
                          m_chunks.back().get() + m_used};
        m_used += size;
        return piece;
    }

    const char* at(std::uint64_t ref) const
    {
        return m_chunks[ref >> OffsetBits].get() + (ref & (kLargestChunk - 1));
    }

    // Bytes taken from the system, used or not.
    std::size_t bytesHeld() const { return m_bytesHeld; }

    void clear() { *this = ByteChunks(); }

  private:
    static constexpr std::size_t kFirstChunk = std::min<std::size_t>(4096, kLargestChunk);

    void addChunk(std::size_t size)
    {
        m_chunkSize = std::max(size, std::min(kLargestChunk, std::max(kFirstChunk, 2 * m_chunkSize)));
        m_chunks.push_back(std::make_unique_for_overwrite<char[]>(m_chunkSize));
        m_bytesHeld += m_chunkSize;
        m_used = 0;
    }

    std::vector<std::unique_ptr<char[]>> m_chunks;
    std::size_t m_chunkSize = 0; // of the last chunk
    std::size_t m_used = 0;      // in the last chunk
    std::size_t m_bytesHeld = 0;
};

} // namespace birth
