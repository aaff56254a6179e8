/*
 * Turns a list of triangles into the bytes of a mesh file in memory; the caller saves them. Both
 * STL writers repeat every corner and derive each facet's normal from its corner order, while the
 * OBJ writer numbers each distinct corner once and refers to it by number.
 */
#include "MeshWriter.h"

#include <QtEndian>

#include <cstring>
#include <map>
#include <tuple>

namespace {

// Crosses the two edges that leave the first corner, so corner order decides the direction:
// (0,0,0), (1,0,0), (0,1,0) gives (0,0,1).
Vec3 normalOf(const std::array<Vec3, 3>& t) {
    const Vec3 u{t[1].x - t[0].x, t[1].y - t[0].y, t[1].z - t[0].z};
    const Vec3 v{t[2].x - t[0].x, t[2].y - t[0].y, t[2].z - t[0].z};
    return {u.y * v.z - u.z * v.y, u.z * v.x - u.x * v.z, u.x * v.y - u.y * v.x};
}

void putFloat(QByteArray& bytes, double value) {
    const auto f = float(value);
    quint32 raw = 0;
    // The bits are copied into an integer so that they can be put in little-endian order, which
    // binary STL requires.
    std::memcpy(&raw, &f, sizeof raw);
    raw = qToLittleEndian(raw);
    bytes.append(reinterpret_cast<const char*>(&raw), sizeof raw);
}

void putPoint(QByteArray& bytes, const Vec3& p) {
    putFloat(bytes, p.x);
    putFloat(bytes, p.y);
    putFloat(bytes, p.z);
}

QByteArray text(const Vec3& p) {
    return QByteArray::number(p.x, 'g', 9) + ' ' + QByteArray::number(p.y, 'g', 9) + ' ' +
           QByteArray::number(p.z, 'g', 9);
}

} // namespace

QByteArray MeshWriter::binaryStl(const Solids::Soup& soup) {
    // An 80-byte header, a 4-byte count, then 50 bytes a triangle: 12 triangles make 684 bytes.
    QByteArray bytes(80, ' ');
    bytes.replace(0, 20, "Revadiz Ivuvode mesh");
    const quint32 count = qToLittleEndian(quint32(soup.size()));
    bytes.append(reinterpret_cast<const char*>(&count), sizeof count);
    for (const auto& t : soup) {
        putPoint(bytes, normalOf(t));
        for (const Vec3& p : t)
            putPoint(bytes, p);
        bytes.append(2, '\0');
    }
    return bytes;
}

QByteArray MeshWriter::asciiStl(const Solids::Soup& soup) {
    QByteArray bytes = "solid revadiz\n";
    for (const auto& t : soup) {
        bytes += "  facet normal " + text(normalOf(t)) + "\n    outer loop\n";
        for (const Vec3& p : t)
            bytes += "      vertex " + text(p) + "\n";
        bytes += "    endloop\n  endfacet\n";
    }
    return bytes + "endsolid revadiz\n";
}

QByteArray MeshWriter::obj(const Solids::Soup& soup) {
    std::map<std::tuple<double, double, double>, int> numbers;
    QByteArray vertices, faces;
    for (const auto& t : soup) {
        faces += 'f';
        for (const Vec3& p : t) {
            // The size is read before the insertion, so numbering starts at 1, as OBJ expects; a
            // repeated corner keeps its first number.
            const auto [at, added] = numbers.try_emplace({p.x, p.y, p.z}, int(numbers.size()) + 1);
            if (added)
                vertices += "v " + text(p) + '\n';
            faces += ' ' + QByteArray::number(at->second);
        }
        faces += '\n';
    }
    return "# Revadiz Ivuvode\n" + vertices + faces;
}
