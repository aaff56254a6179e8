// Times a sheet made from a surface of 100,000 triangles, a finely cut ring written as binary
// STL: reading and checking it, drawing the sheet, writing it; then the whole of revadiz-sheet
// as its own process. Medians of several runs. Last, the peak memory of revadiz-sheet on the
// largest surface it accepts, MeshFile::MaxTriangles. Run with scripts/bench.sh.
#include "sheets/Mesh.h"
#include "sheets/MeshFile.h"
#include "sheets/SheetMaker.h"
#include "sheets/SolidModel.h"
#include "sheets/meshgen/MeshWriter.h"
#include "sheets/meshgen/Solids.h"

#include "platform/SafeFile.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include <sys/resource.h>

namespace {

// Odd, so the median is a time that was really measured.
constexpr int kRuns = 5;
// Around by across, two triangles each: 100,000.
constexpr int kAround = 250;
constexpr int kAcross = 200;

// Takes a copy, so sorting leaves the caller's list in run order. The list must not be empty; five
// values give the third smallest.
double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void report(const char* what, const std::vector<double>& seconds) {
    std::printf("  %-38s %7.3f s (median of %zu; %.3f to %.3f)\n", what, median(seconds),
                seconds.size(), *std::min_element(seconds.begin(), seconds.end()),
                *std::max_element(seconds.begin(), seconds.end()));
}

// revadiz-sheet on a ring of MeshFile::MaxTriangles triangles, the largest surface it takes: its
// time and the most memory it held, as the kernel counts it for the children waited for (this
// the largest of them).
int largestSurface(const QTemporaryDir& dir, const QString& blocks) {
    const int side = int(std::sqrt(double(MeshFile::MaxTriangles) / 2));
    const QString stl = dir.filePath(QStringLiteral("grande.stl"));
    SafeFile::write(stl, MeshWriter::binaryStl(Solids::torus(side, side)));
    QElapsedTimer clock;
    clock.start();
    QProcess process;
    process.start(QStringLiteral(REVADIZ_SHEET_TOOL),
                  {stl, blocks, dir.filePath(QStringLiteral("grande"))});
    process.waitForFinished(-1);
    const double seconds = double(clock.nsecsElapsed()) / 1e9;
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    std::printf("The largest surface taken, %d triangles (%lld bytes):\n", 2 * side * side,
                QFile(stl).size());
    std::printf("  %-38s %7.3f s, %ld MB at the most\n", "revadiz-sheet as its own process",
                seconds, usage.ru_maxrss / 1024);
    return process.exitCode();
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const Solids::Soup ring = Solids::torus(kAround, kAcross);
    const QString stl = dir.filePath(QStringLiteral("anillo.stl"));
    const QString blocks = dir.filePath(QStringLiteral("bloques.txt"));
    SafeFile::write(stl, MeshWriter::binaryStl(ring));
    SafeFile::write(blocks, "capa\nXX\nX.\n");
    const Mesh second = Mesh::build(SolidModel::parse(QStringLiteral("capa\nXX\nX.\n")));
    std::printf("Sheet from a binary STL of %zu triangles (%lld bytes):\n", ring.size(),
                QFile(stl).size());

    std::vector<double> reading, making, writing, whole, tool;
    for (int run = 0; run < kRuns; ++run) {
        QElapsedTimer clock;
        clock.start();
        QFile file(stl);
        file.open(QIODevice::ReadOnly);
        const Mesh mesh = MeshFile::read(file.readAll(), MeshFile::Format::Stl);
        reading.push_back(double(clock.nsecsElapsed()) / 1e9);
        const SheetMaker::Sheet sheet = SheetMaker::make(mesh, second);
        making.push_back(double(clock.nsecsElapsed()) / 1e9 - reading.back());
        SheetMaker::write(sheet, dir.filePath(QStringLiteral("hojas")), QStringLiteral("anillo"));
        whole.push_back(double(clock.nsecsElapsed()) / 1e9);
        writing.push_back(whole.back() - reading.back() - making.back());

        clock.restart();
        QProcess process;
        process.start(QStringLiteral(REVADIZ_SHEET_TOOL),
                      {stl, blocks, dir.filePath(QStringLiteral("herramienta"))});
        process.waitForFinished(-1);
        tool.push_back(double(clock.nsecsElapsed()) / 1e9);
        if (process.exitCode() != 0) {
            std::fprintf(stderr, "revadiz-sheet failed: %s\n",
                         process.readAllStandardError().data());
            return 1;
        }
    }
    report("read, weld and check", reading);
    report("draw the sheet (12 views, 2 pictures)", making);
    report("write the three BMP files", writing);
    report("all three, in one process", whole);
    report("revadiz-sheet as its own process", tool);
    return largestSurface(dir, blocks);
}
