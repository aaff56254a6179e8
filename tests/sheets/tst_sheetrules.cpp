/*
 * Checks three rules of SheetRules against tables of input and exact Spanish wording: what may
 * name a sheet, when two objects would repeat their views, and how a pair of identical views is
 * put into words. A _data slot fills the table and the slot of the same name runs once per row. An
 * empty fault column means that the rule accepts the input. The messages are compared whole, so a
 * change of wording in the rules fails here.
 */
#include "sheets/SheetRules.h"

#include <QtTest>

// The rules of a sheet that revadiz-sheet and the editor share.
class TestSheetRules : public QObject {
    Q_OBJECT

private slots:
    void names_data();
    void names();
    void sameObjects_data();
    void sameObjects();
    void twinsInWords_data();
    void twinsInWords();
};

void TestSheetRules::names_data() {
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("fault"); // of the title as a name
    QTest::addColumn<QString>("name");  // made from it
    QTest::newRow("plain") << "Rampa doble"
                           << ""
                           << "Rampa doble";
    QTest::newRow("empty") << ""
                           << "no puede estar vacío"
                           << "";
    // Nothing usable is left of «.» or «..», so the name made from them is empty.
    QTest::newRow("dot") << "."
                         << "no puede ser «.» ni «..»"
                         << "";
    QTest::newRow("dots") << ".."
                          << "no puede ser «.» ni «..»"
                          << "";
    // The two functions differ here: nameFault refuses the separator, while nameFrom drops it and
    // keeps the letters around it.
    QTest::newRow("path") << "a/b"
                          << "no puede llevar «/» ni «\\»: la hoja se escribe siempre en "
                             "la carpeta de salida, con un nombre sin ruta"
                          << "ab";
    QTest::newRow("backslash") << "a\\b"
                               << "no puede llevar «/» ni «\\»: la hoja se escribe "
                                  "siempre en la carpeta de salida, con un nombre sin "
                                  "ruta"
                               << "ab";
    QTest::newRow("control") << "a\tb"
                             << "no puede llevar caracteres de control"
                             << "ab";
    // The blanks are no fault because names() trims the title before nameFault sees it; nameFrom
    // gets the title as it stands and has to trim it itself.
    QTest::newRow("blanks around") << "  Te  "
                                   << ""
                                   << "Te";
}

void TestSheetRules::names() {
    QFETCH(QString, title);
    QFETCH(QString, fault);
    QFETCH(QString, name);
    QCOMPARE(SheetRules::nameFault(title.trimmed()), fault);
    QCOMPARE(SheetRules::nameFrom(title), name);
}

void TestSheetRules::sameObjects_data() {
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second"); // empty: one object, turned for the second cross
    QTest::addColumn<QString>("firstSurface");
    QTest::addColumn<QString>("secondSurface");
    QTest::addColumn<QString>("fault");
    const QString same = QStringLiteral("los dos objetos son iguales y están en la misma "
                                        "posición: sus vistas se repetirían en las dos cruces");
    QTest::newRow("different") << "XX\nX."
                               << "XXX"
                               << ""
                               << ""
                               << "";
    QTest::newRow("same shape") << "XX\nX."
                                << "XX\nX."
                                << ""
                                << "" << same;
    // The same L two columns further right: empty cells around a shape must not make it another
    // one.
    QTest::newRow("same shape, moved in the text") << "XX\nX."
                                                   << "..XX\n..X."
                                                   << ""
                                                   << "" << same;
    // A square of 2 by 2 cells looks the same after a quarter turn, so the second cross would
    // repeat the first; the L of the next row does not.
    QTest::newRow("one object, alike turned")
        << "XX\nXX"
        << ""
        << ""
        << ""
        << "el objeto es igual tras un cuarto de vuelta: dé un segundo objeto distinto";
    QTest::newRow("one object") << "XX\nX."
                                << ""
                                << ""
                                << ""
                                << "";
    // The test makes no such files, so equal paths alone must give the fault.
    QTest::newRow("the same surface file") << ""
                                           << ""
                                           << "/m/codo.stl"
                                           << "/m/codo.stl" << same;
    QTest::newRow("two surface files") << ""
                                       << ""
                                       << "/m/codo.stl"
                                       << "/m/eje.stl"
                                       << "";
    QTest::newRow("a surface and a model") << ""
                                           << "X"
                                           << "/m/codo.stl"
                                           << ""
                                           << "";
}

void TestSheetRules::sameObjects() {
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, firstSurface);
    QFETCH(QString, secondSurface);
    QFETCH(QString, fault);
    const auto object = [](const QString& text, const QString& surface) {
        return SheetRules::Object{
            text.isEmpty() ? std::nullopt : std::optional(SolidModel::parse(text)), surface};
    };
    // Either column of the second object is enough to make it exist; with both empty, the rule
    // gets nullopt and judges the first object against its own quarter turn.
    const bool two = !second.isEmpty() || !secondSurface.isEmpty();
    const auto other = two ? std::optional(object(second, secondSurface)) : std::nullopt;
    QCOMPARE(SheetRules::sameObjectFault(object(first, firstSurface), other), fault);
}

void TestSheetRules::twinsInWords_data() {
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<QString>("words");
    // Squares 1 to 6 are the first object and 7 to 12 the second. Square 2 and square 10 both hold
    // the view from the right, so the sentence names that view once and leaves open which object
    // to change.
    QTest::newRow("the same view of both")
        << 2 << 10
        << "las vistas 2 y 10 son idénticas (la vista desde la derecha de los dos objetos): "
           "cambie uno de los objetos donde se ve desde la derecha";
    // Both squares belong to one object, so the advice is to add something that tells the two
    // views apart.
    QTest::newRow("two views of the first")
        << 1 << 3
        << "las vistas 1 y 3 son idénticas (desde abajo y de frente del primer objeto): añada "
           "algo que se vea desde abajo y no de frente";
    QTest::newRow("two views of the second")
        << 7 << 12
        << "las vistas 7 y 12 son idénticas (desde arriba y desde abajo del segundo objeto): "
           "añada algo que se vea desde arriba y no desde abajo";
    // Neither the object nor the view is shared, so the sentence names both in full.
    QTest::newRow("different views of each")
        << 3 << 7
        << "las vistas 3 y 7 son idénticas (de frente del primer objeto y desde arriba del "
           "segundo): cambie uno de los objetos donde se ve así";
}

void TestSheetRules::twinsInWords() {
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(QString, words);
    QCOMPARE(SheetRules::twin(a, b), words);
}

QTEST_GUILESS_MAIN(TestSheetRules)
#include "tst_sheetrules.moc"
