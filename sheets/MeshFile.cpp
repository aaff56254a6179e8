#include "MeshFile.h"

#include "ModelError.h"
#include "SheetText.h"
#include "SolidModel.h"

#include <QFileInfo>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <string_view>
#include <tuple>
#include <unordered_map>

namespace {

using Corners = std::array<Vec3, 3>;
using Tokens = std::vector<std::string_view>;

[[noreturn]] void fail(int line, const QString& message) {
    throw ModelError(line, 0, message);
}

QString quoted(std::string_view text) {
    return QStringLiteral("«%1»").arg(QString::fromUtf8(text.data(), qsizetype(text.size())));
}

void checkCount(qint64 triangles) {
    if (triangles > MeshFile::MaxTriangles)
        fail(0, SheetText::tr("el modelo es demasiado grande: más de %1 triángulos")
                    .arg(MeshFile::MaxTriangles));
}

// The lines of a text file, each cut into words at blanks.
class Lines {
public:
    explicit Lines(const QByteArray& bytes) : rest_(bytes.constData(), std::size_t(bytes.size())) {}

    bool next(Tokens& words) {
        if (rest_.empty())
            return false;
        const std::size_t end = std::min(rest_.find('\n'), rest_.size());
        std::string_view line = rest_.substr(0, end);
        rest_.remove_prefix(std::min(end + 1, rest_.size()));
        ++number_;
        words.clear();
        while (!line.empty()) {
            const std::size_t start = line.find_first_not_of(" \t\r\f\v");
            if (start == std::string_view::npos)
                break;
            line.remove_prefix(start);
            const std::size_t stop = std::min(line.find_first_of(" \t\r\f\v"), line.size());
            words.push_back(line.substr(0, stop));
            line.remove_prefix(stop);
        }
        return true;
    }
    int number() const { return number_; }

private:
    std::string_view rest_;
    int number_ = 0;
};

double numberAt(std::string_view word, int line) {
    double value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size())
        fail(line, SheetText::tr("%1 no es un número").arg(quoted(word)));
    if (!std::isfinite(value))
        fail(line, SheetText::tr("%1 no es un número finito").arg(quoted(word)));
    return value;
}

Vec3 pointAt(const Tokens& words, int line) {
    if (words.size() < 4)
        fail(line, SheetText::tr("faltan coordenadas: se esperan x, y y z"));
    return {numberAt(words[1], line), numberAt(words[2], line), numberAt(words[3], line)};
}

std::vector<Corners> readAsciiStl(const QByteArray& bytes) {
    std::vector<Corners> soup;
    std::vector<Vec3> loop;
    Lines lines(bytes);
    Tokens words;
    while (lines.next(words)) {
        if (words.empty())
            continue;
        const std::string_view key = words[0];
        const int line = lines.number();
        if (key == "vertex") {
            if (words.size() > 4)
                fail(line, SheetText::tr("sobran datos tras las tres coordenadas"));
            loop.push_back(pointAt(words, line));
        } else if (key == "outer") {
            loop.clear();
        } else if (key == "endloop") {
            if (loop.size() != 3)
                fail(line, SheetText::tr("la cara tiene %1 vértices; en STL cada cara tiene 3")
                               .arg(loop.size()));
            soup.push_back({loop[0], loop[1], loop[2]});
            checkCount(qint64(soup.size()));
        } else if (key != "solid" && key != "facet" && key != "endfacet" && key != "endsolid") {
            fail(line, SheetText::tr("%1 no es una palabra de STL").arg(quoted(key)));
        }
    }
    return soup;
}

// Where the text starts past its leading blanks, without copying a file that may be large.
std::string_view unpadded(const QByteArray& bytes) {
    const std::string_view text(bytes.constData(), std::size_t(bytes.size()));
    const std::size_t start = text.find_first_not_of(" \t\r\n\f\v");
    return start == std::string_view::npos ? std::string_view() : text.substr(start);
}

float floatAt(const char* bytes) {
    float value = 0;
    std::memcpy(&value, bytes, sizeof value); // STL is little-endian, as this machine
    return value;
}

