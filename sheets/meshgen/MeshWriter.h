#pragma once

#include "Solids.h"

#include <QByteArray>

// A surface written as CAD programs export it: STL, binary or ASCII, with every triangle's own
// copy of its corners; or OBJ, each corner once and the faces by the corners' numbers.
class MeshWriter {
public:
    static QByteArray binaryStl(const Solids::Soup& soup);
    static QByteArray asciiStl(const Solids::Soup& soup);
    static QByteArray obj(const Solids::Soup& soup);
};
