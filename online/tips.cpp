/*
 * Index arithmetic behind the tip rotation: clamping a stored index into the list, and stepping on
 * with wrap-around.
 */
#include "tips.h"

namespace radar {

int ClampTipIndex(int index, int count) {
    if (count <= 0 || index < 0) {
        return 0;
    }
    return index >= count ? count - 1 : index;
}

int NextTipIndex(int index, int count) {
    if (count <= 0) {
        return 0;
    }
    const int next = ClampTipIndex(index, count) + 1;
    return next >= count ? 0 : next;
}

}  // namespace radar
