/*
 * Pins down the board's arithmetic: the deal of the numbers 1 to 12, the square a point falls in,
 * the panel positions and the percentage. SeededRandom feeds many deals in a row, while
 * ScriptedRandom records the calls and dictates the draws, so that the order of a deal can be
 * worked out by hand. Slots, panels and squares count from 1; a 0 from squareAt means no square.
 */
#include "ScriptedRandom.h"
#include "SeededRandom.h"
#include "model/BoardModel.h"

#include <QTest>

#include <algorithm>

class TestBoardModel : public QObject {
    Q_OBJECT

private slots:
    void shuffleIsAlwaysAPermutation();
    void shuffleReseedsThenDrawsFromAShrinkingPool();
    void shuffleFollowsTheDrawsExactly();
    void squareTestIsStrict_data();
    void squareTestIsStrict();
    void tablesAgreeWithTheCrossShape();
    void percentageRoundsHalfToEven_data();
    void percentageRoundsHalfToEven();
};

void TestBoardModel::shuffleIsAlwaysAPermutation() {
    BoardModel model;
    SeededRandom random;
    QSet<QList<int>> deals;
    for (int run = 0; run < 500; ++run) {
        model.baraja(random);
        QList<int> deal;
        for (int i = 1; i <= 12; ++i)
            deal.append(model.orden(i));
        // Sorting drops the order, so equality means that each number from 1 to 12 was dealt
        // exactly once.
        QList<int> sorted = deal;
        std::sort(sorted.begin(), sorted.end());
        QCOMPARE(sorted, QList<int>({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
        deals.insert(deal);
    }
    // 500 deals out of 12! arrangements from a fair source: nearly all differ.
    QVERIFY(deals.size() > 490);
}

void TestBoardModel::shuffleReseedsThenDrawsFromAShrinkingPool() {
    BoardModel model;
    ScriptedRandom random;
    model.baraja(random);
    model.baraja(random);
    QStringList once{QStringLiteral("randomize")};
    // The pool shrinks by one with each draw, down to random(1), which is asked for though just
    // one number is left. Each shuffle starts with its own randomize.
    for (int n = 12; n >= 1; --n)
        once.append(QStringLiteral("random(%1)").arg(n));
    QCOMPARE(random.calls, once + once);
}

void TestBoardModel::shuffleFollowsTheDrawsExactly() {
    // Always drawing 0 takes pool[1] each time, which the last element then replaces.
    BoardModel model;
    ScriptedRandom zeros;
    model.baraja(zeros);
    QList<int> deal;
    for (int i = 1; i <= 12; ++i)
        deal.append(model.orden(i));
    // The draws take 1, 12, 11 and so on down to 2, and fill the deal from slot 12 back to slot 1:
    // orden(12) is 1, orden(11) is 12 and orden(1) is 2.
    QCOMPARE(deal, QList<int>({2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 1}));

    // Always drawing the last element leaves the identity.
    ScriptedRandom last({11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0});
    model.baraja(last);
    for (int i = 1; i <= 12; ++i)
        QCOMPARE(model.orden(i), i);
    QCOMPARE(model.homeSlot(7), BoardModel::casillas(7));
}

void TestBoardModel::squareTestIsStrict_data() {
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("square");
    // Square 3 spans 104..204 x 136..236.
    QTest::newRow("centre of square 3") << 154 << 186 << 3;
    QTest::newRow("just inside left edge") << 105 << 186 << 3;
    // The edges are outside: x has to be over 104 and under 204, so a point on the border belongs
    // to no square.
    QTest::newRow("on left edge") << 104 << 186 << 0;
    QTest::newRow("on right edge") << 204 << 186 << 0;
    QTest::newRow("on top edge") << 154 << 136 << 0;
    QTest::newRow("on bottom edge") << 154 << 236 << 0;
    QTest::newRow("just inside bottom-right") << 203 << 235 << 3;
    QTest::newRow("gap between 3 and 4") << 206 << 186 << 0;
    QTest::newRow("square 12") << 300 << 500 << 12;
    QTest::newRow("home deal") << 520 << 100 << 0;
}

void TestBoardModel::squareTestIsStrict() {
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(int, square);
    QCOMPARE(BoardModel::squareAt(x, y), square);
}

void TestBoardModel::tablesAgreeWithTheCrossShape() {
    // Upper and lower panels stand over the second panel of the row, 104 apart.
    for (int first : {1, 7}) {
        // For first = 1 the row is panels 2 to 5, with 3 as the front, 1 above it and 6 below; for
        // 7 it is 8 to 11, with 9, 7 and 12.
        const BoardPoint top = BoardModel::posPaneles(first);
        const BoardPoint front = BoardModel::posPaneles(first + 2);
        const BoardPoint bottom = BoardModel::posPaneles(first + 5);
        QCOMPARE(front.x, top.x);
        QCOMPARE(front.y - top.y, BoardModel::Pitch);
        QCOMPARE(bottom.x, front.x);
        QCOMPARE(bottom.y - front.y, BoardModel::Pitch);
        for (int k = first + 1; k < first + 4; ++k)
            QCOMPARE(BoardModel::posPaneles(k + 1).x - BoardModel::posPaneles(k).x, 104);
    }
}

void TestBoardModel::percentageRoundsHalfToEven_data() {
    QTest::addColumn<int>("aciertos");
    QTest::addColumn<int>("total");
    QTest::addColumn<int>("expected");
    QTest::newRow("1 of 12") << 1 << 12 << 8;
    QTest::newRow("6 of 12") << 6 << 12 << 50;
    QTest::newRow("10 of 12") << 10 << 12 << 83;
    QTest::newRow("11 of 12") << 11 << 12 << 92;
    QTest::newRow("12 of 12") << 12 << 12 << 100;
    // Halves tell the rounding rules apart: 12.5 goes down to 12, where half-up would give 13, and
    // 37.5 goes up to 38, where truncation would give 37.
    QTest::newRow("3 of 24 (12.5 to even)") << 3 << 24 << 12;
    QTest::newRow("9 of 24 (37.5 to even)") << 9 << 24 << 38;
    QTest::newRow("13 of 24") << 13 << 24 << 54;
    QTest::newRow("18 of 12, not held") << 18 << 12 << 150;
    QTest::newRow("0 of 12") << 0 << 12 << 0;
}

void TestBoardModel::percentageRoundsHalfToEven() {
    QFETCH(int, aciertos);
    QFETCH(int, total);
    QFETCH(int, expected);
    QCOMPARE(BoardModel::percentage(aciertos, total), std::optional<int>(expected));
    // A total of 0 gives nullopt, which keeps it apart from a true 0 such as 0 of 12.
    QCOMPARE(BoardModel::percentage(aciertos, 0), std::nullopt);
}

QTEST_GUILESS_MAIN(TestBoardModel)
#include "tst_boardmodel.moc"