// 80 bytes of header, the triangles' count, then 50 bytes each: a normal, three corners and two
// spare bytes. The count is checked against the size before anything is made of it.
std::vector<Corners> readBinaryStl(const QByteArray& bytes, quint32 count) {
    checkCount(count);
    std::vector<Corners> soup;
    soup.reserve(count);
    for (quint32 t = 0; t < count; ++t) {
        const char* at = bytes.constData() + 84 + 50 * qsizetype(t) + 12;
        Corners corners;
        for (std::size_t c = 0; c < 3; ++c) {
            const float x = floatAt(at), y = floatAt(at + 4), z = floatAt(at + 8);
            if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(z))
                fail(0, SheetText::tr("el triángulo %1 tiene una coordenada que no es un número "
                                      "finito (NaN o infinito)")
                            .arg(t + 1));
            corners[c] = {x, y, z};
            at += 12;
        }
        soup.push_back(corners);
    }
    return soup;
}

std::optional<quint32> binaryCount(const QByteArray& bytes) {
    if (bytes.size() < 84)
        return std::nullopt;
    quint32 count = 0;
    std::memcpy(&count, bytes.constData() + 80, sizeof count);
    return count;
}

std::vector<Corners> readStl(const QByteArray& bytes) {
    const std::optional<quint32> count = binaryCount(bytes);
    if (count && 84 + 50 * qint64(*count) == bytes.size())
        return readBinaryStl(bytes, *count);
    if (unpadded(bytes).starts_with("solid"))
        return readAsciiStl(bytes);
    if (!count)
        fail(0, SheetText::tr("no es un STL: ni empieza por «solid» ni llega a los 84 bytes de "
                              "la cabecera de un STL binario"));
    fail(0, SheetText::tr("STL binario cortado o dañado: la cabecera anuncia %1 triángulos "
                          "(%2 bytes) y el archivo tiene %3 bytes")
                .arg(*count)
                .arg(84 + 50 * qint64(*count))
                .arg(bytes.size()));
}

// A corner of an OBJ face, "v", "v/t", "v//n" or "v/t/n": only v counts, from 1, or from the
// end of the vertices read so far when negative.
std::size_t objCorner(std::string_view word, std::size_t vertices, int line) {
    const std::string_view index = word.substr(0, word.find('/'));
    long long value = 0;
    const auto [end, error] = std::from_chars(index.data(), index.data() + index.size(), value);
    if (error != std::errc() || end != index.data() + index.size())
        fail(line, SheetText::tr("%1 no es un número de vértice").arg(quoted(word)));
    const long long resolved = value < 0 ? qint64(vertices) + value + 1 : value;
    if (value == 0 || resolved < 1 || resolved > qint64(vertices))
        fail(line, SheetText::tr("la cara usa el vértice %1 y hay %2: los índices van del 1 al "
                                 "último vértice escrito antes, o del -1 hacia atrás")
                       .arg(value)
                       .arg(vertices));
    return std::size_t(resolved - 1);
}

std::vector<Corners> readObj(const QByteArray& bytes) {
    std::vector<Vec3> vertices;
    std::vector<Corners> soup;
    Lines lines(bytes);
    Tokens words;
    while (lines.next(words)) {
        if (words.empty())
            continue;
        const int line = lines.number();
        if (words[0] == "v") {
            vertices.push_back(pointAt(words, line));
            checkCount(qint64(vertices.size()) / 3);
        } else if (words[0] == "f") {
            if (words.size() < 4)
                fail(line, SheetText::tr("una cara necesita al menos 3 vértices"));
            // A polygon as a fan of triangles from its first corner.
            const Vec3 first = vertices[objCorner(words[1], vertices.size(), line)];
            Vec3 previous = vertices[objCorner(words[2], vertices.size(), line)];
            for (std::size_t i = 3; i < words.size(); ++i) {
                const Vec3 next = vertices[objCorner(words[i], vertices.size(), line)];
                soup.push_back({first, previous, next});
                previous = next;
            }
            checkCount(qint64(soup.size()));
        }
        // Normals, texture, groups, materials and the rest do not change the shape.
    }
    return soup;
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
};

struct Surface {
    std::vector<Vec3> points;
    std::vector<Mesh::Corners> triangles;
};

