/*
 * Reads the file in 64 KiB blocks and looks byte by byte for a 0xFF followed by 0xFB, 0xFA or
 * 0xF3, returning the offset of that 0xFF. An offset beyond 32 bits, no match or an unreadable
 * file gives nullopt, which AudioDataStart turns into 0.
 */
#include "library/audio_data_start.h"

#include <fstream>
#include <vector>

namespace tandril::library {

std::optional<std::uint32_t> FindAudioDataStart(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<char> block(64 * 1024);
    std::uint64_t base = 0;
    bool lastWasFF = false;  // the block before ended with 0xFF
    while (in.read(block.data(), static_cast<std::streamsize>(block.size())) || in.gcount() > 0) {
        const auto n = static_cast<std::size_t>(in.gcount());
        for (std::size_t i = 0; i < n; ++i) {
            const auto b = static_cast<unsigned char>(block[i]);
            if (lastWasFF && (b == 0xFB || b == 0xFA || b == 0xF3)) {
                // The flag carries over block boundaries: a match at i = 0 puts its 0xFF at base -
                // 1, the last byte of the block before.
                const std::uint64_t at = base + i - 1;
                if (at > UINT32_MAX) return std::nullopt;
                return static_cast<std::uint32_t>(at);
            }
            lastWasFF = b == 0xFF;
        }
        base += n;
    }
    return std::nullopt;
}

std::uint32_t AudioDataStart(const std::filesystem::path& path) {
    return FindAudioDataStart(path).value_or(0);
}

}  // namespace tandril::library
