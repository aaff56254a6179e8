#include "results/MimeLibrary.h"

#include <gmime/gmime.h>

void MimeLibrary::start() {
    // A function-local static runs once, even with threads.
    static const bool started = [] {
        g_mime_init();
        return true;
    }();
    static_cast<void>(started);
}
