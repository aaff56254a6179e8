#pragma once

#include <thread>

// Reads the system's font configuration on a thread of its own, so that it overlaps Qt's
// connection to the display instead of following it: both take milliseconds before the first
// window can be drawn. Qt finds the configuration loaded when it asks for it.
class FontPreload {
public:
    FontPreload();
    ~FontPreload();
    FontPreload(const FontPreload&) = delete;
    FontPreload& operator=(const FontPreload&) = delete;

    // Waits for the reading; before the first window, so that Qt does not read it a second time.
    void wait();

private:
    std::thread reader_;
};
