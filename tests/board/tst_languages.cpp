/*
 * Installs a language, builds windows afterwards and compares their texts with the data row: form,
 * start-up window, correction, pupil dialog and one of Qt's message boxes. A second test feeds
 * lists of languages to the choice itself and checks that the installed result agrees. The last
 * one takes the report before and after an install to show that it does not change. Translators
 * belong to the whole application, so cleanup() goes back to the C locale after each row.
 */
#include "dialogs/DatosAlumno.h"
#include "model/Report.h"
#include "platform/AppError.h"
#include "platform/BoardPanel.h"
#include "platform/PictureLoader.h"
#include "platform/Shape.h"
#include "platform/Translations.h"

#include "BoardFixture.h"

#include <QMessageBox>
#include <QPushButton>
#include <QTest>

// The program and Qt's own dialogs speak the locale's language, installed as the program body
// installs it; the results report and the fixed error texts stay as they are.
class TestLanguages : public QObject {
    Q_OBJECT

private slots:
    void cleanup();
    void windowsSpeakTheLanguage_data();
    void windowsSpeakTheLanguage();
    void languageListIsHonoured_data();
    void languageListIsHonoured();
    void reportAndFixedErrorsStaySpanish_data();
    void reportAndFixedErrorsStaySpanish();

private:
    static void install(const QString& locale);
    // Not a slot, so Qt Test does not run it as a test.
    static void localeRows();
};

void TestLanguages::install(const QString& locale) {
    // The catalogues come from the build folder, which the build passes in as a string literal, so
    // the tests need no installed program.
    Translations::install(QLocale(locale), QStringLiteral(REVADIZ_TRANSLATIONS_BUILD_DIR));
}

void TestLanguages::cleanup() {
    install(QStringLiteral("C"));
}

void TestLanguages::windowsSpeakTheLanguage_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("openCaption");
    QTest::addColumn<QString>("dataTitle");
    QTest::addColumn<QString>("informationTitle");
    QTest::addColumn<QString>("cancel");
    QTest::addColumn<QString>("squareName");
    QTest::addColumn<QString>("diagnosis");
    // Shared by the Spanish row and the German one, so that the fallback has to match Spanish word
    // for word.
    const QString spanish[] = {
        "&Abrir",
        "Datos del alumno",
        "Información",
        "Cancelar",
        "Cuadro 7 del sistema americano",
        "Aquí va la vista desde arriba (planta) de la cruz europea; has puesto la vista desde "
        "abajo: es la colocación del sistema americano."};
    QTest::newRow("es") << "es_ES" << spanish[0] << spanish[1] << spanish[2] << spanish[3]
                        << spanish[4] << spanish[5];
    QTest::newRow("ca") << "ca_ES"
                        << "&Obre"
                        << "Dades de l'alumne"
                        << "Informació"
                        << "Cancel·la"
                        << "Quadre 7 del sistema americà"
                        << "Aquí va la vista des de dalt (planta) de la creu europea; hi has "
                           "posat la vista des de baix: és la col·locació del sistema americà.";
    // Qt has no Galician or Basque catalogue: its buttons come from ours, not in English.
    QTest::newRow("gl") << "gl_ES"
                        << "&Abrir"
                        << "Datos do alumno"
                        << "Información"
                        << "Cancelar"
                        << "Cadro 7 do sistema americano"
                        << "Aquí vai a vista desde arriba (planta) da cruz europea; puxeches a "
                           "vista desde abaixo: é a colocación do sistema americano.";
    QTest::newRow("eu") << "eu_ES"
                        << "&Ireki"
                        << "Ikaslearen datuak"
                        << "Informazioa"
                        << "Utzi"
                        << "Sistema amerikarreko 7. laukia"
                        << "Hemen gurutze europarreko goiko bista (oinplanoa) doa; beheko bista "
                           "jarri duzu: sistema amerikarraren kokapena da.";
    QTest::newRow("en") << "en_GB"
                        << "&Open"
                        << "Pupil details"
                        << "Information"
                        << "Cancel"
                        << "Square 7 of the American system"
                        << "This square takes the view from above (plan) of the European cross; "
                           "you placed the view from below: that is where the American system "
                           "puts it.";
    // All six texts fall back together, the Cancel button of Qt's box included, so that no window
    // mixes two languages.
    QTest::newRow("other language stays Spanish")
        << "de_DE" << spanish[0] << spanish[1] << spanish[2] << spanish[3] << spanish[4]
        << spanish[5];
}

