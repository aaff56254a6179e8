// Reports the program's start-up time and memory against a bare Qt window, its idle CPU, the cost
// of one drag step and of one correction, and the time to make the sheet library. Run with
// scripts/bench.sh.
#include "board/BoardReading.h"
#include "board/PruZovoZad.h"
#include "board/SheetCutter.h"
#include "controls/TAnimatedZovoZad.h"
#include "model/Diagnosis.h"
#include "platform/Random.h"
#include "sheets/SheetMaker.h"
#include "sheets/SolidModel.h"

#include "BoardFixture.h"
#include "FirstFrameRun.h"
#include "ModalDriver.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <sys/resource.h>

namespace {

double cpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// The child: starts like the program, answers the information dialog at once, waits for the main
// window's first paint, then idles with the tile timers ticking and reports its CPU use.
int runChild(int argc, char** argv, int idleSeconds) {
    QApplication app(argc, argv);
    ModalDriver driver;
    driver.expectAndClose();
    TForm1 form(Random::shared());
    form.show();
    if (!QTest::qWaitForWindowExposed(&form, 5000))
        return 1;
    const double cpuBefore = cpuSeconds();
    QElapsedTimer wall;
    wall.start();
    QTest::qWait(idleSeconds * 1000);
    const double cpuUsed = cpuSeconds() - cpuBefore;
    std::printf("%.2f\n", 100.0 * cpuUsed / (static_cast<double>(wall.elapsed()) / 1000.0));
    return 0;
}

void benchIdle(const QString& self, int idleSeconds) {
    QProcess child;
    child.start(self, {QStringLiteral("--child"), QString::number(idleSeconds)});
    child.waitForFinished(idleSeconds * 1000 + 20000);
    std::printf("idle CPU over %d s: %s %% of one core\n", idleSeconds,
                qPrintable(QString::fromLatin1(child.readAll()).trimmed()));
}

double median(QList<double> values) {
    std::sort(values.begin(), values.end());
    const qsizetype n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
}

struct PairedFigures {
    QList<double> ours;
    QList<double> probe;
    QList<double> ratios; // ours over the probe, pair by pair
    void add(double mine, double bare) {
        ours << mine;
        probe << bare;
        ratios << mine / bare;
    }
};

// Pairs run back to back see the same load, so the median of the pairs' ratios is steadier on a
// busy machine than the ratio of the two medians.
void printRatio(const char* what, const PairedFigures& figures) {
    std::printf("  %s: ours %.1f ms, bare Qt window %.1f ms, ratio %.2f\n", what,
                median(figures.ours), median(figures.probe), median(figures.ratios));
}

// Our program and the bare Qt window, each started as its own process, in alternated pairs;
// one pair first warms the file cache and is not counted.
void benchAgainstProbe(const QString& probe, int pairs) {
    if (probe.isEmpty() || !QFileInfo(probe).isExecutable()) {
        std::printf("start-up and memory against the bare Qt window: skipped, no probe built "
                    "(../shared/perf/qtbase-probe not found)\n");
        return;
    }
    const QString ours = QStringLiteral(REVADIZ_PROGRAM);
    const QString plugins = QStringLiteral(REVADIZ_BENCH_PLUGINS);
    PairedFigures startup, cpu, memory;
    for (int pair = 0; pair <= pairs; ++pair) {
        const bool oursFirst = pair % 2 == 0;
        const auto a = FirstFrameRun::run(oursFirst ? ours : probe, plugins);
        const auto b = FirstFrameRun::run(oursFirst ? probe : ours, plugins);
        if (!a || !b) {
            std::printf("start-up against the bare Qt window: a run did not report its first "
                        "frame\n");
            return;
        }
        if (pair == 0)
            continue;
        const auto& mine = oursFirst ? *a : *b;
        const auto& bare = oursFirst ? *b : *a;
        startup.add(mine.startupMs, bare.startupMs);
        cpu.add(mine.cpuMs, bare.cpuMs);
        memory.add(mine.peakRssMb, bare.peakRssMb);
    }
    std::printf("against the bare Qt window (%s, %d alternated pairs, medians), up to the first "
                "frame of the first window:\n",
                qPrintable(QGuiApplication::platformName()), pairs);
    printRatio("time from process start", startup);
    printRatio("CPU time", cpu);
    std::printf("  peak resident memory: ours %.1f MB, bare Qt window %.1f MB, difference "
                "%+.1f MB\n",
                median(memory.ours), median(memory.probe),
                median(memory.ours) - median(memory.probe));
}

void benchDrag(int moves, bool withHandler) {
    BoardFixture board;
    board.freezeTiles();
    if (!withHandler)
        board.form().Vista(1)->OnMouseMove = nullptr;
    const QPoint grip(50, 50);
    board.press(board.form().Vista(1)->pos() + grip);
    // Back and forth over the first cross, through lit and unlit squares.
    QList<QPoint> path;
    for (int step = 0; step < 200; ++step)
        path << QPoint(20 + step, 60 + step / 2) + grip;
    QElapsedTimer clock;
    clock.start();
    for (int m = 0; m < moves; ++m) {
        const qsizetype n = path.size();
        const qsizetype s = m % (2 * n);
        board.moveTo(path[s < n ? s : 2 * n - 1 - s]);
        QCoreApplication::processEvents();
    }
    const double perMove = double(clock.nsecsElapsed()) / 1000.0 / moves;
    board.release(path.first());
    std::printf("drag step (%s): %.1f us per move over %d moves\n",
                withHandler ? "board handler, tile move, repaint" : "tile move and repaint alone",
                perMove, moves);
}

QImage firstLibrarySheet() {
    const QDir models(QStringLiteral(REVADIZ_SHEET_MODELS));
    QFile file(models.filePath(models.entryList({QStringLiteral("*.txt")}, QDir::Files).first()));
    file.open(QIODevice::ReadOnly);
    const auto objects = SolidModel::parseObjects(QString::fromUtf8(file.readAll()));
    return SheetMaker::make(objects[0], objects[0].quarterTurn()).strip;
}

// The part of a correction that is new to it: the tiles' pictures compared, where each lies,
// and the diagnosis of every square with its sentence.
void benchDiagnosis(const TForm1& form, int runs) {
    std::array<TAnimatedZovoZad*, 12> tiles{};
    for (int i = 1; i <= 12; ++i)
        tiles[std::size_t(i - 1)] = form.Vista(i);
    QList<double> micros;
    int wrong = 0;
    for (int r = 0; r < runs; ++r) {
        QElapsedTimer clock;
        clock.start();
        const Diagnosis diagnosis(BoardReading::placement(tiles));
        for (int k = 1; k <= 12; ++k)
            wrong += int(!diagnosis.sentence(k).isEmpty());
        micros << double(clock.nsecsElapsed()) / 1000.0;
    }
    std::printf("correction's reading of the board and diagnosis: median %.0f us, slowest %.0f us "
                "over %d runs (%d wrong squares each)\n",
                median(micros), *std::max_element(micros.begin(), micros.end()), runs,
                wrong / runs);
}

// One press of "&Corregir vistas" on a sheet of the library, half its views right and the rest
// on each other's squares: the handler (reading the board, comparing the pictures, the
// diagnosis, the frames and, when counted, the score), which holds back the next frame; then
// the events it left, the repaint and, when counted, the record's row written to disk.
void benchCorrection(int presses, bool counted) {
    const QByteArray savedHome = qgetenv("HOME");
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    {
        BoardFixture board;
        TForm1& form = board.form();
        const QImage sheet = firstLibrarySheet();
        for (int i = 1; i <= 12; ++i) {
            form.Vista(i)->setBitmap(SheetCutter::cutView(sheet, i));
            const int square = i % 2 == 0 ? i : i % 4 == 1 ? i + 2 : i - 2;
            const BoardPoint corner = BoardModel::posPaneles(square);
            board.place(i, {corner.x, corner.y});
        }
        form.model().TotalVistas = counted ? 12 : 0;
        if (!counted)
            benchDiagnosis(form, presses);
        QList<double> handler, after;
        for (int p = 0; p < presses; ++p) {
            form.model().Corregido = false;
            QElapsedTimer clock;
            clock.start();
            form.CorrectClick(&form);
            handler << double(clock.nsecsElapsed()) / 1000.0;
            clock.restart();
            QCoreApplication::sendPostedEvents();
            after << double(clock.nsecsElapsed()) / 1000.0;
            form.RestaurarPaneles();
            QCoreApplication::sendPostedEvents();
        }
        const auto slowest = [](const QList<double>& values) {
            return *std::max_element(values.begin(), values.end());
        };
        std::printf("correction (%s), over %d presses: handler median %.0f us, slowest %.0f us; "
                    "then repaint%s median %.0f us, slowest %.0f us\n",
                    counted ? "counted" : "start-up deal", presses, median(handler),
                    slowest(handler), counted ? " and record row" : "", median(after),
                    slowest(after));
    }
    qputenv("HOME", savedHome);
}

// Makes every sheet of the library from its model, as the build does, and writes the files: the
// time of each sheet, then of the whole library.
void benchLibrary() {
    const QDir models(QStringLiteral(REVADIZ_SHEET_MODELS));
    QTemporaryDir out;
    QList<double> perSheet;
    QElapsedTimer total;
    total.start();
    std::printf("sheet library, each sheet made and written:\n");
    for (const QString& name : models.entryList({QStringLiteral("*.txt")}, QDir::Files)) {
        QElapsedTimer clock;
        clock.start();
        QFile file(models.filePath(name));
        file.open(QIODevice::ReadOnly);
        const auto objects = SolidModel::parseObjects(QString::fromUtf8(file.readAll()));
        const SolidModel second = objects.size() > 1 ? objects[1] : objects[0].quarterTurn();
        SheetMaker::write(SheetMaker::make(objects[0], second), out.path(), name.chopped(4));
        perSheet << double(clock.nsecsElapsed()) / 1e6;
        std::printf("  %-22s %6.1f ms\n", qPrintable(name.chopped(4)), perSheet.last());
    }
    const double totalMs = double(total.nsecsElapsed()) / 1e6;
    std::printf(
        "sheet library: %lld sheets in %.0f ms; per sheet median %.1f ms, slowest %.1f ms\n",
        static_cast<long long>(perSheet.size()), totalMs, median(perSheet),
        *std::max_element(perSheet.begin(), perSheet.end()));
}

} // namespace

int main(int argc, char** argv) {
    if (argc >= 3 && QByteArray(argv[1]) == "--child")
        return runChild(argc, argv, QByteArray(argv[2]).toInt());
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.contains(QStringLiteral("--library-only"))) {
        benchLibrary();
        return 0;
    }
    const qsizetype probeAt = args.indexOf(QStringLiteral("--probe"));
    benchAgainstProbe(probeAt > 0 ? args.value(probeAt + 1) : QString(), 15);
    if (args.contains(QStringLiteral("--startup-only")))
        return 0;
    benchIdle(QCoreApplication::applicationFilePath(), 5);
    benchDrag(4000, false);
    benchDrag(4000, true);
    benchCorrection(200, false);
    benchCorrection(200, true);
    benchLibrary();
    return 0;
}
