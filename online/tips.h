#pragma once

namespace radar {

// The stored tip index brought into a list of `count` tips: a negative index
// becomes the first, one past the end the last. An empty list gives 0.
int ClampTipIndex(int index, int count);

// The index after `index`, back to the first after the last tip.
int NextTipIndex(int index, int count);

}  // namespace radar
