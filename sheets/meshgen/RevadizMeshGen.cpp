// revadiz-meshgen: writes the surfaces of the library's sheets, as a CAD program would export
// them, into a folder; run at build time, not installed.
//   revadiz-meshgen FOLDER
#include "MeshWriter.h"
#include "Solids.h"

#include "platform/SafeFile.h"

#include <QCoreApplication>
#include <QDir>

#include <cstdio>

namespace {

// Enough segments to a circle that its outline reads round at the scale of a view.
constexpr int kSegments = 48;

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 2) {
        std::fputs("uso: revadiz-meshgen CARPETA\n", stderr);
        return 2;
    }
    const QDir dir(args[1]);
    try {
        QDir().mkpath(dir.path());
        SafeFile::write(dir.filePath("33-codo.stl"),
                        MeshWriter::binaryStl(Solids::elbow(kSegments)));
        SafeFile::write(dir.filePath("34-soporte.obj"),
                        MeshWriter::obj(Solids::bracket(kSegments)));
        SafeFile::write(dir.filePath("35-eje.stl"),
                        MeshWriter::asciiStl(Solids::steppedShaft(kSegments)));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
