// Drawings of a view graded against its lines: maximal segments whatever the pieces, the
// differences a pupil can make, and the command line that teachers and scripts use.
#include "croquis/ExerciseGrade.h"
#include "croquis/Grader.h"
#include "croquis/GraderCommand.h"
#include "croquis/LineWork.h"
#include "croquis/ModelSource.h"
#include "croquis/StrokeText.h"

#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

namespace {

// A 3 x 2 x 1 slab with two cubes on its back row at the left: the library's step.
const char* kStep = "capa\nXXX\nXXX\ncapa\nXX.\n...\n";
// Its left side view: the step's edge behind the cubes is hidden.
const char* kStepLeft = "0 0 0 2 visible\n0 0 2 0 visible\n0 2 1 2 visible\n1 1 1 2 visible\n"
                        "1 1 2 1 visible\n2 0 2 1 visible\n0 1 1 1 oculta\n";

QStringList lines(const QString& text) {
    return text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// Turns a grade into text that a data row can state: the overall result, then one line per
// difference. Sorting makes it independent of the order in which the grader finds them, so
// expected texts list falta, then sobra, then tipo, with strokes by coordinates inside each group.
QString gradeText(const QString& solution, const QString& drawing) {
    const Grader::Grade grade =
        Grader::grade(LineWork(StrokeText::parse(solution)), LineWork(StrokeText::parse(drawing)));
    std::vector<Grader::Mark> differences = grade.differences();
    std::sort(differences.begin(), differences.end());
    QStringList text{grade.correct() ? QStringLiteral("correcto") : QStringLiteral("incorrecto")};
    // Indexed by the numeric value of the verdict, so the words must stay in the enumerators'
    // order; a new verdict without a word here would read past the end.
    const char* words[] = {"bien", "falta", "sobra", "tipo"};
    for (const Grader::Mark& m : differences)
        text << QString::fromLatin1(words[int(m.verdict)]) + ' ' + StrokeText::format(m.stroke);
    return text.join('\n');
}

struct Run {
    int code;
    QString out;
    QString err;
};

// Takes over the stream: it is closed here, which also removes a file made by tmpfile. The rewind
// is needed because writing left the position at the end, where fread would return 0 at once.
QString readAll(std::FILE* f) {
    std::rewind(f);
    QByteArray bytes;
    char buffer[4096];
    while (const std::size_t n = std::fread(buffer, 1, sizeof buffer, f))
        bytes.append(buffer, qsizetype(n));
    std::fclose(f);
    return QString::fromUtf8(bytes);
}

// Runs the command inside this process, with temporary files in place of its output and error
// streams. The program name goes first, as in argv, so args begins with the first option.
Run command(const QStringList& args) {
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    const int code =
        GraderCommand::run(QStringList{QStringLiteral("revadiz-croquis")} + args, out, err);
    return {code, readAll(out), readAll(err)};
}

} // namespace

// Tests the grader in layers on one small model: strokes merged into lines, drawings graded
// against a solution, views graded by the place they are drawn in, and the command that reads
// models and drawings from files. kStepLeft ties them together: it is the solution that drawings
// are graded against and also the output expected from the command for that view.
class TestCroquisGrader : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void piecesMakeMaximalSegments_data();
    void piecesMakeMaximalSegments();
    void drawingsGetTheirVerdicts_data();
    void drawingsGetTheirVerdicts();
    void linesRightOfLinesNeeded();
    void solutionOfTheStep_data();
    void solutionOfTheStep();
    void placesGetTheirVerdicts_data();
    void placesGetTheirVerdicts();
    void commandGradesADrawing();
    void commandFaults_data();
    void commandFaults();

private:
    QString write(const QString& name, const QByteArray& text);
    QTemporaryDir dir_;
};

void TestCroquisGrader::initTestCase() {
    // Set once before the first test, so code that looks under HOME finds the temporary directory
    // and not the user's own files.
    qputenv("HOME", dir_.path().toLocal8Bit());
}

