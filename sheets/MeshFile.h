#pragma once

#include "Mesh.h"

#include <QByteArray>
#include <QString>

#include <optional>

// Surfaces exported by CAD programs as objects of a sheet: STL, binary or ASCII (told apart by
// the size a binary header promises), and Wavefront OBJ. Corners that nearly meet are welded,
// the surface must be closed, and it is scaled to the size of the largest block model.
// Every fault raises ModelError in Spanish, with the line for the text formats.
class MeshFile {
public:
    enum class Format { Stl, Obj };

    // CAD parts run to some hundred thousand triangles; past this a file is no school object.
    static constexpr qint64 MaxTriangles = 2'000'000;
    // An ASCII STL of MaxTriangles takes about this much.
    static constexpr qint64 MaxFileBytes = 512LL * 1024 * 1024;

    // The format a file's extension names (.stl or .obj, any case), if any.
    static std::optional<Format> formatOf(const QString& path);
    static Mesh read(const QByteArray& bytes, Format format);
};
