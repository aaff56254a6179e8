#include "sheets/ModelError.h"
#include "sheets/SurfaceCheck.h"
#include "sheets/meshgen/Solids.h"

#include <QTest>

using Soup = SurfaceCheck::Soup;
Q_DECLARE_METATYPE(Soup)

namespace {

// A box from low to high, its faces turned outwards, or inwards for a hollow.
Soup box(const Vec3& low, const Vec3& high, bool inwards = false) {
    const auto at = [&](int i) {
        return Vec3{(i & 1) ? high.x : low.x, (i & 2) ? high.y : low.y, (i & 4) ? high.z : low.z};
    };
    // Each face by its corners in turn, counterclockwise seen from outside.
    const int faces[6][4] = {{0, 2, 3, 1}, {4, 5, 7, 6}, {0, 1, 5, 4},
                             {2, 6, 7, 3}, {0, 4, 6, 2}, {1, 3, 7, 5}};
    Soup soup;
    for (const auto& f : faces) {
        soup.push_back({at(f[0]), at(f[1]), at(f[2])});
        soup.push_back({at(f[0]), at(f[2]), at(f[3])});
    }
    if (inwards)
        for (auto& t : soup)
            std::swap(t[1], t[2]);
    return soup;
}

Soup operator+(Soup a, const Soup& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

} // namespace

class TestSurfaceCheck : public QObject {
    Q_OBJECT

private slots:
    void cornersWithinTheToleranceAreWelded();
    void piecesAndHollows_data();
    void piecesAndHollows();
    void roundFeaturesOfFewFacetsAreNamed_data();
    void roundFeaturesOfFewFacetsAreNamed();
};

// One copy of a corner moved by a third of the tolerance, the box's size swept so that the move
// crosses any grid a weld may use: every time, one corner again, and the surface closed.
void TestSurfaceCheck::cornersWithinTheToleranceAreWelded() {
    for (int step = 0; step < 200; ++step) {
        const double side = 10 + step * 3e-6;
        Soup soup = box({0, 0, 0}, {side, side, side});
        const double tolerance = std::sqrt(3.0) * side * SurfaceCheck::WeldShare;
        Vec3* corner = nullptr;
        for (auto& triangle : soup)
            for (Vec3& p : triangle)
                if (!corner && p.x == side && p.y == side && p.z == side)
                    corner = &p;
        QVERIFY(corner);
        corner->x -= tolerance / 3; // that copy alone
        QStringList warnings;
        try {
            const Mesh mesh = SurfaceCheck::checked(soup, warnings);
            QCOMPARE(mesh.triangles().size(), std::size_t(12));
        } catch (const ModelError& error) {
            QFAIL(qPrintable(
                QStringLiteral("side %1: %2").arg(side, 0, 'g', 10).arg(error.describe())));
        }
    }
}

void TestSurfaceCheck::piecesAndHollows_data() {
    QTest::addColumn<Soup>("soup");
    QTest::addColumn<QString>("says"); // empty when accepted
    const Soup one = box({0, 0, 0}, {4, 4, 4});
    QTest::newRow("one box") << one << QString();
    QTest::newRow("a box with a hollow inside")
        << one + box({1, 1, 1}, {3, 3, 3}, true) << QString();
    QTest::newRow("two boxes apart")
        << one + box({6, 0, 0}, {8, 2, 2}) << QStringLiteral("2 piezas separadas");
    QTest::newRow("three boxes apart, one with a hollow")
        << one + box({1, 1, 1}, {3, 3, 3}, true) + box({6, 0, 0}, {8, 2, 2}) +
               box({0, 6, 0}, {2, 8, 2})
        << QStringLiteral("3 piezas separadas");
}

// A sheet draws one object: a hollow closed inside it is of it, a piece beside it is not.
void TestSurfaceCheck::piecesAndHollows() {
    QFETCH(Soup, soup);
    QFETCH(QString, says);
    QStringList warnings;
    try {
        SurfaceCheck::checked(soup, warnings);
        QVERIFY2(says.isEmpty(), "accepted");
    } catch (const ModelError& error) {
        QVERIFY2(!says.isEmpty() && error.describe().contains(says), qPrintable(error.describe()));
    }
}

void TestSurfaceCheck::roundFeaturesOfFewFacetsAreNamed_data() {
    QTest::addColumn<Soup>("soup");
    QTest::addColumn<QString>("says"); // empty for no warning
    QTest::newRow("48 facets") << Solids::cylinder(2, 5, 48) << QString();
    QTest::newRow("12 facets") << Solids::cylinder(2, 5, 12) << QString();
    QTest::newRow("11 facets") << Solids::cylinder(2, 5, 11)
                               << QStringLiteral(
                                      "el cilindro de diámetro 4 con centro en (2, 2, 0) "
                                      "(eje z) tiene solo 11 caras");
    QTest::newRow("7 facets") << Solids::cylinder(2, 5, 7) << QStringLiteral("solo 7 caras");
    QTest::newRow("a hexagonal bar") << Solids::cylinder(2, 5, 6) << QString();
}

void TestSurfaceCheck::roundFeaturesOfFewFacetsAreNamed() {
    QFETCH(Soup, soup);
    QFETCH(QString, says);
    QStringList warnings;
    SurfaceCheck::checked(soup, warnings);
    if (says.isEmpty()) {
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));
        return;
    }
    QCOMPARE(warnings.size(), 1);
    QVERIFY2(warnings[0].contains(says), qPrintable(warnings[0]));
    QVERIFY(warnings[0].contains(QStringLiteral("$fn = 48")));
}

QTEST_MAIN(TestSurfaceCheck)
#include "tst_surfacecheck.moc"
