// revadiz-meshgen: writes the surfaces of the library's sheets, as a CAD program would export
// them, into a folder; run at build time, not installed.
//   revadiz-meshgen FOLDER
#include "MeshWriter.h"
#include "Solids.h"
#include "TurnedPart.h"

#include "platform/SafeFile.h"

#include <QCoreApplication>
#include <QDir>

#include <cstdio>
#include <functional>

namespace {

// Enough segments to a circle that its outline reads round at the scale of a view.
constexpr int kSegments = 48;

using S = TurnedPart::Section;

// A rectangle about the axis, at a height, with a bore.
S block(double z, double left, double right, double front, double back, double bore = 0) {
    // The sides are distances out from the axis, not coordinates: left 5 with right 3 makes a
    // width of 8. The radius keeps the default of the section.
    S s;
    s.z = z;
    s.left = left;
    s.right = right;
    s.front = front;
    s.back = back;
    s.bore = bore;
    return s;
}

S round(double z, double radius, double bore = 0) {
    // Here the four sides keep their defaults instead, and a radius of 0 closes the section to a
    // point.
    S s;
    s.z = z;
    s.radius = radius;
    s.bore = bore;
    return s;
}

enum class Kind { BinaryStl, AsciiStl, Obj };

// The surface is made only when make is called, so the table itself holds no triangles.
struct Part {
    const char* file;
    Kind kind;
    std::function<Solids::Soup()> make;
};

// The round parts of the library: each on a block, or with a step, off its axis one way and the
// other, so that no two of its views are alike.
Solids::Soup turned(const std::vector<S>& sections, int axis = 2) {
    return TurnedPart::build(sections, kSegments, axis);
}

// Built on the first call and kept until the program ends, so the reference stays valid.
const std::vector<Part>& parts() {
    static const std::vector<Part> all{
        {"33-codo.stl", Kind::BinaryStl, [] { return Solids::elbow(kSegments); }},
        {"34-soporte.obj", Kind::Obj, [] { return Solids::bracket(kSegments); }},
        {"35-eje.stl", Kind::AsciiStl, [] { return Solids::steppedShaft(kSegments); }},
        {"36-cono.stl", Kind::BinaryStl,
         [] {
             // Two sections at height 1.5 make the flat step from block to circle; from there the
             // radius falls from 2.2 to 0 at 6.5, a cone 5 high.
             return turned({block(0, 2.5, 4.5, 2.5, 3), block(1.5, 2.5, 4.5, 2.5, 3),
                            round(1.5, 2.2), round(6.5, 0)});
         }},
        {"37-placa-taladrada.obj", Kind::Obj,
         [] {
             return turned({block(0, 2.5, 5.5, 2, 3.5, 1.2), block(2, 2.5, 5.5, 2, 3.5, 1.2)});
         }},
        {"38-saliente.stl", Kind::BinaryStl,
         [] {
             return turned({block(0, 5, 3, 2.5, 3), block(1.5, 5, 3, 2.5, 3), round(1.5, 1.6),
                            round(5, 1.6)});
         }},
        {"39-casquillo.obj", Kind::Obj,
         [] {
             // The bore is 1.1 in all four sections, so the hole runs straight through block and
             // collar.
             return turned({block(0, 3, 4, 3, 3.5, 1.1), block(1.2, 3, 4, 3, 3.5, 1.1),
                            round(1.2, 2, 1.1), round(5.5, 2, 1.1)});
         }},
        {"40-tubo.stl", Kind::AsciiStl,
         [] {
             return turned({block(0, 2.5, 3.5, 2.5, 4, 1.5), block(1, 2.5, 3.5, 2.5, 4, 1.5),
                            round(1, 2.3, 1.5), round(7, 2.3, 1.5)},
                           0);
         }},
        {"41-rodillo.obj", Kind::Obj,
         [] {
             return turned({round(0, 2.5), round(4, 2.5), round(4, 1), round(7, 1)}, 1);
         }},
        {"42-tronco-cono.stl", Kind::BinaryStl,
         [] {
             // The bore stays 0.9 while the radius falls from 2.6 to 1.4, so the wall thins from
             // 1.7 to 0.5.
             return turned({block(0, 3, 3.5, 2.9, 3.3, 0.9), block(1, 3, 3.5, 2.9, 3.3, 0.9),
                            round(1, 2.6, 0.9), round(5, 1.4, 0.9)});
         }},
        {"43-cojinete.obj", Kind::Obj,
         [] {
             return turned({block(0, 3, 3.5, 2.5, 3.5, 1.5), block(4, 3, 3.5, 2.5, 3.5, 1.5),
                            round(4, 2.2, 1.5), round(5.5, 2.2, 1.5)},
                           0);
         }},
        {"44-avellanado.stl", Kind::AsciiStl,
         [] {
             // The outline stays the same at height 2.5 and only the bore changes, from 1 to 1.8:
             // a ledge 0.8 wide inside the hole.
             return turned({block(0, 3, 4, 2.5, 3.5, 1), block(2.5, 3, 4, 2.5, 3.5, 1),
                            block(2.5, 3, 4, 2.5, 3.5, 1.8), block(4, 3, 4, 2.5, 3.5, 1.8)});
         }},
        {"45-pasador.obj", Kind::Obj,
         [] {
             // The last unit of height narrows from 1.2 to 0.5, which bevels the pin's end.
             return turned({block(0, 2, 2.6, 1.8, 2.4), block(1.5, 2, 2.6, 1.8, 2.4),
                            round(1.5, 1.2), round(6, 1.2), round(7, 0.5)},
                           0);
         }},
    };
    return all;
}

QByteArray written(const Part& part) {
    const Solids::Soup soup = part.make();
    // OBJ leaves the switch for the return below it, so every path returns; a new kind without a
    // case of its own would be written as OBJ too.
    switch (part.kind) {
    case Kind::BinaryStl:
        return MeshWriter::binaryStl(soup);
    case Kind::AsciiStl:
        return MeshWriter::asciiStl(soup);
    case Kind::Obj:
        break;
    }
    return MeshWriter::obj(soup);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    // The program's own name counts as the first argument, so two means exactly one folder.
    if (args.size() != 2) {
        std::fputs("uso: revadiz-meshgen CARPETA\n", stderr);
        return 2;
    }
    const QDir dir(args[1]);
    try {
        // Makes missing parent folders as well, and an existing folder is no error, so the build
        // can run this again.
        QDir().mkpath(dir.path());
        for (const Part& part : parts())
            SafeFile::write(dir.filePath(QString::fromLatin1(part.file)), written(part));
    } catch (const std::exception& error) {
        // The first failure ends the loop: files written before it stay, later ones are not made.
        // Status 1 tells this from the 2 of a wrong call.
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