struct Cell {
    long long x, y, z;
    bool operator==(const Cell&) const = default;
};

struct CellHash {
    std::size_t operator()(const Cell& c) const {
        return std::hash<long long>()(c.x * 73856093LL ^ c.y * 19349663LL ^ c.z * 83492791LL);
    }
};

// Corners closer than a millionth of the object's size are one point, as STL repeats every
// corner for each of its triangles and rounds it on the way.
Surface welded(const std::vector<Corners>& soup) {
    Box box;
    for (const Corners& t : soup)
        for (const Vec3& p : t)
            box.add(p);
    const Vec3 extent = box.size();
    const Vec3& low = box.low;
    const double size = std::hypot(extent.x, extent.y, extent.z);
    if (size == 0)
        fail(0, SheetText::tr("el modelo es degenerado: todos sus vértices están en el mismo "
                              "punto"));
    const double step = size * 1e-6;
    Surface surface;
    std::unordered_map<Cell, int, CellHash> found;
    found.reserve(soup.size());
    const auto indexOf = [&](const Vec3& p) {
        const Cell cell{std::llround((p.x - low.x) / step), std::llround((p.y - low.y) / step),
                        std::llround((p.z - low.z) / step)};
        const auto [at, added] = found.try_emplace(cell, int(surface.points.size()));
        if (added)
            surface.points.push_back(p);
        return at->second;
    };
    for (const Corners& t : soup) {
        const Mesh::Corners c{indexOf(t[0]), indexOf(t[1]), indexOf(t[2])};
        // A triangle with two corners welded into one has no area, and its two other sides
        // cancel each other: leaving it out keeps the surface closed.
        if (c[0] != c[1] && c[1] != c[2] && c[2] != c[0])
            surface.triangles.push_back(c);
    }
    if (surface.triangles.empty())
        fail(0, SheetText::tr("el modelo es degenerado: todos sus triángulos son de área nula"));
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
        const QString edge = SheetText::tr("%1 y %2").arg(
            pointText(surface.points[std::size_t(std::get<0>(sides[i]))]),
            pointText(surface.points[std::size_t(std::get<1>(sides[i]))]));
        if (j - i != 2)
            fail(0, SheetText::tr("la malla no está cerrada: la arista entre %1 es de %2, y en "
                                  "un sólido cada arista es de 2 triángulos exactamente")
                        .arg(edge, j - i == 1 ? SheetText::tr("un solo triángulo")
                                              : SheetText::tr("%1 triángulos").arg(j - i)));
        if (std::get<2>(sides[i]) == std::get<2>(sides[i + 1]))
            fail(0, SheetText::tr("las caras no están orientadas de forma coherente: los dos "
                                  "triángulos de la arista entre %1 la recorren en el mismo "
                                  "sentido")
                        .arg(edge));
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

} // namespace

std::optional<MeshFile::Format> MeshFile::formatOf(const QString& path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QStringLiteral("stl"))
        return Format::Stl;
    if (suffix == QStringLiteral("obj"))
        return Format::Obj;
    return std::nullopt;
}

Mesh MeshFile::read(const QByteArray& bytes, Format format) {
    if (unpadded(bytes).empty())
        fail(0, SheetText::tr("el archivo está vacío"));
    const std::vector<Corners> soup = format == Format::Stl ? readStl(bytes) : readObj(bytes);
    if (soup.empty())
        fail(0, SheetText::tr("el modelo está vacío: no tiene ningún triángulo"));
    Surface surface = welded(soup);
    checkClosed(surface);
    const double volume = signedVolume(surface);
    Box box;
    for (const Vec3& p : surface.points)
        box.add(p);
    const Vec3 extent = box.size();
    const double boxVolume = extent.x * extent.y * extent.z;
    if (boxVolume == 0 || std::abs(volume) <= 1e-9 * boxVolume)
        fail(0, SheetText::tr("el modelo es degenerado: no encierra ningún volumen"));
    if (volume < 0) {
        for (Mesh::Corners& c : surface.triangles)
            std::swap(c[1], c[2]); // turned inside out: outwards again
    }
    return Mesh::fromSurface(surface.points, surface.triangles, SolidModel::MaxSize);
}
