// revadiz-croquis-bench: how long grading a drawing takes (under 1 ms is the aim), what the
// view's lines cost to find once per exercise, and one frame of the drawing window, against
// the 16 ms of a frame at 60 Hz.
#include "croquis/ExerciseGrade.h"
#include "croquis/Grader.h"
#include "croquis/ModelSource.h"
#include "croquis/StrokeText.h"
#include "croquis/ViewSolution.h"
#include "croquis/window/SketchBoard.h"

#include "sheets/Mesh.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr int kRuns = 101;

struct Figures {
    double median;
    double fastest;
};

// Times each run by itself, in milliseconds. The work is repeated, so it must leave nothing behind
// that changes the next run. At least one run is needed; an odd number has a true middle, index 50
// of 101.
Figures timed(const std::function<void()>& work, int runs = kRuns) {
    std::vector<double> ms;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        work();
        ms.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    return {ms[ms.size() / 2], ms.front()};
}

// A pupil's drawing of the view: every line backwards, in two pieces where it can be split on
// a node, as text.
QString drawingOf(const LineWork& solution) {
    QString text = QStringLiteral("# dibujo\n");
    for (const Stroke& s : solution.strokes()) {
        // Each line of the solution becomes two strokes, from b to the middle and from the middle
        // to a, so the grader has to join them before comparing.
        const Stroke::Point middle{(s.a.x + s.b.x) / 2, (s.a.y + s.b.y) / 2};
        text += StrokeText::format({s.b, middle, s.kind}) + QLatin1Char('\n');
        text += StrokeText::format({middle, s.a, s.kind}) + QLatin1Char('\n');
    }
    return text;
}

// A dense 8 x 8 x 8 object of cubes and wedges.
SolidModel denseModel() {
    // Four of the nine characters are cubes and one is an empty cell. The steps 7, 13 and 5 are
    // not multiples of 9, so neighbours along any axis get different characters' positions; the
    // first row reads "Xv>XX^<.".
    const char kinds[] = "XXXX.><v^";
    QString text;
    for (int z = 0; z < 8; ++z) {
        text += QStringLiteral("capa\n");
        for (int r = 0; r < 8; ++r) {
            for (int c = 0; c < 8; ++c)
                text += QLatin1Char(kinds[(c * 7 + r * 13 + z * 5) % 9]);
            text += QLatin1Char('\n');
        }
    }
    return SolidModel::parse(text);
}

void print(const char* what, const Figures& f) {
    std::printf("%-58s median %8.3f ms  fastest %8.3f ms\n", what, f.median, f.fastest);
}

// One frame of the window with the three views of the object drawn, and its "Corregir".
void windowFigures(const SolidModel& model) {
    // Declared before the board, which is handed its address: locals are destroyed in reverse
    // order, so the exercise outlives the board.
    const Exercise exercise(Exercise::Kind::ThreeViews, model, QStringLiteral("denso"),
                            Placement::System::European, 0);
    SketchBoard board;
    board.resize(900, 640);
    board.setExercise(&exercise);
    for (Placement::Place place : exercise.asked())
        for (const Stroke& s : exercise.solution(place).strokes())
            board.addStroke(place, QPoint(int(s.a.x / Stroke::Unit), int(s.a.y / Stroke::Unit)),
                            QPoint(int(s.b.x / Stroke::Unit), int(s.b.y / Stroke::Unit)));
    // Has the board's size, so render() paints the whole widget into it without a window being
    // shown.
    QImage frame(board.size(), QImage::Format_ARGB32_Premultiplied);
    print("one frame of the drawing window (dense object, three views)",
          timed([&] { board.render(&frame); }));
    // The volatile result keeps the compiler from dropping the grading as unused work. Collecting
    // the strokes with withGiven() is part of the time.
    print("\"Corregir\" on it (three views and the other places)", timed([&] {
              volatile bool right = ExerciseGrade(exercise, board.withGiven()).correct();
              (void)right;
          }));
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    std::vector<SolidModel> models;
    const QDir library(QStringLiteral(REVADIZ_SHEET_MODELS));
    // A folder that is missing or has no text files adds nothing here, and the dense object is
    // then measured alone.
    for (const QString& file : library.entryList({QStringLiteral("*.txt")}, QDir::Files))
        for (const SolidModel& m : ModelSource::read(library.filePath(file)))
            models.push_back(m);
    // Stays last, because windowFigures() is given models.back(). It also ensures that there is at
    // least one view to grade.
    models.push_back(denseModel());
    std::printf("revadiz-croquis: %zu objects (the library's and a dense 8 x 8 x 8 one), six views "
                "each\n",
                models.size());

    std::vector<LineWork> solutions;
    std::vector<QString> drawings;
    const Figures finding = timed(
        [&] {
            // Each of the five runs starts afresh, so the last one leaves exactly six views per
            // object for the grading below. Building the meshes is included in the time.
            solutions.clear();
            for (const SolidModel& m : models) {
                const Mesh mesh = Mesh::build(m);
                for (int v = 0; v < 6; ++v)
                    solutions.push_back(ViewSolution::of(mesh, SheetMaker::View(v)));
            }
        },
        5);
    // Made outside the timed work and in the same order, so drawings[i] belongs to solutions[i].
    for (const LineWork& s : solutions)
        drawings.push_back(drawingOf(s));
    std::printf("the lines of every view (once per exercise), per view: median %.3f ms\n",
                finding.median / double(solutions.size()));

    double worst = 0;
    std::size_t busiest = 0;
    for (std::size_t i = 0; i < solutions.size(); ++i) {
        // Reading the text is timed along with the grading, 101 runs for each view.
        const Figures f = timed([&] {
            const LineWork drawn(StrokeText::parse(drawings[i]));
            volatile bool right = Grader::grade(solutions[i], drawn).correct();
            (void)right;
        });
        // Compares medians, so a single slow run does not make a view the slowest; on a tie the
        // earlier view stays.
        if (f.median > worst) {
            worst = f.median;
            busiest = i;
        }
    }
    std::printf("grading a drawing (text read, lines joined, compared), the slowest view of all "
                "(%lld lines): median %.4f ms, against 1 ms\n",
                static_cast<long long>(solutions[busiest].strokes().size()), worst);

    windowFigures(models.back());
    // The aims are only printed beside the figures: a slow result does not change the exit code.
    return 0;
}
