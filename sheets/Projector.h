#pragma once

#include "Mesh.h"

#include <QPointF>
#include <QSize>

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

    // scale: picture pixels per model unit; origin: where the model's (0,0,0) lands.
    Projector(const Mesh& mesh, const Basis& basis, double scale, QPointF origin, QSize picture,
              int supersample = 3);
    ~Projector();
    Projector(const Projector&) = delete;
    Projector& operator=(const Projector&) = delete;

    QPointF project(const Vec3& p) const;
    double depth(const Vec3& p) const;
    // The triangle nearest to the eye at a picture point, or -1 where the background shows.
    int triangleAt(QPointF point) const;
    std::vector<Stretch> stretchesOf(const Mesh::Edge& edge) const;

private:
    void rasterize(const Mesh::Triangle& triangle, int index);
    // The farthest depth in the buffer within reach (in buffer pixels) of a picture point.
    double bufferDepthAt(QPointF point, int reach) const;

    Basis basis_;
    double scale_;
    QPointF origin_;
    int supersample_;
    int width_;
    int height_;
    std::vector<double> depth_;
    std::vector<int> owner_;
};
