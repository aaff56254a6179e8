#pragma once

#include "Mesh.h"
#include "Workspace.h"

#include <QPointF>
#include <QSize>

#include <memory>
#include <vector>

// A parallel projection of a mesh onto a picture: a depth buffer of the surface, and for each
// edge which stretches of it are seen and which lie behind the surface.
class Projector {
public:
    // right and up span the picture; forward points from the eye into the scene.
    struct Basis {
        Vec3 right;
        Vec3 up;
        Vec3 forward;
    };
    struct Stretch {
        QPointF from;
        QPointF to;
        bool visible;
        bool whole = false; // the edge from end to end: however short, no speck of the buffer
    };

    // What the buffer holds at each pixel: the depth, and which triangle lies there.
    enum class Keep { DepthAndTriangles, Depth };

    // scale: picture pixels per model unit; origin: where the model's (0,0,0) lands; lane: the
    // memory to work in, held by the caller for as long as the projector lives (none: its own).
    Projector(const Mesh& mesh, const Basis& basis, double scale, QPointF origin, QSize picture,
              int supersample = 3, Keep keep = Keep::DepthAndTriangles,
              Workspace::Lane* lane = nullptr);
    ~Projector();
    Projector(const Projector&) = delete;
    Projector& operator=(const Projector&) = delete;

    QPointF project(const Vec3& p) const;
    double depth(const Vec3& p) const;
    // The triangle nearest to the eye at a picture point, or -1 where the background shows;
    // only when the triangles are kept.
    int triangleAt(QPointF point) const;
    // Adds the edge's seen and hidden stretches, in order along it, to the list.
    void stretchesOf(const Mesh::Edge& edge, std::vector<Stretch>& into) const;

private:
    // Keeps a buffer only where the box from (0, 0, 0) to size may show among the pixels.
    void keepAround(const Vec3& size, QSize pixels);
    bool holds(int px, int py) const {
        return px >= left_ && py >= top_ && px < left_ + width_ && py < top_ + height_;
    }
    std::size_t indexOf(int px, int py) const {
        return std::size_t((py - top_) * width_ + (px - left_));
    }
    struct Flat;
    // The triangle as the buffer sees it; false when it is turned away or seen edge-on.
    bool flatten(const Mesh::Triangle& triangle, Flat& flat) const;
    // Draws the triangle's depth where it lies nearer than what the buffer holds.
    template <bool KeepOwner> void fill(const Flat& flat, int index);
    // A projected edge: where it starts, how far it goes across the picture and in depth.
    struct Line {
        QPointF from;
        double dx, dy;
        double depth, dDepth;
    };
    // Whether each sample of a line is seen, with a reach of none: straight from the buffer.
    void sampleOnBuffer(const Line& line, double margin, const double* fraction, int samples,
                        char* seen) const;
    // The same for a line whose samples all fall in the picture.
    template <bool FixedX, bool FixedY>
    void sampleInside(const Line& line, double margin, const double* fraction, int samples,
                      char* seen) const;
    // The farthest depth in the buffer within reach (in buffer pixels) of a picture point.
    double bufferDepthAt(QPointF point, int reach) const;

    Basis basis_;
    double scale_;
    QPointF origin_;
    int supersample_;
    // The buffer's pixels, of the supersampled picture.
    int left_ = 0;
    int top_ = 0;
    int width_ = 0;
    int height_ = 0;
    std::unique_ptr<Workspace::Lane> own_;
    Workspace::Lane& lane_;
    std::vector<double>& depth_;
    std::vector<int>& owner_;
};
