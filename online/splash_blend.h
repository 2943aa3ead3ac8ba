#pragma once

#include <cstddef>
#include <cstdint>

namespace radar {

// Lays the logo over the screen one byte at a time, each mask byte being that
// channel's opacity: result = (s * (256 - m) + l * m) >> 8. A mask byte of 0
// leaves the screen byte as it is. The buffers hold `bytes` bytes each; the
// result may be the screen buffer itself.
void BlendOverScreen(const std::uint8_t* screen, const std::uint8_t* logo, const std::uint8_t* mask,
                     std::uint8_t* result, std::size_t bytes);

}  // namespace radar
