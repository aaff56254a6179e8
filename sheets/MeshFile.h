#pragma once

#include "Mesh.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

// Surfaces exported by CAD programs as objects of a sheet: STL, binary or ASCII (told apart by
// the size a binary header promises), and Wavefront OBJ, checked by SurfaceCheck. Counts,
// lengths and coordinates are checked as they are read, before memory is spent on them. Every
// fault raises ModelError in Spanish, with the line for the text formats.
class MeshFile {
public:
    enum class Format { Stl, Obj };

    // CAD parts run to some hundred thousand triangles; past this a file is no school object.
    static constexpr qint64 MaxTriangles = 2'000'000;
    // An ASCII STL of MaxTriangles takes about this much.
    static constexpr qint64 MaxFileBytes = 512LL * 1024 * 1024;

    // Coordinates of a school object's surface, in any unit, lie well within this.
    static constexpr double LargestCoordinate = 1e9;

    // The format a file's extension names (.stl or .obj, any case), if any.
    static std::optional<Format> formatOf(const QString& path);
    // The bytes are let go once read, when the caller hands them over: a surface of the largest
    // size would otherwise keep its file in memory while it is checked.
    static Mesh read(QByteArray bytes, Format format);
    // The same, adding what is right but may draw badly to the warnings, in Spanish.
    static Mesh read(QByteArray bytes, Format format, QStringList& warnings);
    // Raises ModelError when the start of a file of this size already tells it is refused: a
    // binary STL that promises too many triangles, or more or fewer than the file holds. So a
    // large file is refused before it is read.
    static void checkStart(const QByteArray& start, qint64 fileSize, Format format);
};
