#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <mutex>
#include <vector>

// The working memory of drawing views, kept by its owner from one sheet to the next. Depth
// buffers and sample lists are large and made many times over: fresh pages from the system
// cost more than the drawing on them. The editor's preview owns one for each cross it makes;
// a sheet made once needs none.
class Workspace {
public:
    // What one projection works in.
    struct Lane {
        std::vector<double> depth;
        std::vector<int> owner;
        std::vector<char> seen; // of the samples along one edge
        // i / samples for i from 0 to samples, kept for the last few numbers of samples: edges
        // of a few lengths make most of a drawing.
        struct Fractions {
            int samples = -1;
            std::vector<double> values;
        };
        std::array<Fractions, 16> fractions;
    };

    // A lane that no other task holds, given back to the workspace when the holder goes;
    // pixels: how large a depth buffer the task will need.
    class Held {
    public:
        Held(Workspace& workspace, std::size_t pixels);
        ~Held();
        Held(const Held&) = delete;
        Held& operator=(const Held&) = delete;
        Lane& lane() { return *lane_; }

    private:
        Workspace& workspace_;
        std::unique_ptr<Lane> lane_;
    };

private:
    std::mutex mutex_;
    std::vector<std::unique_ptr<Lane>> free_;
};
