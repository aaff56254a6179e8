// The way through the levels: two right in a row move up, a mistake gives the same kind again at
// the same level, and what a teacher fixes holds.
#include "croquis/ModelSource.h"
#include "croquis/Progress.h"
#include "croquis/SchoolChoice.h"

#include <QSettings>
#include <QTemporaryDir>

#include <QTest>

namespace {

// One object per level 1, 2 and 4, each a column of that many cubes.
std::vector<Progress::Model> models() {
    std::vector<Progress::Model> result;
    // No object has level 3, which leaves a gap for the climb to pass over. Level 2, for example,
    // repeats the one-cube layer twice and gives a column of two.
    for (int level : {1, 2, 4}) {
        const QByteArray text = QByteArray("capa\nX\n").repeated(level);
        result.push_back({QStringLiteral("columna-%1").arg(level),
                          ModelSource::parse(text, QStringLiteral("m")).front(), level});
    }
    return result;
}

} // namespace

class TestCroquisProgress : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void schoolSettingsAreRead();
    void resultsMoveThroughTheLevels_data();
    void resultsMoveThroughTheLevels();
    void teachersChoiceHolds();

private:
    QTemporaryDir config_;
};

void TestCroquisProgress::initTestCase() {
    // The school's settings of this test, in place of the machine's.
    QVERIFY(QDir().mkpath(config_.filePath("revadiz-ivuvode")));
    QFile file(config_.filePath("revadiz-ivuvode/escuela.conf"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[croquis]\nnivel=3\nejercicios=01-escalon, 06-rampa/2\n");
    file.close();
    // setPath affects only QSettings objects made after it, so it has to come before the first
    // SchoolChoice call.
    QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope, config_.path());
    qputenv("HOME", config_.path().toLocal8Bit());
}

void TestCroquisProgress::schoolSettingsAreRead() {
    QCOMPARE(SchoolChoice::level(), 3);
    QCOMPARE(SchoolChoice::exercises(),
             (QStringList{QStringLiteral("01-escalon"), QStringLiteral("06-rampa/2")}));
}

// In these rows the expected kind is the number of right results modulo three, as a mistake adds
// nothing: "rmr" has two and gives 2, "rrrr" has four and gives 1. "rrrr" climbs from level 1 to 2
// with the first pair and, level 3 being empty, to 4 with the second.
void TestCroquisProgress::resultsMoveThroughTheLevels_data() {
    QTest::addColumn<QString>("results"); // r: right, m: mistake
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("kind"); // of the next exercise
    QTest::newRow("none") << "" << 1 << 0;
    QTest::newRow("one right") << "r" << 1 << 1;
    QTest::newRow("two right move up") << "rr" << 2 << 2;
    QTest::newRow("a mistake keeps the kind") << "rm" << 1 << 1;
    QTest::newRow("a mistake breaks the run") << "rmr" << 1 << 2;
    QTest::newRow("a level without models is passed over") << "rrrr" << 4 << 1;
    QTest::newRow("the top level stays") << "rrrrrr" << 4 << 0;
}

void TestCroquisProgress::resultsMoveThroughTheLevels() {
    QFETCH(QString, results);
    QFETCH(int, level);
    QFETCH(int, kind);
    // A draw fixed at 0 takes chance out, so that kind and model depend on the results alone.
    Progress progress(models(), [](int) { return 0; });
    for (const QChar r : results) {
        progress.next();
        progress.record(r == QLatin1Char('r'));
    }
    QCOMPARE(progress.level(), level);
    const Exercise next = progress.next();
    QCOMPARE(int(next.kind()), kind);
    // With one model per level, the name shows that the exercise itself comes from the level
    // reported.
    QCOMPARE(next.name(), QStringLiteral("columna-%1").arg(level));
}

void TestCroquisProgress::teachersChoiceHolds() {
    Progress fixed(models(), [](int) { return 0; });
    fixed.fixLevel(2);
    // Four right results would reach level 4 if the level were free, as the row "rrrr" shows.
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(fixed.next().name(), QStringLiteral("columna-2"));
        fixed.record(true);
    }
    QCOMPARE(fixed.level(), 2);

    Progress listed(models(), [](int) { return 0; });
    // A list with no known name is refused and leaves the models as they were, so level 1 is still
    // served.
    QVERIFY(!listed.keepOnly({QStringLiteral("otra")}));
    QCOMPARE(listed.next().name(), QStringLiteral("columna-1"));
    // One known name is enough: the unknown one is ignored, and the level moves to 4, where the
    // remaining model is, with no result recorded.
    QVERIFY(listed.keepOnly({QStringLiteral("columna-4"), QStringLiteral("otra")}));
    QCOMPARE(listed.level(), 4);
    QCOMPARE(listed.next().name(), QStringLiteral("columna-4"));
}

QTEST_MAIN(TestCroquisProgress)
#include "tst_croquisprogress.moc"
