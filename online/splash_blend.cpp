#include "splash_blend.h"

namespace radar {

void BlendOverScreen(const std::uint8_t* screen, const std::uint8_t* logo, const std::uint8_t* mask,
                     std::uint8_t* result, std::size_t bytes) {
    for (std::size_t k = 0; k < bytes; ++k) {
        const unsigned s = screen[k];
        const unsigned l = logo[k];
        const unsigned m = mask[k];
        // 256 rather than 255 keeps it a shift; the most it reaches is 255.
        result[k] = static_cast<std::uint8_t>((s * (256u - m) + l * m) >> 8);
    }
}

}  // namespace radar
