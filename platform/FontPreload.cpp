/*
 * Runs FcInit on a thread; joinable() lets the destructor wait again harmlessly.
 */
#include "platform/FontPreload.h"

#include <fontconfig/fontconfig.h>

FontPreload::FontPreload() : reader_([] { FcInit(); }) {}

FontPreload::~FontPreload() {
    wait();
}

void FontPreload::wait() {
    if (reader_.joinable())
        reader_.join();
}
