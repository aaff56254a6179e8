#include "SurfaceCheck.h"

#include "ModelError.h"
#include "RoundFeatures.h"
#include "SheetText.h"
#include "SolidModel.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <tuple>
#include <unordered_map>

namespace {

[[noreturn]] void refuse(const QString& message) {
    throw ModelError(0, 0, message);
}

// The box around some points.
struct Box {
    Vec3 low;
    Vec3 high;
    bool empty = true;
    void add(const Vec3& p) {
        low = empty ? p : Vec3{std::min(low.x, p.x), std::min(low.y, p.y), std::min(low.z, p.z)};
        high =
            empty ? p : Vec3{std::max(high.x, p.x), std::max(high.y, p.y), std::max(high.z, p.z)};
        empty = false;
    }
    Vec3 size() const { return {high.x - low.x, high.y - low.y, high.z - low.z}; }
    // Inside the other box, and smaller.
    bool within(const Box& other) const {
        return low.x >= other.low.x && low.y >= other.low.y && low.z >= other.low.z &&
               high.x <= other.high.x && high.y <= other.high.y && high.z <= other.high.z &&
               (low.x > other.low.x || high.x < other.high.x || low.y > other.low.y ||
                high.y < other.high.y || low.z > other.low.z || high.z < other.high.z);
    }
};

struct Surface {
    std::vector<Vec3> points;
    std::vector<Mesh::Corners> triangles;
};

struct GridCell {
    long long x, y, z;
    bool operator==(const GridCell&) const = default;
};

struct GridCellHash {
    std::size_t operator()(const GridCell& c) const {
        return std::hash<long long>()(c.x * 73856093LL ^ c.y * 19349663LL ^ c.z * 83492791LL);
    }
};

// Points welded within a distance: each point meets the nearest one kept within reach, looked
// for in every cell of a grid the reach touches, so that two close points on either side of a
// cell's wall meet as well.
class Welder {
public:
    Welder(const Vec3& low, double reach)
        : low_(low), reach_(reach), cell_(kCellsPerReach * reach) {}

