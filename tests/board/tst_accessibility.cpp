/*
 * Reads the board window and the data dialog the way assistive technology does, through Qt's
 * QAccessible interfaces. Names, descriptions, roles and values are fetched by way of
 * accessible(), which ends the run if a widget has no interface, so the tests use its result
 * unchecked. Tests of the main window build a BoardFixture of their own, move or correct views
 * through it and then read the texts back; the gauge and dialog tests build just that one widget.
 */
#include "dialogs/DatosAlumno.h"
#include "platform/BoardPanel.h"
#include "platform/Gauge.h"
#include "platform/PictureBox.h"

#include "BoardFixture.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// The widget must not be null, as the failure message reads its object name. qFatal aborts the
// whole program; QVERIFY cannot be used here, because it leaves the function with a bare return.
// Qt owns the interface, so callers must not delete it.
QAccessibleInterface* accessible(QWidget* widget) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    if (!face)
        qFatal("no accessible interface for %s", qPrintable(widget->objectName()));
    return face;
}

QString nameOf(QWidget* widget) {
    return accessible(widget)->text(QAccessible::Name);
}

QString descriptionOf(QWidget* widget) {
    return accessible(widget)->text(QAccessible::Description);
}

} // namespace

// What a screen reader can say of every control of the main window and the data dialog.
class TestAccessibility : public QObject {
    Q_OBJECT

private slots:
    // Qt Test pairs a slot with the one of the same name plus _data and runs it once per row, so
    // the two must be renamed together.
    void controlsHaveNamesAndRoles_data();
    void controlsHaveNamesAndRoles();
    void panelsSayWhichSquare_data();
    void panelsSayWhichSquare();
    void tilesSayWhereTheyLie();
    void gaugeGivesItsValue_data();
    void gaugeGivesItsValue();
    void counterGivesTheScore();
    void dataBoxesAreNamedByTheirLabels_data();
    void dataBoxesAreNamedByTheirLabels();
};

// The control column holds object names for findChild. Roles are stored as int because QFETCH asks
// for int below; the two types must agree or the fetch aborts.
void TestAccessibility::controlsHaveNamesAndRoles_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("role");
    QTest::newRow("open") << "Open"
                          << "Abrir" << int(QAccessible::Button);
    QTest::newRow("correct") << "Correct"
                             << "Corregir vistas" << int(QAccessible::Button);
    QTest::newRow("undo") << "BitBtn2"
                          << "Deshacer" << int(QAccessible::Button);
    QTest::newRow("data") << "BitBtn3"
                          << "Datos" << int(QAccessible::Button);
    QTest::newRow("send") << "Op1"
                          << "Enviar" << int(QAccessible::Button);
    QTest::newRow("help") << "BitBtn1"
                          << "Ayuda" << int(QAccessible::Button);
    // Client is the role QAccessibleWidget takes by default, so for the two drawings it is the
    // name that tells the user something.
    QTest::newRow("European drawing")
        << "Figura1"
        << "Dibujo del objeto del sistema europeo" << int(QAccessible::Client);
    QTest::newRow("American drawing")
        << "Figura2"
        << "Dibujo del objeto del sistema americano" << int(QAccessible::Client);
    QTest::newRow("gauge") << "Gauge1"
                           << "Porcentaje de aciertos" << int(QAccessible::ProgressBar);
    QTest::newRow("counter") << "Contador"
                             << "Total aciertos" << int(QAccessible::StaticText);
}

void TestAccessibility::controlsHaveNamesAndRoles() {
    QFETCH(QString, control);
    QFETCH(QString, name);
    QFETCH(int, role);
    BoardFixture board;
    auto* widget = board.form().findChild<QWidget*>(control);
    QVERIFY(widget);
    QCOMPARE(nameOf(widget), name);
    QCOMPARE(int(accessible(widget)->role()), role);
}

// Squares 6 and 7 lie on either side of the change from the European to the American system; 1 and
// 12 are the ends of the range.
void TestAccessibility::panelsSayWhichSquare_data() {
    QTest::addColumn<int>("square");
    QTest::addColumn<QString>("name");
    QTest::newRow("1") << 1 << "Cuadro 1 del sistema europeo";
    QTest::newRow("6") << 6 << "Cuadro 6 del sistema europeo";
    QTest::newRow("7") << 7 << "Cuadro 7 del sistema americano";
    QTest::newRow("12") << 12 << "Cuadro 12 del sistema americano";
}

void TestAccessibility::panelsSayWhichSquare() {
    QFETCH(int, square);
    QFETCH(QString, name);
    BoardFixture board;
    QCOMPARE(nameOf(board.form().Panel(square)), name);
}

