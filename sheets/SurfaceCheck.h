#pragma once

#include "Mesh.h"

#include <QStringList>

#include <array>
#include <vector>

// What a surface read from a file must be to make a sheet: its corners that nearly meet welded
// into one, closed, one piece (a hollow inside it aside), enclosing a volume and turned outwards;
// and what it should be: its round features with facets enough to read round. Faults raise
// ModelError in Spanish.
class SurfaceCheck {
public:
    using Soup = std::vector<std::array<Vec3, 3>>;

    // Corners nearer than this share of the object's diagonal are one point, as STL repeats every
    // corner for each of its triangles and rounds it on the way.
    static constexpr double WeldShare = 1e-6;
    // Round features of fewer facets than this read as polygons at the scale of a view.
    static constexpr int FewestSides = 12;

    // The mesh of the surface, scaled to the size of the largest block model; the warnings, in
    // Spanish, added to the list. The soup is let go once its corners are welded.
    static Mesh checked(Soup soup, QStringList& warnings);
};