    int indexOf(const Vec3& p, std::vector<Vec3>& points) {
        int best = -1;
        double nearest = reach_ * reach_;
        const GridCell from = cellOf(p, -reach_), to = cellOf(p, reach_);
        for (long long x = from.x; x <= to.x; ++x)
            for (long long y = from.y; y <= to.y; ++y)
                for (long long z = from.z; z <= to.z; ++z) {
                    const auto at = heads_.find({x, y, z});
                    for (int i = at == heads_.end() ? -1 : at->second; i >= 0;
                         i = next_[std::size_t(i)]) {
                        const Vec3 d = minus(points[std::size_t(i)], p);
                        if (dot(d, d) <= nearest) {
                            nearest = dot(d, d);
                            best = i;
                        }
                    }
                }
        if (best >= 0)
            return best;
        const int added = int(points.size());
        points.push_back(p);
        const auto [at, fresh] = heads_.try_emplace(cellOf(p, 0), added);
        next_.push_back(fresh ? -1 : at->second);
        at->second = added;
        return added;
    }

private:
    // Cells wider than the reach, so that most points look in one cell only.
    static constexpr double kCellsPerReach = 16;
    GridCell cellOf(const Vec3& p, double shift) const {
        return {std::llround(std::floor((p.x - low_.x + shift) / cell_)),
                std::llround(std::floor((p.y - low_.y + shift) / cell_)),
                std::llround(std::floor((p.z - low_.z + shift) / cell_))};
    }
    Vec3 low_;
    double reach_;
    double cell_;
    std::unordered_map<GridCell, int, GridCellHash> heads_;
    std::vector<int> next_; // the point kept before it in its cell
};

Surface welded(const SurfaceCheck::Soup& soup) {
    Box box;
    for (const auto& t : soup)
        for (const Vec3& p : t)
            box.add(p);
    const Vec3 extent = box.size();
    const double size = std::hypot(extent.x, extent.y, extent.z);
    if (size == 0)
        refuse(SheetText::tr("el modelo es degenerado: todos sus vértices están en el mismo "
                             "punto"));
    Surface surface;
    Welder welder(box.low, size * SurfaceCheck::WeldShare);
    for (const auto& t : soup) {
        const Mesh::Corners c{welder.indexOf(t[0], surface.points),
                              welder.indexOf(t[1], surface.points),
                              welder.indexOf(t[2], surface.points)};
        // A triangle with two corners welded into one has no area, and its two other sides
        // cancel each other: leaving it out keeps the surface closed.
        if (c[0] != c[1] && c[1] != c[2] && c[2] != c[0])
            surface.triangles.push_back(c);
    }
    if (surface.triangles.empty())
        refuse(SheetText::tr("el modelo es degenerado: todos sus triángulos son de área nula"));
    return surface;
}

QString pointText(const Vec3& p) {
    return QStringLiteral("(%1, %2, %3)")
        .arg(p.x, 0, 'g', 6)
        .arg(p.y, 0, 'g', 6)
        .arg(p.z, 0, 'g', 6);
}

// Every edge of a solid's surface belongs to two triangles that go along it in opposite ways.
void checkClosed(const Surface& surface) {
    std::vector<std::tuple<int, int, bool>> sides; // lower corner, higher one, forwards
    sides.reserve(3 * surface.triangles.size());
    for (const Mesh::Corners& c : surface.triangles)
        for (std::size_t e = 0; e < 3; ++e) {
            const int a = c[e], b = c[(e + 1) % 3];
            sides.emplace_back(std::min(a, b), std::max(a, b), a < b);
        }
    std::sort(sides.begin(), sides.end());
    for (std::size_t i = 0; i < sides.size();) {
        std::size_t j = i + 1;
        while (j < sides.size() && std::get<0>(sides[j]) == std::get<0>(sides[i]) &&
               std::get<1>(sides[j]) == std::get<1>(sides[i]))
            ++j;
        // Named only for the message: most surfaces have no fault to tell.
        const auto edge = [&] {
            return SheetText::tr("%1 y %2").arg(
                pointText(surface.points[std::size_t(std::get<0>(sides[i]))]),
                pointText(surface.points[std::size_t(std::get<1>(sides[i]))]));
        };
        if (j - i != 2)
            refuse(SheetText::tr("la malla no está cerrada: la arista entre %1 es de %2, y en "
                                 "un sólido cada arista es de 2 triángulos exactamente")
                       .arg(edge(), j - i == 1 ? SheetText::tr("un solo triángulo")
                                               : SheetText::tr("%1 triángulos").arg(j - i)));
        if (std::get<2>(sides[i]) == std::get<2>(sides[i + 1]))
            refuse(SheetText::tr("las caras no están orientadas de forma coherente: los dos "
                                 "triángulos de la arista entre %1 la recorren en el mismo "
                                 "sentido")
                       .arg(edge()));
        i = j;
    }
}

// Six times the volume inside, negative when the triangles face inwards.
double signedVolume(const Surface& surface) {
    double volume = 0;
    for (const Mesh::Corners& c : surface.triangles) {
        const Vec3& a = surface.points[std::size_t(c[0])];
        const Vec3& b = surface.points[std::size_t(c[1])];
        const Vec3& d = surface.points[std::size_t(c[2])];
        volume += a.x * (b.y * d.z - b.z * d.y) - a.y * (b.x * d.z - b.z * d.x) +
                  a.z * (b.x * d.y - b.y * d.x);
    }
    return volume;
}

// The pieces of the surface, as the boxes around them: triangles that share a corner are of one
// piece.
std::vector<Box> pieceBoxes(const Surface& surface) {
    std::vector<int> parent(surface.points.size());
    std::iota(parent.begin(), parent.end(), 0);
    const auto root = [&](int i) {
        while (parent[std::size_t(i)] != i)
            i = parent[std::size_t(i)] = parent[std::size_t(parent[std::size_t(i)])];
        return i;
    };
    for (const Mesh::Corners& c : surface.triangles) {
        parent[std::size_t(root(c[1]))] = root(c[0]);
        parent[std::size_t(root(c[2]))] = root(c[0]);
    }
    std::unordered_map<int, Box> boxes;
    for (int i = 0; i < int(surface.points.size()); ++i)
        boxes[root(i)].add(surface.points[std::size_t(i)]);
    std::vector<Box> result;
    for (const auto& [piece, box] : boxes) {
        if (!box.empty)
            result.push_back(box);
    }
    return result;
}

// A hollow inside the object is a piece of its surface within another; anything else is an
// object of its own, and a sheet draws one.
void checkOnePiece(const Surface& surface) {
    std::vector<Box> boxes = pieceBoxes(surface);
    const auto separate = std::count_if(boxes.begin(), boxes.end(), [&](const Box& box) {
        return std::none_of(boxes.begin(), boxes.end(),
                            [&](const Box& other) { return box.within(other); });
    });
    if (separate > 1)
        refuse(SheetText::tr(
                   "el modelo tiene %1 piezas separadas, y una hoja dibuja un solo objeto: únalas "
                   "en el programa de CAD o expórtelas en archivos aparte")
                   .arg(separate));
}

QString featureName(const RoundFeatures::Feature& f) {
    if (f.cone)
        return f.hole ? SheetText::tr("el agujero cónico") : SheetText::tr("el cono");
    return f.hole ? SheetText::tr("el agujero") : SheetText::tr("el cilindro");
}

// A warning for each round feature of too few facets, its size and place in the file's units.
void warnFewSides(const Mesh& mesh, const Box& original, QStringList& warnings) {
    const Vec3& size = mesh.size();
    const Vec3 extent = original.size();
    const double factor =
        std::max({extent.x, extent.y, extent.z}) / std::max({size.x, size.y, size.z});
    for (const RoundFeatures::Feature& f : RoundFeatures::find(mesh)) {
        if (f.sides >= SurfaceCheck::FewestSides)
            continue;
        const Vec3 centre{original.low.x + f.centre.x * factor,
                          original.low.y + f.centre.y * factor,
                          original.low.z + f.centre.z * factor};
        warnings << SheetText::tr(
                        "%1 de diámetro %2 con centro en %3 (eje %4) tiene solo %5 caras y se "
                        "dibuja como un polígono: expórtelo con más segmentos por vuelta, de 32 "
                        "a 48 (en OpenSCAD, $fn = 48)")
                        .arg(featureName(f))
                        .arg(2 * f.radius * factor, 0, 'g', 4)
                        .arg(pointText(centre))
                        .arg(QChar(u"xyz"[f.axis]))
                        .arg(f.sides);
    }
}

} // namespace

Mesh SurfaceCheck::checked(Soup soup, QStringList& warnings) {
    Surface surface = welded(soup);
    Soup().swap(soup);
    checkClosed(surface);
    checkOnePiece(surface);
    const double volume = signedVolume(surface);
    Box box;
    for (const Vec3& p : surface.points)
        box.add(p);
    const Vec3 extent = box.size();
    const double boxVolume = extent.x * extent.y * extent.z;
    if (boxVolume == 0 || std::abs(volume) <= 1e-9 * boxVolume)
        refuse(SheetText::tr("el modelo es degenerado: no encierra ningún volumen"));
    if (volume < 0) {
        for (Mesh::Corners& c : surface.triangles)
            std::swap(c[1], c[2]); // turned inside out: outwards again
    }
    Mesh mesh = Mesh::fromSurface(surface.points, surface.triangles, SolidModel::MaxSize);
    warnFewSides(mesh, box, warnings);
    return mesh;
}
