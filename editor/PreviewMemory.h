#pragma once

// The preview makes meshes, depth buffers and drawings of some hundred kilobytes each on every
// change. By default the C library gives such blocks back to the system when they are freed,
// and the next change pays for every page again; the editor keeps them instead. Its working
// set stays what the largest model needed, a few tens of megabytes.
class PreviewMemory {
public:
    // Called once, at the start of the program, before any thread is started.
    static void keepFreedBlocks();
};
