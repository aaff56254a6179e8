// Reports the program's start-up time, memory, idle CPU and the cost of one drag step.
// Run headless: scripts/bench.sh.
#include "board/PruZovoZad.h"
#include "controls/TAnimatedZovoZad.h"
#include "platform/Random.h"
#include "sheets/SheetMaker.h"
#include "sheets/SolidModel.h"

#include "BoardFixture.h"
#include "ModalDriver.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <sys/resource.h>

namespace {

double cpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

long peakRssKb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Seen when the main window paints for the first time.
class FirstPaint : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !seen) {
            seen = true;
            std::printf("painted\n");
            std::fflush(stdout);
        }
        return QObject::eventFilter(watched, event);
    }
    bool seen = false;
};

// The child: starts like the program, answers the information dialog at once, reports the first
// paint, then idles with the tile timers ticking and reports CPU use and peak memory.
int runChild(int argc, char** argv, int idleSeconds) {
    QApplication app(argc, argv);
    ModalDriver driver;
    driver.expectAndClose();
    TForm1 form(Random::shared());
    FirstPaint firstPaint;
    form.installEventFilter(&firstPaint);
    form.show();
    if (!QTest::qWaitFor([&] { return firstPaint.seen; }, 5000))
        return 1;
    const double cpuBefore = cpuSeconds();
    QElapsedTimer wall;
    wall.start();
    QTest::qWait(idleSeconds * 1000);
    const double cpuUsed = cpuSeconds() - cpuBefore;
    std::printf("idle_cpu_percent %.2f\npeak_rss_kb %ld\n",
                100.0 * cpuUsed / (static_cast<double>(wall.elapsed()) / 1000.0), peakRssKb());
    return 0;
}

void benchStartup(const QString& self, int idleSeconds) {
    QProcess child;
    QElapsedTimer clock;
    clock.start();
    child.start(self, {QStringLiteral("--child"), QString::number(idleSeconds)});
    child.waitForReadyRead(10000);
    const qint64 firstPaintMs = clock.elapsed();
    child.waitForFinished(idleSeconds * 1000 + 20000);
    const QString output = QString::fromLocal8Bit(child.readAll());
    std::printf("start to first paint: %lld ms\n", static_cast<long long>(firstPaintMs));
    for (const QString& line : output.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QStringList parts = line.split(QLatin1Char(' '));
        if (parts.value(0) == QLatin1String("idle_cpu_percent"))
            std::printf("idle CPU over %d s: %s %% of one core\n", idleSeconds,
                        qPrintable(parts[1]));
        if (parts.value(0) == QLatin1String("peak_rss_kb"))
            std::printf("peak resident memory: %.1f MB\n", parts[1].toDouble() / 1024.0);
    }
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

// Makes every sheet of the library from its model, as the build does, and writes the files.
void benchLibrary() {
    const QDir models(QStringLiteral(REVADIZ_SHEET_MODELS));
    QTemporaryDir out;
    QElapsedTimer clock;
    clock.start();
    int sheets = 0;
    for (const QString& name : models.entryList({QStringLiteral("*.txt")}, QDir::Files)) {
        QFile file(models.filePath(name));
        file.open(QIODevice::ReadOnly);
        const auto objects = SolidModel::parseObjects(QString::fromUtf8(file.readAll()));
        const SolidModel second = objects.size() > 1 ? objects[1] : objects[0].quarterTurn();
        SheetMaker::write(SheetMaker::make(objects[0], second), out.path(), name.chopped(4));
        ++sheets;
    }
    std::printf("sheet library: %d sheets made and written in %lld ms\n", sheets,
                static_cast<long long>(clock.elapsed()));
}

} // namespace

int main(int argc, char** argv) {
    if (argc >= 3 && QByteArray(argv[1]) == "--child")
        return runChild(argc, argv, QByteArray(argv[2]).toInt());
    QApplication app(argc, argv);
    const int idleSeconds = 5;
    benchStartup(QCoreApplication::applicationFilePath(), idleSeconds);
    benchDrag(4000, false);
    benchDrag(4000, true);
    benchLibrary();
    return 0;
}
