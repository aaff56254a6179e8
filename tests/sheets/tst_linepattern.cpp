#include "sheets/LinePattern.h"

#include <QImage>
#include <QPainter>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <numbers>

using Path = std::vector<QPointF>;
using Kind = LinePattern::Kind;
Q_DECLARE_METATYPE(Path)
Q_DECLARE_METATYPE(Kind)

namespace {

const QColor kInk(20, 20, 30);

// How much ink a pixel holds, from none (white) to one (the pen's own colour).
double inkOf(QRgb pixel) {
    return double(255 - qGray(pixel)) / (255 - qGray(kInk.rgb()));
}

QImage painted(const Path& path, Kind kind) {
    QImage image(120, 120, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setPen(kInk);
    LinePattern::paint(p, path, kind);
    return image;
}

double totalInk(const QImage& image) {
    double sum = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            sum += inkOf(image.pixel(x, y));
    return sum;
}

// A level or slanted line of the given length about the middle of the picture.
Path lineAt(double degrees, double length) {
    const double a = qDegreesToRadians(degrees);
    const QPointF half(std::cos(a) * length / 2, std::sin(a) * length / 2), centre(60, 60);
    return {centre - half, centre + half};
}

// The corners of a circle of n facets, closed.
Path circle(int n, double r) {
    Path path;
    for (int k = 0; k <= n; ++k) {
        const double a = 2 * std::numbers::pi * (k % n) / n;
        path.emplace_back(60 + r * std::cos(a), 60 + r * std::sin(a));
    }
    return path;
}

// The ink at a point of a path, between the centres of the pixels around it: the pixels just
// below and right of a whole coordinate are its own.
double inkAt(const QImage& image, QPointF p) {
    const int x = int(std::floor(p.x())), y = int(std::floor(p.y()));
    const double fx = p.x() - x, fy = p.y() - y;
    return (1 - fx) * (1 - fy) * inkOf(image.pixel(x, y)) +
           fx * (1 - fy) * inkOf(image.pixel(x + 1, y)) +
           (1 - fx) * fy * inkOf(image.pixel(x, y + 1)) +
           fx * fy * inkOf(image.pixel(x + 1, y + 1));
}

// The lengths along the path, sampled every quarter pixel, where ink lies under it: each
// stretch of ink as its from and to.
std::vector<std::pair<double, double>> inkedAlong(const QImage& image, const Path& path) {
    std::vector<std::pair<double, double>> stretches;
    double at = 0;
    bool inked = false;
    for (std::size_t i = 1; i < path.size(); ++i) {
        const QLineF segment(path[i - 1], path[i]);
        for (double s = 0; s < segment.length(); s += 0.25) {
            const bool ink = inkAt(image, segment.pointAt(s / segment.length())) > 0.3;
            if (ink && !inked)
                stretches.emplace_back(at + s, at + s);
            if (ink)
                stretches.back().second = at + s;
            inked = ink;
        }
        at += segment.length();
    }
    return stretches;
}

} // namespace

class TestLinePattern : public QObject {
    Q_OBJECT

private slots:
    void dashesFitTheLength_data();
    void dashesFitTheLength();
    void slantedLinesCarryAsMuchInkAsLevelOnes_data();
    void slantedLinesCarryAsMuchInkAsLevelOnes();
    void aLevelLineOnTheGridLightsWholePixels();
    void facetsOfACurveMakeOnePathFromAFixedStart_data();
    void facetsOfACurveMakeOnePathFromAFixedStart();
    void aHiddenCircleIsDashedInStepAllRound_data();
    void aHiddenCircleIsDashedInStepAllRound();
};

void TestLinePattern::dashesFitTheLength_data() {
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<double>("length");
    QTest::addColumn<bool>("closed");
    QTest::newRow("hidden, two dashes and a gap") << Kind::Hidden << 8.0 << false;
    QTest::newRow("hidden, a whole pattern over") << Kind::Hidden << 13.0 << false;
    QTest::newRow("hidden, four pixels over") << Kind::Hidden << 42.0 << false;
    QTest::newRow("hidden, a slanted length") << Kind::Hidden << 37.48 << false;
    QTest::newRow("hidden loop") << Kind::Hidden << 31.4 << true;
    QTest::newRow("centre, two dashes and a dot") << Kind::Centre << 20.0 << false;
    QTest::newRow("centre, long") << Kind::Centre << 93.7 << false;
}

// The first dash starts the path and the last ends it (a loop ends on a gap before its start);
// hidden dashes are three pixels or more, their gaps two or a little more; a centre line's
// dashes are long and its dots short.
void TestLinePattern::dashesFitTheLength() {
    QFETCH(Kind, kind);
    QFETCH(double, length);
    QFETCH(bool, closed);
    const auto dashes = LinePattern::dashes(kind, length, closed);
    QVERIFY(dashes.size() >= 2);
    QCOMPARE(dashes.front().first, 0.0);
    if (closed)
        QVERIFY(length - dashes.back().second >= LinePattern::DashOff - 1e-9);
    else
        QVERIFY(std::abs(dashes.back().second - length) < 1e-9);
    for (std::size_t i = 0; i < dashes.size(); ++i) {
        const double dash = dashes[i].second - dashes[i].first;
        const bool dot = kind == Kind::Centre && i % 2 == 1;
        QVERIFY(dot ? std::abs(dash - LinePattern::DotGap) < 1e-9 : dash >= LinePattern::DashOn);
        if (i == 0)
            continue;
        const double gap = dashes[i].first - dashes[i - 1].second;
        const double least = kind == Kind::Hidden ? LinePattern::DashOff : LinePattern::DotGap;
        QVERIFY2(gap >= least - 1e-9 && gap <= least + 1, qPrintable(QString::number(gap)));
    }
}

void TestLinePattern::slantedLinesCarryAsMuchInkAsLevelOnes_data() {
    QTest::addColumn<double>("degrees");
    QTest::addColumn<Kind>("kind");
    for (const double degrees : {45.0, 30.0, 60.0, 90.0, 135.0}) {
        QTest::addRow("hidden at %g°", degrees) << degrees << Kind::Hidden;
        QTest::addRow("centre at %g°", degrees) << degrees << Kind::Centre;
    }
}

// As much ink as a level line of the same length, within a tenth; and ink at both its ends.
void TestLinePattern::slantedLinesCarryAsMuchInkAsLevelOnes() {
    QFETCH(double, degrees);
    QFETCH(Kind, kind);
    const double level = totalInk(painted(lineAt(0, 70), kind));
    const Path line = lineAt(degrees, 70);
    const QImage image = painted(line, kind);
    const double ink = totalInk(image);
    QVERIFY2(std::abs(ink - level) < 0.1 * level,
             qPrintable(QStringLiteral("%1 against %2 level").arg(ink).arg(level)));
    const auto inked = inkedAlong(image, line);
    QVERIFY(!inked.empty());
    QVERIFY(inked.front().first < 1);
    QVERIFY(inked.back().second > 69);
}

// As the block models' lines lie: every pixel all ink or none, the dashes three pixels and more.
void TestLinePattern::aLevelLineOnTheGridLightsWholePixels() {
    const QImage image = painted({{20, 40}, {61, 40}}, Kind::Hidden);
    QString row;
    for (int x = 18; x < 64; ++x) {
        const double ink = inkOf(image.pixel(x, 40));
        QVERIFY(ink < 1e-9 || ink > 1 - 1e-9);
        row += ink > 0.5 ? 'X' : '.';
        QCOMPARE(inkOf(image.pixel(x, 39)), 0.0);
        QCOMPARE(inkOf(image.pixel(x, 41)), 0.0);
    }
    QCOMPARE(row, QStringLiteral("..XXXX..XXXX..XXXX..XXXX..XXX..XXX..XXX..XXX.."));
}

void TestLinePattern::facetsOfACurveMakeOnePathFromAFixedStart_data() {
    QTest::addColumn<int>("facets");
    QTest::addColumn<int>("kept");
    QTest::addColumn<int>("paths");
    QTest::newRow("a circle of 48 facets") << 48 << 48 << 1;
    QTest::newRow("a circle of 12 facets") << 12 << 12 << 1;
    QTest::newRow("half a circle of 24 facets") << 24 << 12 << 1;
    QTest::newRow("a square: its corners part it") << 4 << 4 << 4;
}

// Whatever the order and the direction of its facets, a curve is one path, and the same one.
void TestLinePattern::facetsOfACurveMakeOnePathFromAFixedStart() {
    QFETCH(int, facets);
    QFETCH(int, kept);
    QFETCH(int, paths);
    const Path corners = circle(facets, 30);
    std::vector<QLineF> lines;
    for (int k = 0; k < kept; ++k)
        lines.emplace_back(corners[std::size_t(k)], corners[std::size_t(k) + 1]);
    const auto inOrder = LinePattern::paths(lines);
    std::vector<QLineF> shuffled;
    for (std::size_t k = 0; k < lines.size(); ++k) {
        const QLineF& line = lines[(k * 7) % lines.size()];
        shuffled.push_back(k % 2 ? QLineF(line.p2(), line.p1()) : line);
    }
    if (std::gcd(std::size_t(7), lines.size()) != 1)
        shuffled = lines;
    const auto mixed = LinePattern::paths(shuffled);
    QCOMPARE(int(inOrder.size()), paths);
    QCOMPARE(int(mixed.size()), paths);
    if (paths == 1) {
        QCOMPARE(int(inOrder.front().size()), kept + 1);
        for (std::size_t i = 0; i < inOrder.front().size(); ++i)
            QVERIFY(QLineF(inOrder.front()[i], mixed.front()[i]).length() < 1e-9);
    }
}

void TestLinePattern::aHiddenCircleIsDashedInStepAllRound_data() {
    QTest::addColumn<int>("facets");
    QTest::newRow("12 facets") << 12;
    QTest::newRow("48 facets") << 48;
    QTest::newRow("200 facets") << 200;
}

// No scattered dots where facets meet: dashes of three pixels and more all the way round.
void TestLinePattern::aHiddenCircleIsDashedInStepAllRound() {
    QFETCH(int, facets);
    const Path path = circle(facets, 25);
    std::vector<QLineF> lines;
    for (std::size_t k = 0; k + 1 < path.size(); ++k)
        lines.emplace_back(path[k], path[k + 1]);
    const auto paths = LinePattern::paths(lines);
    QCOMPARE(int(paths.size()), 1);
    const QImage image = painted(paths.front(), Kind::Hidden);
    auto inked = inkedAlong(image, paths.front());
    double round = 0;
    for (const QLineF& line : lines)
        round += line.length();
    if (inked.back().second > round - 1 && inked.front().first < 1)
        inked.pop_back(); // the first dash again, where the loop closes
    QVERIFY(int(inked.size()) >= int(round / 6));
    for (const auto& [from, to] : inked)
        QVERIFY2(to - from >= LinePattern::DashOn - 1.0,
                 qPrintable(QStringLiteral("%1 to %2").arg(from).arg(to)));
}

QTEST_MAIN(TestLinePattern)
#include "tst_linepattern.moc"
