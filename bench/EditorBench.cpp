// revadiz-editor-bench: how long the editor's preview takes to follow a change on the largest
// models, against the 16 ms of one frame at 60 Hz.
#include "editor/EditorModel.h"
#include "editor/ModelText.h"
#include "editor/SheetCheck.h"

#include "sheets/Mesh.h"
#include "sheets/Picture.h"
#include "sheets/SheetMaker.h"
#include "sheets/SolidModel.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QThreadPool>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <future>
#include <initializer_list>
#include <string>
#include <vector>

namespace {

constexpr int kRuns = 31;

// Both objects 8 x 8 x 8, nearly full, every kind of cell mixed through them, and different.
EditorModel denseModel() {
    using Cell = SolidModel::Cell;
    const Cell kinds[] = {Cell::Cube,          Cell::Cube,           Cell::Cube,
                          Cell::Cube,          Cell::Empty,          Cell::WedgeDownRight,
                          Cell::WedgeDownLeft, Cell::WedgeDownFront, Cell::WedgeDownBack};
    EditorModel model;
    constexpr int n = EditorModel::Size;
    for (int o = 0; o < EditorModel::Objects; ++o)
        for (int z = 0; z < n; ++z)
            for (int r = 0; r < n; ++r)
                for (int c = 0; c < n; ++c)
                    model.setCell({o, z, r, c}, kinds[(c * 7 + r * 13 + z * 5 + o * 3) % 9]);
    return model;
}

// One cell of an object painted over, as one stroke of the teacher changes it: a different cell
// at every step, so that no check meets a model it has seen.
void paintOver(EditorModel& model, int object, int step) {
    using Cell = SolidModel::Cell;
    constexpr int n = EditorModel::Size;
    const CellPlace place{object, step / (n * n) % n, step / n % n, step % n};
    model.setCell(place, model.cell(place) == Cell::Cube ? Cell::WedgeDownRight : Cell::Cube);
}

// The median of the runs and, as the machines are shared and noisy, the fastest: what the work
// takes when nothing else runs.
std::string timed(const std::function<void()>& work) {
    std::vector<double> ms;
    for (int i = 0; i < kRuns; ++i) {
        QElapsedTimer timer;
        timer.start();
        work();
        ms.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    char text[64];
    std::snprintf(text, sizeof text, "%6.2f ms (fastest %.2f)", ms[ms.size() / 2], ms.front());
    return text;
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const EditorModel model = denseModel();
    const SheetCheck check = SheetCheck::of(model);
    if (!check.sheet) {
        std::fprintf(stderr, "the benchmark's model makes no sheet: %s\n",
                     qPrintable(check.faults.join(QLatin1Char(' '))));
        return 1;
    }
    const auto objects = SolidModel::parseObjects(ModelText::write(model).text);
    std::printf("Preview of the editor, two objects of 8 x 8 x 8 cells (median of %d runs, the "
                "fastest in brackets):\n",
                kRuns);
    std::printf("  SheetMaker::make (12 views, pictures A and B, twin check): %s\n",
                timed([&] { SheetMaker::make(objects[0], objects[1]); }).c_str());
    // Both objects at once, as the editor makes them.
    std::printf("    of which the twelve views (meshes, drawings, panels):    %s\n",
                timed([&] {
                    auto first = std::async(std::launch::async, [&] {
                        return SheetMaker::viewsOf(Mesh::build(objects[0]), true);
                    });
                    SheetMaker::viewsOf(Mesh::build(objects[1]), false);
                    first.get();
                }).c_str());
    std::printf("    of which the two pictures (Picture::draw):                %s\n",
                timed([&] {
                    Picture::draw(Mesh::build(objects[0]), true);
                    Picture::draw(Mesh::build(objects[1]), false);
                }).c_str());
    QThreadPool pool;
    const auto afterChanges = [&](std::initializer_list<int> changed) {
        EditorModel edited = model;
        int step = 0;
        return timed([&] {
            for (const int object : changed)
                paintOver(edited, object, step);
            ++step;
            // On a thread of a pool of its own, as the editor checks.
            pool.start([&] { SheetCheck::of(edited); });
            pool.waitForDone();
        });
    };
    std::printf("  editor's whole check after a change to both objects:      %s\n",
                afterChanges({0, 1}).c_str());
    std::printf("  editor's whole check after a change to one object:        %s\n",
                afterChanges({0}).c_str());
    return 0;
}