void TestLanguages::windowsSpeakTheLanguage() {
    QFETCH(QString, locale);
    QFETCH(QString, openCaption);
    QFETCH(QString, dataTitle);
    QFETCH(QString, informationTitle);
    QFETCH(QString, cancel);
    QFETCH(QString, squareName);
    QFETCH(QString, diagnosis);
    install(locale);

    BoardFixture board;
    // The information window opens at start-up and the driver closes it while the fixture is
    // built, so its title is already logged, as the single entry.
    QCOMPARE(board.driver().titles, QStringList{informationTitle});
    QCOMPARE(board.form().findChild<QPushButton*>(QStringLiteral("Open"))->text(), openCaption);
    QCOMPARE(board.form().Panel(7)->accessibleName(), squareName);
    // The European plans swapped: the pupil reads why in the language.
    board.freezeTiles();
    const BoardPoint plan = BoardModel::posPaneles(6);
    // View 1, the one from below, on the square of view 6, the plan, is enough for the diagnosis
    // of square 6; square 1 may stay empty.
    board.place(1, {plan.x, plan.y});
    board.form().CorrectClick(&board.form());
    QCOMPARE(board.form().RedFrame(6)->accessibleDescription(), diagnosis);
    TDatosBox datos(board.form().model(), &board.form());
    QCOMPARE(datos.windowTitle(), dataTitle);
    // The box need not be shown: its buttons get their texts when it is built, which is why it
    // comes after install().
    QMessageBox box(QMessageBox::NoIcon, QString(), QString(),
                    QMessageBox::Ok | QMessageBox::Cancel);
    QCOMPARE(box.button(QMessageBox::Cancel)->text(), cancel);
}

void TestLanguages::languageListIsHonoured_data() {
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("language");
    QTest::newRow("German, then English: English") << "de:en"
                                                   << "en";
    QTest::newRow("Spanish first: Spanish, not English") << "es:en"
                                                         << "es";
    // fr_FR is not spoken and is passed over; eu-ES, with a hyphen, still leads to eu once its
    // region is left off.
    QTest::newRow("regions written both ways") << "fr_FR:eu-ES"
                                               << "eu";
    QTest::newRow("none spoken: Spanish") << "de:fr"
                                          << "es";
    QTest::newRow("the C locale is passed over") << "C:gl"
                                                 << "gl";
    QTest::newRow("empty") << ""
                           << "es";
}

void TestLanguages::languageListIsHonoured() {
    QFETCH(QString, list);
    QFETCH(QString, language);
    // Without SkipEmptyParts an empty string would give a list of one empty language; the last
    // data row needs a list with nothing in it.
    const QStringList languages = list.split(QLatin1Char(':'), Qt::SkipEmptyParts);
    const QString folder = QStringLiteral(REVADIZ_TRANSLATIONS_BUILD_DIR);
    // Checked before install(), so a failure here points at the choosing rather than at the
    // loading.
    QCOMPARE(Translations::chosenLanguage(languages, folder, QStringLiteral("revadiz")), language);
    // The program body's install follows the same choice: its Qt buttons too.
    Translations::install(languages, folder);
    QMessageBox box(QMessageBox::NoIcon, QString(), QString(), QMessageBox::Cancel);
    const QString cancel = box.button(QMessageBox::Cancel)->text();
    // Both sides must be true or both false: English gives Cancel, and the Spanish, Galician and
    // Basque rows must give something else.
    QCOMPARE(cancel == QStringLiteral("Cancel"), language == QStringLiteral("en"));
}

void TestLanguages::localeRows() {
    QTest::addColumn<QString>("locale");
    // Spanish is left out, being the text the others are compared with.
    for (const char* locale : {"ca_ES", "gl_ES", "eu_ES", "en_GB"})
        QTest::newRow(locale) << QString::fromLatin1(locale);
}

void TestLanguages::reportAndFixedErrorsStaySpanish_data() {
    localeRows();
}

void TestLanguages::reportAndFixedErrorsStaySpanish() {
    QFETCH(QString, locale);
    BoardModel model;
    model.NombreAlumno = QStringLiteral("Ana");
    // Taken before install(), as the measure for the block built after it; the check of its first
    // line makes sure that both are Spanish and not just equal.
    const QStringList spanishBlock = Report::block(model);
    install(locale);

    QCOMPARE(Report::block(model), spanishBlock);
    QCOMPARE(spanishBlock.constFirst(), QStringLiteral("Práctica de Revadiz Ivuvode "));
    QCOMPARE(Report::Subject, QStringLiteral("Resultados del test de Revadiz Ivuvode:"));
    try {
        // The extension alone decides, so no such file has to exist; the expected message is
        // English in every row.
        PictureLoader::load(QStringLiteral("hoja.xyz"));
        // Reached only if load() returns without throwing.
        QFAIL("an unknown extension must fail");
    } catch (const AppError& error) {
        QCOMPARE(error.message(), QStringLiteral("Unknown picture file extension (.xyz)"));
    }
}

QTEST_MAIN(TestLanguages)
#include "tst_languages.moc"