// Returns the full path, ready to pass as an argument. A failed write aborts the run, since the
// command would otherwise be blamed for a missing file. Writing a name again replaces its content,
// and the file is closed on return, before the command opens it.
QString TestCroquisGrader::write(const QString& name, const QByteArray& text) {
    QFile file(dir_.filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
        qFatal("cannot write %s", qPrintable(file.fileName()));
    return file.fileName();
}

void TestCroquisGrader::piecesMakeMaximalSegments_data() {
    QTest::addColumn<QString>("drawn");
    QTest::addColumn<QString>("segments");
    QTest::newRow("split") << "0 0 1 0 visible\n1 0 3 0 visible"
                           << "0 0 3 0 visible";
    QTest::newRow("reversed") << "3 0 0 0 visible"
                              << "0 0 3 0 visible";
    QTest::newRow("overlapping") << "0 0 2 0 visible\n1 0 3 0 visible"
                                 << "0 0 3 0 visible";
    QTest::newRow("diagonal in pieces") << "2 2 1 1 oculta\n0 0 1 1 oculta"
                                        << "0 0 2 2 oculta";
    // Nodes may lie at halves, with a point or a comma as decimal sign: 0 to 0.5 and 0,5 to 1 join
    // into 0 to 1.
    QTest::newRow("half nodes") << "0 0 0.5 0 visible\n0,5 0 1 0 visible"
                                << "0 0 1 0 visible";
    QTest::newRow("hidden under visible") << "0 0 4 0 oculta\n1 0 2 0 visible"
                                          << "1 0 2 0 visible\n0 0 1 0 oculta\n2 0 4 0 oculta";
    QTest::newRow("parallel lines apart") << "0 0 1 0 visible\n0 1 1 1 visible"
                                          << "0 0 1 0 visible\n0 1 1 1 visible";
    QTest::newRow("collinear with a gap") << "0 0 1 0 visible\n2 0 3 0 visible"
                                          << "0 0 1 0 visible\n2 0 3 0 visible";
    QTest::newRow("comments and blanks") << "# base\n\n  0 0 1 0 visible  # abajo\n"
                                         << "0 0 1 0 visible";
}

void TestCroquisGrader::piecesMakeMaximalSegments() {
    QFETCH(QString, drawn);
    QFETCH(QString, segments);
    QStringList made;
    for (const Stroke& s : LineWork(StrokeText::parse(drawn)).strokes())
        made << StrokeText::format(s);
    // Compared without sorting, so the order and direction of the segments are part of what is
    // checked.
    QCOMPARE(made, lines(segments));
}

void TestCroquisGrader::drawingsGetTheirVerdicts_data() {
    QTest::addColumn<QString>("drawing");
    QTest::addColumn<QString>("verdict");
    const QString left = QString::fromLatin1(kStepLeft);
    QTest::newRow("as printed") << left << "correcto";
    QTest::newRow("split and reversed")
        << "2 0 0 0 visible\n0 0 0 1 visible\n0 2 0 1 visible\n0 2 0.5 2 visible\n"
           "1 2 0.5 2 visible\n1 1 1 2 visible\n2 1 1 1 visible\n2 0 2 1 visible\n"
           "1 1 0 1 oculta"
        << "correcto";
    // The base is already visible from 0 0 to 2 0, so the hidden stroke is absorbed and no sobra
    // appears.
    QTest::newRow("hidden line under a visible one counts for nothing") << left + "0 0 2 0 oculta\n"
                                                                        << "correcto";
    QTest::newRow("hidden edge missing")
        << left.section('\n', 0, 5) << "incorrecto\nfalta 0 1 1 1 oculta";
    // Only the undrawn stretch is named, 1 0 to 2 0, not the whole base. left is const and serves
    // the other rows, so the replacement works on a copy.
    QTest::newRow("part of a line missing")
        << QString(left).replace("0 0 2 0 visible", "0 0 1 0 visible")
        << "incorrecto\nfalta 1 0 2 0 visible";
    QTest::newRow("extra line") << left + "0 0 1 1 visible"
                                << "incorrecto\nsobra 0 0 1 1 visible";
    // The stroke covers two lines of the solution: from 1 1 to 2 1 it is right, and from 0 1 to 1
    // 1 it has the wrong kind. That makes one tipo, not a falta plus a sobra.
    QTest::newRow("visible line over the hidden edge") << left + "0 1 2 1 visible"
                                                       << "incorrecto\ntipo 0 1 1 1 oculta";
    QTest::newRow("line too long")
        << QString(left).replace("0 2 1 2", "0 2 2 2") << "incorrecto\nsobra 1 2 2 2 visible";
    // A tipo mark carries the kind the solution asks for, oculta, not the one drawn.
    QTest::newRow("hidden drawn visible")
        << QString(left).replace("0 1 1 1 oculta", "0 1 1 1 visible")
        << "incorrecto\ntipo 0 1 1 1 oculta";
    QTest::newRow("visible drawn hidden")
        << QString(left).replace("1 1 1 2 visible", "1 1 1 2 oculta")
        << "incorrecto\ntipo 1 1 1 2 visible";
    QTest::newRow("nothing drawn")
        << ""
        << "incorrecto\nfalta 0 0 0 2 visible\nfalta 0 0 2 0 visible\nfalta 0 1 1 1 oculta\n"
           "falta 0 2 1 2 visible\nfalta 1 1 1 2 visible\nfalta 1 1 2 1 visible\n"
           "falta 2 0 2 1 visible";
    // The right side view drawn in the left one's box: mirrored, the step on the other side.
    QTest::newRow("the other side view")
        << "0 0 0 1 visible\n0 0 2 0 visible\n0 1 2 1 visible\n1 1 1 2 visible\n1 2 2 2 visible\n"
           "2 0 2 2 visible"
        << "incorrecto\nfalta 0 1 0 2 visible\nfalta 0 2 1 2 visible\nsobra 1 2 2 2 visible\n"
           "sobra 2 1 2 2 visible\ntipo 0 1 1 1 oculta";
}

void TestCroquisGrader::drawingsGetTheirVerdicts() {
    QFETCH(QString, drawing);
    QFETCH(QString, verdict);
    QCOMPARE(gradeText(QString::fromLatin1(kStepLeft), drawing), verdict);
}

void TestCroquisGrader::linesRightOfLinesNeeded() {
    // Two of seven lines wrong: one drawn short, the hidden one drawn visible.
    const QString drawing = QString::fromLatin1(kStepLeft)
                                .replace("0 0 2 0 visible", "0 0 1 0 visible")
                                .replace("0 1 1 1 oculta", "0 1 1 1 visible");
    const Grader::Grade grade =
        Grader::grade(LineWork(StrokeText::parse(kStepLeft)), LineWork(StrokeText::parse(drawing)));
    QCOMPARE(grade.linesNeeded, 7);
    // Lines count whole: the base drawn to half its length earns nothing, so 7 - 2 = 5.
    QCOMPARE(grade.linesRight, 5);
}

void TestCroquisGrader::solutionOfTheStep_data() {
    QTest::addColumn<QString>("view");
    QTest::addColumn<QString>("solution");
    // The cubes stand on the back row, so the slab's front top edge shows over the full width, 0 1
    // to 3 1. The left edges of slab and cubes fall on one line and come out as a single 0 0 to 0
    // 2.
    QTest::newRow("alzado") << "alzado"
                            << "0 0 0 2 visible\n0 0 3 0 visible\n0 1 3 1 visible\n"
                               "0 2 2 2 visible\n2 1 2 2 visible\n3 0 3 1 visible";
    QTest::newRow("perfil-izquierdo") << "perfil-izquierdo" << kStepLeft;
    // From below the slab covers the cubes, so their two edges inside the outline are oculta; the
    // other two coincide with the outline.
    QTest::newRow("inferior") << "inferior"
                              << "0 0 0 2 visible\n0 0 3 0 visible\n0 2 3 2 visible\n"
                                 "3 0 3 2 visible\n0 1 2 1 oculta\n2 0 2 1 oculta";
    // From behind, left and right swap, so the cubes span 1 to 3. They are flush with the slab's
    // back, so no visible line parts them from it; the edge at height 1 on their far side is
    // oculta.
    QTest::newRow("posterior") << "posterior"
                               << "0 0 0 1 visible\n0 0 3 0 visible\n0 1 1 1 visible\n"
                                  "1 1 1 2 visible\n1 2 3 2 visible\n3 0 3 2 visible\n"
                                  "1 1 3 1 oculta";
}

void TestCroquisGrader::solutionOfTheStep() {
    QFETCH(QString, view);
    QFETCH(QString, solution);
    const Run run = command({QStringLiteral("--solucion"), write("step.txt", kStep), view});
    QCOMPARE(run.code, 0);
    QCOMPARE(lines(run.out), lines(solution));
}

using Place = Placement::Place;
using System = Placement::System;
// What the pupil draws in each place: the view that goes there in a system, or nothing.
using Drawn = QList<QPair<int, QString>>; // place, "alzado" or "planta" of the European system

void TestCroquisGrader::placesGetTheirVerdicts_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("system");
    // Each pair is a place and the system, eu or am, whose view for that place is drawn there.
    // Naming the system the exercise does not use can put a view where it does not belong.
    QTest::addColumn<Drawn>("drawn");
    QTest::addColumn<bool>("correct");
    QTest::addColumn<QString>("sentence");
    const int three = int(Exercise::Kind::ThreeViews), missing = int(Exercise::Kind::MissingView);
    const int eu = int(System::European), am = int(System::American);
    const int above = int(Place::Above), below = int(Place::Below), centre = int(Place::Centre),
              left = int(Place::Left), right = int(Place::Right);
    QTest::newRow("three views in their places")
        << three << eu << Drawn{{centre, "eu"}, {below, "eu"}, {right, "eu"}} << true << "";
    // Above the alzado the American system has the planta and the European one the view from
    // below, so this planta has the right lines in the wrong place.
    QTest::newRow("plan in the other system's place")
        << three << eu << Drawn{{centre, "eu"}, {above, "am"}, {right, "eu"}} << false
        << "Has dibujado la planta en el sitio del sistema americano: en el sistema europeo va "
           "debajo del alzado";
    // The European system puts the perfil derecho on the left and the American one on the right,
    // hence left with eu in an American exercise.
    QTest::newRow("side view in the other system's place")
        << three << am << Drawn{{centre, "am"}, {above, "am"}, {left, "eu"}} << false
        << "Has dibujado el perfil derecho en el sitio del sistema europeo: en el sistema "
           "americano va a la derecha del alzado";
    QTest::newRow("a missing view in its place")
        << missing << am << Drawn{{right, "am"}} << true << "";
    QTest::newRow("a box left empty") << three << eu << Drawn{{centre, "eu"}, {below, "eu"}}
                                      << false << "Falta una arista visible en el perfil izquierdo";
}

