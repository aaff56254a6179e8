/*
 * Checks the fonts and text colours of three windows' controls against a table, one row to a
 * control, with the windows built afresh for that row. A control is found by its object name, and
 * its family, size and weight are read through QFontInfo, which gives the font really matched
 * rather than the one asked for. The other two tests cover what has no look of its own: the
 * windows and a plain label in them, and a bare widget tree on which WidgetLook::apply() is called
 * directly.
 */
#include "dialogs/DatosAlumno.h"
#include "dialogs/ZovoZadAbout.h"
#include "model/BoardModel.h"
#include "platform/FontSetup.h"
#include "platform/WidgetLook.h"

#include "BoardFixture.h"

#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

// The fonts and text colours the three windows' layouts give their controls, as they are drawn.
class TestWindowLooks : public QObject {
    Q_OBJECT

private slots:
    void controlsAreDrawnInTheirLook_data();
    void controlsAreDrawnInTheirLook();
    void windowsAndPlainControlsKeepTheWindowFont();
    void aControlWithoutALookIsLeftAsItIs();
};

namespace {

enum class Window { Board, About, Datos };

// The family drawn, without the foundry Qt names when a family comes from two of them.
QString familyDrawn(const QFont& font) {
    const QString family = QFontInfo(font).family();
    // Without a bracket indexOf() gives -1, and left(-1) returns the whole string, so a plain name
    // passes unchanged; "Foo [Bar]" gives "Foo".
    return family.left(family.indexOf(QLatin1String(" [")));
}

// The members are built from top to bottom and destroyed in reverse, so model is ready when datos
// is built from it and is still there when datos goes.
struct Windows {
    BoardFixture board;
    TAboutBox about{nullptr};
    BoardModel model;
    TDatosBox datos{model, nullptr};

    QWidget* get(Window which) {
        switch (which) {
        case Window::Board:
            return &board.form();
        case Window::About:
            return &about;
        case Window::Datos:
            return &datos;
        }
        return nullptr;
    }
};

} // namespace

void TestWindowLooks::controlsAreDrawnInTheirLook_data() {
    QTest::addColumn<Window>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QColor>("colour");
    const QString sans = FontSetup::Sans, comic = FontSetup::Comic;
    QTest::newRow("score") << Window::Board << "Contador" << sans << 19 << true
                           << QColor(0x00, 0xff, 0x00);
    QTest::newRow("score caption")
        << Window::Board << "Label3" << comic << 13 << false << QColor(Qt::black);
    QTest::newRow("gauge") << Window::Board << "Gauge1" << sans << 16 << true << QColor(Qt::black);
    QTest::newRow("system name") << Window::Board << "figura" << FontSetup::Gothic << 13 << true
                                 << QColor(0x00, 0x80, 0x80);
    QTest::newRow("title") << Window::About << "Label6" << sans << 24 << true
                           << QColor(0x00, 0x00, 0x80);
    QTest::newRow("title shadow") << Window::About << "Label1" << sans << 24 << true
                                  << QColor(Qt::white);
    QTest::newRow("subtitle") << Window::About << "Label5" << sans << 13 << true
                              << QColor(Qt::blue);
    QTest::newRow("notes") << Window::About << "Memo1" << comic << 12 << false << QColor(Qt::black);
    QTest::newRow("subject") << Window::Datos << "Label5" << sans << 13 << true << QColor(Qt::red);
    QTest::newRow("heading") << Window::Datos << "Label2" << sans << 19 << true
                             << QColor(0x00, 0x00, 0x80);
    QTest::newRow("name caption") << Window::Datos << "Label4" << comic << 15 << true
                                  << QColor(0x00, 0x80, 0x80);
    QTest::newRow("name box") << Window::Datos << "Alumno" << comic << 15 << true
                              << QColor(Qt::black);
    QTest::newRow("group box") << Window::Datos << "curso" << comic << 15 << true
                               << QColor(Qt::black);
}

void TestWindowLooks::controlsAreDrawnInTheirLook() {
    QFETCH(Window, window);
    QFETCH(QString, control);
    QFETCH(QString, family);
    QFETCH(int, pixels);
    QFETCH(bool, bold);
    QFETCH(QColor, colour);
    Windows windows;
    // Object names repeat between windows, so a row needs both: Label5 is blue in the about box
    // and red in the data box.
    auto* widget = windows.get(window)->findChild<QWidget*>(control);
    QVERIFY(widget);
    const QFontInfo drawn(widget->font());
    QCOMPARE(familyDrawn(widget->font()), family);
    QCOMPARE(drawn.pixelSize(), pixels);
    QCOMPARE(drawn.bold(), bold);
    // Text fields draw their text with the Text role and labels with WindowText. The cast finds
    // line edits only, so Memo1 is picked out by name; otherwise its row would read the labels'
    // role.
    const QPalette::ColorRole role =
        qobject_cast<QLineEdit*>(widget) || control == QLatin1String("Memo1")
            ? QPalette::Text
            : QPalette::WindowText;
    QCOMPARE(widget->palette().color(role), colour);
}

void TestWindowLooks::windowsAndPlainControlsKeepTheWindowFont() {
    Windows windows;
    for (const Window which : {Window::Board, Window::About, Window::Datos}) {
        QWidget* window = windows.get(which);
        QCOMPARE(familyDrawn(window->font()), FontSetup::Sans);
        // pixelSize() is -1 for a font set in points, so this also holds the windows to a size in
        // pixels.
        QCOMPARE(window->font().pixelSize(), 11);
    }
    // A control the layout gives no look of its own: the memory figure of the information box.
    auto* figure = windows.about.findChild<QLabel*>("PhysMem");
    QCOMPARE(figure->font(), windows.about.font());
    QCOMPARE(figure->palette().color(QPalette::WindowText),
             windows.about.palette().color(QPalette::WindowText));
}

void TestWindowLooks::aControlWithoutALookIsLeftAsItIs() {
    QWidget window;
    auto* plain = new QLabel(QStringLiteral("a"), &window);
    auto* coloured = new QLabel(QStringLiteral("b"), &window);
    coloured->setProperty("fontFamily", FontSetup::Comic);
    coloured->setProperty("fontPixels", 15);
    coloured->setProperty("fontUnderline", true);
    coloured->setProperty("textColor", QStringLiteral("#123456"));
    const QFont before = plain->font();
    WidgetLook::apply(&window);
    QCOMPARE(plain->font(), before);
    // Qt sets this attribute on a widget given a palette of its own; while it is clear, the label
    // goes on following its parent's colours.
    QVERIFY(!plain->testAttribute(Qt::WA_SetPalette));
    // The family asked for is compared here, not the one drawn, so the result does not depend on
    // the fonts installed.
    QCOMPARE(coloured->font().family(), FontSetup::Comic);
    QCOMPARE(coloured->font().pixelSize(), 15);
    QVERIFY(coloured->font().underline());
    QVERIFY(!coloured->font().bold());
    QCOMPARE(coloured->palette().color(QPalette::WindowText), QColor(0x12, 0x34, 0x56));
}

QTEST_MAIN(TestWindowLooks)
#include "tst_windowlooks.moc"
