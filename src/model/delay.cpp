#include "model/delay.h"

#include "model/model_view.h"

void DelayMs(int32_t n) {
    // The pause was always 15 ms short of its argument; short pauses do not wait at all.
    if (n <= 15) return;
    CurrentModelView().WaitPause(uint32_t(n) - 15);
}