void TestCroquisGrader::placesGetTheirVerdicts() {
    QFETCH(int, kind);
    QFETCH(int, system);
    QFETCH(Drawn, drawn);
    QFETCH(bool, correct);
    QFETCH(QString, sentence);
    const SolidModel step = ModelSource::parse(kStep, QStringLiteral("step")).front();
    // Choice 2 asks for the perfil in a missing view exercise.
    const Exercise exercise(Exercise::Kind(kind), step, QStringLiteral("step"), System(system), 2);
    std::map<Place, std::vector<Stroke>> drawings;
    for (const auto& [place, from] : drawn) {
        const System s = from == QStringLiteral("eu") ? System::European : System::American;
        // Each drawing is the model's own solution for the chosen view, so its lines are right and
        // only its place can be wrong.
        drawings[Place(place)] = exercise.solutionOf(Placement::viewAt(s, Place(place))).strokes();
    }
    const ExerciseGrade grade(exercise, drawings);
    QCOMPARE(grade.correct(), correct);
    QStringList said;
    for (const ExerciseGrade::Sentence& s : grade.sentences())
        said << s.text;
    QCOMPARE(said.isEmpty(), sentence.isEmpty());
    // Other sentences may accompany the expected one, but contains on a string list compares whole
    // entries, so the wording must match in full.
    QVERIFY2(sentence.isEmpty() || said.contains(sentence), qPrintable(said.join('|')));
}

