/*
 * Checks single arrow steps against a table, then walks the whole board to show that no square is
 * cut off. Both tests rest on SquareNavigation::next, which takes a square from 1 to 12 and a
 * direction and gives the square to light. Where there is nothing in that direction it gives back
 * the same square, so a result always names a square.
 */
#include "model/SquareNavigation.h"

#include <QTest>

using Step = SquareNavigation::Step;

// QTest keeps column values in QVariant, which needs the type declared before Step can be a column
// or be fetched.
Q_DECLARE_METATYPE(Step)

// The arrow keys move the light across the crosses as they lie on the board.
class TestSquareNavigation : public QObject {
    Q_OBJECT

private slots:
    void step_data();
    void step();
    void everySquareCanBeReachedFromEveryOther();
};

// The cases draw two crosses. The first has 1 on top, the row 2 to 5 with 3 below 1, and 6 as its
// foot; the second has 7 on top, the row 8 to 11 with 9 below 7, and 12 as its foot.
void TestSquareNavigation::step_data() {
    QTest::addColumn<int>("from");
    QTest::addColumn<Step>("step");
    QTest::addColumn<int>("to");
    QTest::newRow("down the first cross") << 1 << Step::Down << 3;
    QTest::newRow("along its row") << 3 << Step::Right << 4;
    QTest::newRow("back along its row") << 3 << Step::Left << 2;
    QTest::newRow("nothing left of its row") << 2 << Step::Left << 2;
    QTest::newRow("nothing beside the top square") << 1 << Step::Right << 1;
    QTest::newRow("nothing above the top square") << 1 << Step::Up << 1;
    QTest::newRow("from its foot to the second cross") << 6 << Step::Right << 7;
    QTest::newRow("from its foot down to the second row") << 6 << Step::Down << 8;
    QTest::newRow("from the end of its row down") << 5 << Step::Down << 10;
    QTest::newRow("up from the second cross") << 7 << Step::Up << 4;
    QTest::newRow("back to the first cross") << 7 << Step::Left << 6;
    QTest::newRow("down the second cross") << 7 << Step::Down << 9;
    QTest::newRow("to its foot") << 9 << Step::Down << 12;
    QTest::newRow("to the end of the second row") << 10 << Step::Right << 11;
    QTest::newRow("nothing beyond it") << 11 << Step::Right << 11;
    QTest::newRow("nothing below the last foot") << 12 << Step::Down << 12;
}

void TestSquareNavigation::step() {
    QFETCH(int, from);
    QFETCH(Step, step);
    QFETCH(int, to);
    QCOMPARE(SquareNavigation::next(from, step), to);
}

// Searches outwards from each square in turn, since reaching all from one start would not prove
// the way back.
void TestSquareNavigation::everySquareCanBeReachedFromEveryOther() {
    for (int from = 1; from <= 12; ++from) {
        QSet<int> reached{from};
        QList<int> frontier{from};
        while (!frontier.isEmpty()) {
            const int square = frontier.takeFirst();
            for (Step step : {Step::Left, Step::Right, Step::Up, Step::Down}) {
                const int next = SquareNavigation::next(square, step);
                QVERIFY(next >= 1 && next <= 12);
                // A square joins the frontier only when first seen. Steps that stay put or lead
                // back add nothing, so the loop ends after at most twelve squares.
                if (!reached.contains(next)) {
                    reached.insert(next);
                    frontier << next;
                }
            }
        }
        // The message gives the starting square, which the failed comparison alone would not show.
        QVERIFY2(reached.size() == 12, qPrintable(QString::number(from)));
    }
}

QTEST_APPLESS_MAIN(TestSquareNavigation)
#include "tst_squarenavigation.moc"
