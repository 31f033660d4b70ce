// The bytes the page's program holds on its heap, for the test that restarts it many times:
// a stop skips the destructors of the frames it leaves, so what they held must not pile up.
#include <emscripten.h>
#include <malloc.h>

extern "C" EMSCRIPTEN_KEEPALIVE int ruota_heap_in_use() {
  return static_cast<int>(mallinfo().uordblks);
}