void TestCroquisGrader::commandGradesADrawing() {
    const QString model = write("two.txt", QByteArray(kStep) + "segundo objeto\ncapa\nX\n");
    const Run right = command({QStringLiteral("--corregir"), model,
                               QStringLiteral("perfil-izquierdo"), write("right.txt", kStepLeft)});
    QCOMPARE(right.code, 0);
    QCOMPARE(right.out, QStringLiteral("correcto\n"));
    // --segundo picks the object after the text line in the model, a single cube whose planta is a
    // unit square. One side is drawn, so three are missing.
    const Run second =
        command({QStringLiteral("--corregir"), QStringLiteral("--segundo"), model,
                 QStringLiteral("planta"), write("square.txt", "0 0 1 0 visible\n")});
    // The exit code is 0 for a wrong drawing too: it tells that the grading ran, and the verdict
    // is in the output.
    QCOMPARE(second.code, 0);
    QCOMPARE(second.out, QStringLiteral("incorrecto\nfalta 0 0 0 1 visible\nfalta 0 1 1 1 visible\n"
                                        "falta 1 0 1 1 visible\n"));
}

void TestCroquisGrader::commandFaults_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("message");
    // QtTest calls this function once before its rows run, so the files of all rows exist together
    // and each needs a name of its own.
    const QString model = write("fault-step.txt", kStep);
    const QString fine = write("fine.txt", "0 0 1 0 visible\n");
    QTest::newRow("view") << QStringList{"--solucion", model, "lateral"}
                          << "«lateral» no es una vista";
    QTest::newRow("model") << QStringList{"--solucion", write("bad.txt", "capa\nXQ\n"), "alzado"}
                           << "bad.txt: línea 2";
    QTest::newRow("missing model") << QStringList{"--solucion", dir_.filePath("none.txt"), "alzado"}
                                   << "none.txt: no se puede leer";
    QTest::newRow("surface") << QStringList{"--solucion", write("a.stl", "solid a\n"), "alzado"}
                             << "es una superficie";
    QTest::newRow("no second object") << QStringList{"--segundo", "--solucion", model, "alzado"}
                                      << "el modelo tiene un solo objeto";
    QTest::newRow("kind of line") << QStringList{"--corregir", model, "alzado",
                                                 write("k.txt", "0 0 1 0 gruesa\n")}
                                  << "k.txt: línea 1: «gruesa» no es un tipo de línea";
    QTest::newRow("coordinate") << QStringList{"--corregir", model, "alzado",
                                               write("c.txt", "# x\n0 0 uno 0 visible\n")}
                                << "c.txt: línea 2: «uno» no es una coordenada";
    QTest::newRow("fields") << QStringList{"--corregir", model, "alzado", write("f.txt", "0 0 1\n")}
                            << "f.txt: línea 1: se esperaban cinco campos";
    QTest::newRow("no length") << QStringList{"--corregir", model, "alzado",
                                              write("p.txt", "1 1 1 1 visible\n")}
                               << "los dos extremos del trazo son el mismo punto";
    QTest::newRow("no drawing") << QStringList{"--corregir", model, "alzado"}
                                << "faltan argumentos";
    // The drawing is supplied as well, so asking for both modes is the only fault in these
    // arguments.
    QTest::newRow("both") << QStringList{"--corregir", "--solucion", model, "alzado", fine}
                          << "dé --solucion o --corregir";
    QTest::newRow("unknown option")
        << QStringList{"--solution", model, "alzado"} << "opción desconocida";
}

void TestCroquisGrader::commandFaults() {
    QFETCH(QStringList, args);
    QFETCH(QString, message);
    const Run run = command(args);
    // Code 2 marks a fault, against 0 for a completed run. The output stays empty so that a script
    // cannot take an error for a verdict, and the message is matched in part because more text,
    // such as a path, can surround it.
    QCOMPARE(run.code, 2);
    QCOMPARE(run.out, QString());
    QVERIFY2(run.err.contains(message), qPrintable(run.err));
}

QTEST_MAIN(TestCroquisGrader)
#include "tst_croquisgrader.moc"