// Takes view 6 from one situation to the next and reads its description each time. Every step
// starts where the one before left the view, so their order matters.
void TestAccessibility::tilesSayWhereTheyLie() {
    BoardFixture board;
    board.freezeTiles();
    TForm1& form = board.form();
    for (int i = 1; i <= BoardModel::ViewCount; ++i) {
        QCOMPARE(nameOf(form.Vista(i)), QStringLiteral("Vista %1").arg(i));
        QCOMPARE(descriptionOf(form.Vista(i)), QStringLiteral("En su casilla"));
    }
    // Square 3 has its corner at (104, 136).
    board.drag(6, {{110, 140}, {112, 142}});
    // The corner (112, 142) puts the centre at (162, 192), inside square 3, which is 100 pixels
    // wide and high.
    QVERIFY(form.Vista(6)->Accepted());
    QCOMPARE(descriptionOf(form.Vista(6)), QStringLiteral("Sobre el cuadro 3"));
    board.drag(6, {{420, 300}, {422, 302}});
    QCOMPARE(descriptionOf(form.Vista(6)), QStringLiteral("Fuera de los cuadros"));
    // Its centre on the border line of square 3: not taken, it goes home.
    board.drag(6, {{60, 140}, {54, 140}});
    QVERIFY(!form.Vista(6)->Accepted());
    QCOMPARE(descriptionOf(form.Vista(6)), QStringLiteral("En su casilla"));
    // Correction sends each view to the square of its own number, so view 6 now names square 6.
    // Undoing after a correction keeps that destination, hence the same text again.
    form.CorrectClick(&form);
    QCOMPARE(descriptionOf(form.Vista(6)), QStringLiteral("Sobre el cuadro 6"));
    form.BitBtn2Click(&form);
    QCOMPARE(descriptionOf(form.Vista(6)), QStringLiteral("Sobre el cuadro 6"));
}

void TestAccessibility::gaugeGivesItsValue_data() {
    QTest::addColumn<int>("progress");
    QTest::addColumn<QString>("text");
    QTest::newRow("none") << 0 << "0%";
    QTest::newRow("half") << 50 << "50%";
    QTest::newRow("all") << 100 << "100%";
}

void TestAccessibility::gaugeGivesItsValue() {
    QFETCH(int, progress);
    QFETCH(QString, text);
    Gauge gauge;
    gauge.setProgress(progress);
    QAccessibleInterface* face = accessible(&gauge);
    // valueInterface() returns null for a widget that reports no value, so it is checked before
    // use.
    QAccessibleValueInterface* value = face->valueInterface();
    QVERIFY(value);
    QCOMPARE(value->currentValue().toInt(), progress);
    QCOMPARE(value->minimumValue().toInt(), 0);
    QCOMPARE(value->maximumValue().toInt(), 100);
    QCOMPARE(face->text(QAccessible::Value), text);
}

void TestAccessibility::counterGivesTheScore() {
    BoardFixture board;
    board.freezeTiles();
    TForm1& form = board.form();
    for (int k : {1, 2}) {
        const BoardPoint corner = BoardModel::posPaneles(k);
        board.place(k, {corner.x, corner.y});
    }
    // Must be set before the correction, which works out the gauge from it: 2 right of 4 gives 50.
    form.model().TotalVistas = 4;
    form.CorrectClick(&form);
    auto* counter = form.findChild<QLabel*>(QStringLiteral("Contador"));
    QCOMPARE(descriptionOf(counter), QStringLiteral("2"));
    QCOMPARE(accessible(form.findChild<Gauge*>(QStringLiteral("Gauge1")))
                 ->valueInterface()
                 ->currentValue()
                 .toInt(),
             50);
}

void TestAccessibility::dataBoxesAreNamedByTheirLabels_data() {
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("name");
    QTest::newRow("name") << "Label4"
                          << "Alumno"
                          << "Nombre y apellidos";
    QTest::newRow("group") << "Label6"
                           << "curso"
                           << "Curso y grupo";
}

void TestAccessibility::dataBoxesAreNamedByTheirLabels() {
    QFETCH(QString, label);
    QFETCH(QString, box);
    QFETCH(QString, name);
    // Declared before the dialog that receives it, and so destroyed after it.
    BoardModel model;
    TDatosBox datos(model, nullptr);
    auto* edit = datos.findChild<QLineEdit*>(box);
    QVERIFY(edit);
    // Qt takes the accessible name of a line edit from the label whose buddy it is, so a lost link
    // would also lose the name checked next.
    QCOMPARE(datos.findChild<QLabel*>(label)->buddy(), edit);
    QCOMPARE(nameOf(edit), name);
    QCOMPARE(int(accessible(edit)->role()), int(QAccessible::EditableText));
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
