/*
 * Runs the sheet tool as a separate process on files made in a temporary folder, and judges it by
 * its exit code, its words and the files it leaves. A table of cases drives the first test: its
 * rows use short marks for paths, which messagesAndExitCodes replaces in both the arguments and
 * the expected words. The state of the folder is read by contentsUnder before and after a run, so
 * a stray or altered file fails the test as surely as a missing one. Two further tests cover a
 * file that cannot be written in full and a model that is a named pipe.
 */
#include "FileSizeLimit.h"
#include "PipeWatchdog.h"

#include "sheets/meshgen/MeshWriter.h"
#include "sheets/meshgen/Solids.h"

#include <QDir>
#include <QDirIterator>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

namespace {

// Two objects that make a sheet: a slab with a cube on its front right corner, and an L.
const QByteArray kTwoObjects = "capa\nXXX\nXXX\nXXX\ncapa\n...\n...\n..X\n"
                               "segundo objeto\nXX.\nXXX\n";

// The three files of a sheet, relative to the test's folder.
QStringList sheetFiles(const QString& base) {
    // base may carry a folder: "salida/pieza" gives salida/pieza.bmp, salida/piezaA.bmp and
    // salida/piezaB.bmp, written like the keys of contentsUnder.
    return {base + ".bmp", base + "A.bmp", base + "B.bmp"};
}

// Every file under a folder, relative to it, with its contents.
QMap<QString, QByteArray> contentsUnder(const QString& path) {
    // Hidden files are listed too, so a temporary file left behind shows up. A file that cannot be
    // read is still entered, with a marker for its contents. Folders have no entry of their own,
    // so an empty one does not count as a change.
    QMap<QString, QByteArray> result;
    const QDir root(path);
    QDirIterator it(path, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        result.insert(root.relativeFilePath(file.fileName()),
                      file.open(QIODevice::ReadOnly) ? file.readAll() : "<unreadable>");
    }
    return result;
}

// A failed check returns from this helper alone: the test is marked as failed but its caller goes
// on. The file is closed, and so flushed, when the function ends, before the tool reads it.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// System reasons as Qt and the C library word them, which must never reach a Spanish message.
const QStringList kEnglish{"No such", "denied", "irectory", "exists",     "nknown",
                           "issing",  "option", "file",     "defaulting", "XDG_RUNTIME_DIR"};

// The tool, its output and errors together, without XDG_RUNTIME_DIR, as on a desktop started
// without one, where the toolkit would say so in English.
void startTool(QProcess& tool, const QStringList& args) {
    // One merged channel lets a single search follow the order of the messages. The channel mode
    // and the environment have to be set before start, which launches the process with them.
    tool.setProcessChannelMode(QProcess::MergedChannels);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    tool.setProcessEnvironment(environment);
    tool.start(QStringLiteral(REVADIZ_SHEET_TOOL), args);
}

} // namespace

class TestSheetTool : public QObject {
    Q_OBJECT

private slots:
    void messagesAndExitCodes_data();
    void messagesAndExitCodes();
    void writesNothingWhenTheDiskIsFull_data();
    void writesNothingWhenTheDiskIsFull();
    void refusesANamedPipe();
};

void TestSheetTool::messagesAndExitCodes_data() {
    // In args and says: %m is pieza.txt, %2 otra.txt, %d the test's folder, %o its "salida"; %s
    // is cilindro.stl, an upright cylinder, %b roto.stl, the same cut short, %f octogono.stl, a
    // cylinder of eight facets, and %p dos.stl, two cylinders apart.
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QByteArray>("model");  // pieza.txt
    QTest::addColumn<QByteArray>("second"); // otra.txt, when not empty
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QStringList>("says"); // each on stderr or stdout, in this order
    // Relative to the test's folder, like the keys of contentsUnder; an empty list means that no
    // file may appear or change.
    QTest::addColumn<QStringList>("written");
    const QStringList sheet{"%m", "%o"};
    const QStringList none;
    const QStringList usage{
        "uso: revadiz-sheet [--nombre NOMBRE] [--estricto] [--un-objeto] [--pdf] [--titulo TÍTULO] "
        "MODELO [MODELO2] CARPETA"};

    // The sheet takes the name of the model file without its ending. An empty says asks for no
    // words, but does not demand silence.
    QTest::newRow("two objects") << sheet << kTwoObjects << QByteArray() << 0 << none
                                 << sheetFiles("salida/pieza");
    QTest::newRow("two files") << QStringList{"%m", "%2", "%o"} << QByteArray("XX\nX.\n")
                               << QByteArray("XX\nXX\n") << 0 << none << sheetFiles("salida/pieza");
    QTest::newRow("unknown line")
        << sheet << QByteArray("capa\nXX\nEscalón\nXX\n") << QByteArray() << 1
        << QStringList{"%m: línea 3: «Escalón» no es una fila de celdas ni una palabra clave; "
                       "se esperaba una fila de celdas (X . > < v ^), «capa», «título: …», "
                       "«segundo objeto» o un comentario que empiece por «#»"}
        << none;
    // The column counts letters, not bytes: «título» has 6 letters, so the colon is missed in
    // column 7, though its í takes two bytes in UTF-8.
    QTest::newRow("missing colon")
        << sheet << "título Escalón\n" + kTwoObjects << QByteArray() << 1
        << QStringList{"%m: línea 1, columna 7: falta «:» tras «título»: escriba «título: "
                       "Escalón»"}
        << none;
    // The bytes ED and F3 are í and ó in Latin-1, but followed by plain letters they are not valid
    // UTF-8. The file is still accepted, with a note.
    QTest::newRow("Latin-1 file read, with a note")
        << sheet << "t\xedtulo: Escal\xf3n\n" + kTwoObjects << QByteArray() << 0
        << QStringList{"aviso: %m no está en UTF-8; se ha leído como Latin-1 (Windows-1252)"}
        << sheetFiles("salida/pieza");
    QTest::newRow("Latin-1 fault quoted right")
        << sheet << QByteArray("capa\nXX\n\nEscal\xf3n\n") << QByteArray() << 1
        << QStringList{"aviso: %m no está en UTF-8", "%m: línea 4: «Escalón» no es una fila"}
        << none;
    // The length of 6 is given because the bytes contain nulls: without it QByteArray would stop
    // at the first one and keep 3 bytes.
    QTest::newRow("UTF-16 file")
        << sheet << QByteArray("\xff\xfeX\0\n\0", 6) << QByteArray() << 1
        << QStringList{"%m: el archivo no es de texto: tiene bytes nulos (¿está guardado en "
                       "UTF-16?); guárdelo como UTF-8"}
        << none;
    QTest::newRow("third object")
        << sheet << QByteArray("XX\nsegundo objeto\nX.\nsegundo objeto\nXX\n") << QByteArray() << 1
        << QStringList{"%m: línea 4: otra línea «segundo objeto»: una hoja lleva uno o dos "
                       "objetos, y el segundo ya empieza en la línea 2"}
        << none;
    QTest::newRow("three objects in two files")
        << QStringList{"%m", "%2", "%o"} << kTwoObjects << QByteArray("X\n") << 1
        << QStringList{"%m y %2 llevan 3 objetos entre los dos; una hoja lleva uno o dos"} << none;
    QTest::newRow("empty second object")
        << sheet << QByteArray("capa\nXX\nXX\nsegundo objeto\n\n") << QByteArray() << 1
        << QStringList{"%m: línea 4: el segundo objeto está vacío: no hay ninguna fila de "
                       "celdas después de «segundo objeto»"}
        << none;
    QTest::newRow("empty first object")
        << sheet << QByteArray("# nada\nsegundo objeto\nXX\n") << QByteArray() << 1
        << QStringList{"%m: línea 2: el primer objeto está vacío: no hay ninguna fila de "
                       "celdas antes de «segundo objeto»"}
        << none;
    // The column is that of the first cell the row lacks: it has 1, so column 2.
    QTest::newRow("one cell: singular")
        << sheet << QByteArray("capa\nXXX\nX\n") << QByteArray() << 1
        << QStringList{"%m: línea 3, columna 2: esta fila tiene 1 celda y la primera tiene 3"}
        << none;
    QTest::newRow("one row: singular")
        << sheet << QByteArray("capa\nXX\nXX\ncapa\nXX\n") << QByteArray() << 1
        << QStringList{"%m: línea 5: esta capa tiene 1 fila y la primera tiene 2"} << none;
    QTest::newRow("rows: plural")
        << sheet << QByteArray("capa\nXX\ncapa\nXX\nXX\n") << QByteArray() << 1
        << QStringList{"%m: línea 4: esta capa tiene 2 filas y la primera tiene 1"} << none;
    QTest::newRow("a 2 MB model") << sheet << "capa\n" + QByteArray(2 * 1024 * 1024, 'X')
                                  << QByteArray() << 1
                                  << QStringList{"%m: pasa de 1 MB; un modelo ocupa unos pocos "
                                                 "cientos de bytes"}
                                  << none;

    QTest::newRow("one object refused")
        << sheet << QByteArray("XX\nX.\n") << QByteArray() << 1
        << QStringList{"%m: la hoja tendría un solo objeto, y sus dos cruces repetirían las "
                       "mismas vistas (la segunda, el objeto girado un cuarto de vuelta): el "
                       "alumnado no podría distinguirlas.\nDé un segundo objeto, en otro "
                       "archivo o tras una línea «segundo objeto» en este, o use --un-objeto si "
                       "quiere la hoja así."}
        << none;
    // With --un-objeto the model refused in the row above is accepted. The words are split so that
    // the numbers of the alike views stay open.
    QTest::newRow("one object allowed, with warnings")
        << QStringList{"--un-objeto", "%m", "%o"} << QByteArray("XX\nX.\n") << QByteArray() << 0
        << QStringList{"aviso: las vistas", "son idénticas (", "del primer objeto"}
        << sheetFiles("salida/pieza");
    QTest::newRow("one object allowed, strict: always repeats views")
        << QStringList{"--un-objeto", "--estricto", "%m", "%o"} << QByteArray("XX\nX.\n")
        << QByteArray() << 1 << QStringList{"aviso: las vistas"} << none;
    // --un-objeto does not lift this refusal: the turned square would make both crosses show the
    // same object in the same position.
    QTest::newRow("one object alike after a quarter turn")
        << QStringList{"--un-objeto", "%m", "%o"} << QByteArray("XX\nXX\n") << QByteArray() << 1
        << QStringList{"el objeto es igual tras un cuarto de vuelta"} << none;
    QTest::newRow("the same object twice")
        << sheet << QByteArray("XX.\nXXX\nsegundo objeto\nXX.\nXXX\n") << QByteArray() << 1
        << QStringList{"los dos objetos son iguales y están en la misma posición"} << none;
    // A box looks the same from the front and the rear, squares 3 and 5. That is a warning with
    // exit code 0, unless --estricto is given as in the next row.
    QTest::newRow("boxes: front and rear alike")
        << sheet << QByteArray("XXX\nXXX\nsegundo objeto\nXX\nXX\nXX\n") << QByteArray() << 0
        << QStringList{"aviso: las vistas 3 y 5 son idénticas"} << sheetFiles("salida/pieza");
    QTest::newRow("boxes, strict")
        << QStringList{"--estricto", "%m", "%o"}
        << QByteArray("XXX\nXXX\nsegundo objeto\nXX\nXX\nXX\n") << QByteArray() << 1
        << QStringList{"aviso: las vistas 3 y 5 son idénticas"} << none;

    QTest::newRow("--nombre names the sheet")
        << QStringList{"--nombre", "caja 1", "%m", "%o"} << kTwoObjects << QByteArray() << 0 << none
        << sheetFiles("salida/caja 1");
    // The option stands between the model and the folder: options are accepted among the other
    // arguments.
    QTest::newRow("--pdf adds the worksheet")
        << QStringList{"%m", "--pdf", "%o"} << kTwoObjects << QByteArray() << 0 << none
        << sheetFiles("salida/pieza") + QStringList{"salida/pieza.pdf"};
    QTest::newRow("--pdf with --nombre")
        << QStringList{"--pdf", "--nombre", "caja", "%m", "%o"} << kTwoObjects << QByteArray() << 0
        << none << sheetFiles("salida/caja") + QStringList{"salida/caja.pdf"};
    // Exit code 2 is for a bad command, 1 for a bad model or file. The model is valid in the rows
    // with code 2, so the fault has to come from the arguments.
    QTest::newRow("--nombre empty")
        << QStringList{"--nombre", "", "%m", "%o"} << kTwoObjects << QByteArray() << 2
        << QStringList{"--nombre: el nombre de la hoja no puede estar vacío"} + usage << none;
    // Shared by three rows: «/» and «\» are refused alike, whichever of them the system takes as a
    // separator.
    const QStringList separator{"--nombre: el nombre de la hoja no puede llevar «/» ni «\\»: la "
                                "hoja se escribe siempre en la carpeta de salida, con un nombre "
                                "sin ruta"};
    QTest::newRow("--nombre ../fuera")
        << QStringList{"--nombre", "../fuera", "%m", "%o"} << kTwoObjects << QByteArray() << 2
        << separator + usage << none;
    QTest::newRow("--nombre a/b") << QStringList{"--nombre", "a/b", "%m", "%o"} << kTwoObjects
                                  << QByteArray() << 2 << separator << none;
    QTest::newRow("--nombre a\\b") << QStringList{"--nombre", "a\\b", "%m", "%o"} << kTwoObjects
                                   << QByteArray() << 2 << separator << none;
    QTest::newRow("--nombre ..")
        << QStringList{"--nombre", "..", "%m", "%o"} << kTwoObjects << QByteArray() << 2
        << QStringList{"--nombre: el nombre de la hoja no puede ser «.» ni «..»"} << none;
    QTest::newRow("--nombre with a line break")
        << QStringList{"--nombre", "a\nb", "%m", "%o"} << kTwoObjects << QByteArray() << 2
        << QStringList{"--nombre: el nombre de la hoja no puede llevar caracteres de control"}
        << none;
    QTest::newRow("--nombre without its value")
        << QStringList{"%m", "%o", "--nombre"} << kTwoObjects << QByteArray() << 2
        << QStringList{"--nombre y --titulo necesitan un valor, y las demás opciones no llevan "
                       "ninguno"} +
               usage
        << none;
    QTest::newRow("unknown option")
        << QStringList{"--rapido", "%m", "%o"} << kTwoObjects << QByteArray() << 2
        << QStringList{"opción desconocida: --rapido"} + usage << none;
    QTest::newRow("no arguments") << QStringList{} << kTwoObjects << QByteArray() << 2
                                  << QStringList{"faltan el modelo y la carpeta"} + usage << none;
    QTest::newRow("no folder") << QStringList{"%m"} << kTwoObjects << QByteArray() << 2
                               << QStringList{"falta la carpeta de salida"} << none;
    // Four places are given and at most three are taken: two models and the folder.
    QTest::newRow("too many arguments")
        << QStringList{"%m", "%2", "%d", "%o"} << kTwoObjects << QByteArray() << 2
        << QStringList{"sobran argumentos"} << none;

    QTest::newRow("a folder as model")
        << QStringList{"%d", "%o"} << kTwoObjects << QByteArray() << 1
        << QStringList{"%d: no se puede leer: es una carpeta, no un archivo"} << none;
    QTest::newRow("a missing model")
        << QStringList{"%d/no-esta.txt", "%o"} << kTwoObjects << QByteArray() << 1
        << QStringList{"%d/no-esta.txt: no se puede leer: el archivo no existe"} << none;
    // Neither nueva nor salida exists, so the tool has to make the parent folder as well.
    QTest::newRow("missing output folder is made")
        << QStringList{"%m", "%d/nueva/salida"} << kTwoObjects << QByteArray() << 0 << none
        << sheetFiles("nueva/salida/pieza");
    // The model itself is given as the folder; the comparison of contents at the end also shows
    // that it was not overwritten.
    QTest::newRow("output folder is a file")
        << QStringList{"%m", "%m"} << kTwoObjects << QByteArray() << 1
        << QStringList{"no se puede crear la carpeta %m: ya hay un archivo con ese nombre"} << none;
    // The path goes through a file as if it were a folder, which is told apart from a file that
    // does not exist.
    QTest::newRow("a model below a file")
        << QStringList{"%m/pieza.txt", "%o"} << kTwoObjects << QByteArray() << 1
        << QStringList{"%m/pieza.txt: no se puede leer: una parte de la ruta no es una carpeta"}
        << none;

    QTest::newRow("a surface and a text model")
        << QStringList{"%s", "%m", "%o"} << QByteArray("XX\nX.\n") << QByteArray() << 0 << none
        << sheetFiles("salida/cilindro");
    QTest::newRow("the same surface twice")
        << QStringList{"%s", "%s", "%o"} << kTwoObjects << QByteArray() << 1
        << QStringList{"los dos objetos son iguales y están en la misma posición"} << none;
    // A binary STL of 96 triangles takes 84 + 96 × 50 = 4884 bytes, the 84 being header and count;
    // %b is the cylinder less its last 4 bytes, hence 4880.
    QTest::newRow("a surface cut short")
        << QStringList{"%b", "%m", "%o"} << kTwoObjects << QByteArray() << 1
        << QStringList{"%b: STL binario cortado o dañado: la cabecera anuncia 96 triángulos "
                       "(4884 bytes) y el archivo tiene 4880 bytes"}
        << none;
    QTest::newRow("a round face of few facets: a warning")
        << QStringList{"%f", "%m", "%o"} << QByteArray("XX\nX.\n") << QByteArray() << 0
        << QStringList{"aviso: %f: el cilindro de diámetro 2 con centro en (1, 1, 0) (eje z) tiene "
                       "solo 8 caras"}
        << sheetFiles("salida/octogono");
    QTest::newRow("two pieces refused")
        << QStringList{"%p", "%m", "%o"} << kTwoObjects << QByteArray() << 1
        << QStringList{"%p: el modelo tiene 2 piezas separadas"} << none;
    QTest::newRow("--titulo for the worksheet")
        << QStringList{"--pdf", "--titulo", "Ficha 3", "%s", "%m", "%o"} << QByteArray("XX\nX.\n")
        << QByteArray() << 0 << none
        << sheetFiles("salida/cilindro") + QStringList{"salida/cilindro.pdf"};
    QTest::newRow("one surface refused")
        << QStringList{"%s", "%o"} << kTwoObjects << QByteArray() << 1
        << QStringList{"%s: la hoja tendría un solo objeto"} << none;
    QTest::newRow("one surface allowed, turned")
        << QStringList{"--un-objeto", "%s", "%o"} << kTwoObjects << QByteArray() << 0
        << QStringList{"aviso: las vistas"} << sheetFiles("salida/cilindro");

    QTest::newRow("--help") << QStringList{"--help"} << QByteArray() << QByteArray() << 0
                            << QStringList{"--un-objeto      admite una hoja de un solo objeto",
                                           "--pdf            escribe también NOMBRE.pdf, una "
                                           "ficha para imprimir en A4",
                                           "Estado de salida:\n  0  la hoja se ha escrito\n"
                                           "  1  un modelo tiene un error",
                                           "  2  la orden no es válida"}
                            << none;
}

void TestSheetTool::messagesAndExitCodes() {
    QFETCH(QStringList, args);
    QFETCH(QByteArray, model);
    QFETCH(QByteArray, second);
    QFETCH(int, exitCode);
    QFETCH(QStringList, says);
    QFETCH(QStringList, written);
    QTemporaryDir dir;
    const QMap<QString, QString> places{
        {"%m", dir.filePath("pieza.txt")},    {"%s", dir.filePath("cilindro.stl")},
        {"%b", dir.filePath("roto.stl")},     {"%2", dir.filePath("otra.txt")},
        {"%o", dir.filePath("salida")},       {"%d", dir.path()},
        {"%f", dir.filePath("octogono.stl")}, {"%p", dir.filePath("dos.stl")}};
    const auto placed = [&](QString text) {
        // Marks are replaced by full paths in arguments and expected words alike, so a message has
        // to quote the path as it was given.
        for (auto it = places.begin(); it != places.end(); ++it)
            text.replace(it.key(), it.value());
        return text;
    };
    writeFile(places["%m"], model);
    if (!second.isEmpty())
        writeFile(places["%2"], second);
    const QByteArray cylinder = MeshWriter::binaryStl(Solids::cylinder(1, 2, 24));
    writeFile(places["%s"], cylinder);
    writeFile(places["%b"], cylinder.chopped(4));
    writeFile(places["%f"], MeshWriter::binaryStl(Solids::cylinder(1, 2, 8)));
    // The first cylinder spans x from 0 to 2, and its copy moved by 5 spans 5 to 7, so the two
    // cannot touch. The loop takes each triangle by value in order to move a copy.
    Solids::Soup two = Solids::cylinder(1, 2, 24);
    for (auto triangle : Solids::cylinder(1, 2, 24)) {
        for (Vec3& corner : triangle)
            corner.x += 5;
        two.push_back(triangle);
    }
    writeFile(places["%p"], MeshWriter::binaryStl(two));
    const QMap<QString, QByteArray> before = contentsUnder(dir.path());

    QProcess tool;
    QStringList placedArgs;
    for (const QString& arg : args)
        placedArgs << placed(arg);
    startTool(tool, placedArgs);
    // waitForFinished gives false for a tool that hangs beyond 20 seconds, and also for one that
    // never started.
    QVERIFY(tool.waitForFinished(20000));
    // After a crash the exit code means nothing, so a normal exit is asked for first.
    QCOMPARE(tool.exitStatus(), QProcess::NormalExit);
    const QString said = QString::fromUtf8(tool.readAll());
    QVERIFY2(tool.exitCode() == exitCode, qPrintable(said));

    // The search for each phrase starts where the last one was found, which checks their order and
    // lets other text stand between them.
    qsizetype from = 0;
    for (const QString& words : says) {
        from = said.indexOf(placed(words), from);
        QVERIFY2(from >= 0, qPrintable(QStringLiteral("no «%1» in:\n%2").arg(placed(words), said)));
    }
    // The folder's path comes from the system and could itself contain a word such as «file», so
    // it is taken out of a copy first. Some words in kEnglish lack their first letter, whose case
    // may vary: «irectory» finds both Directory and directory.
    const QString withoutPaths = QString(said).replace(dir.path(), QString());
    for (const QString& english : kEnglish)
        QVERIFY2(!withoutPaths.contains(english), qPrintable(said));

    // Exactly the sheet's files are new, and nothing else changed, inside the folder or beside.
    QMap<QString, QByteArray> after = contentsUnder(dir.path());
    // remove gives 1 when the file was there and takes it out, which leaves the comparison below
    // with what should not have changed.
    for (const QString& file : written)
        QVERIFY2(after.remove(file) == 1, qPrintable(file));
    QCOMPARE(after, before);
}

void TestSheetTool::writesNothingWhenTheDiskIsFull_data() {
    QTest::addColumn<bool>("oldSheet");
    QTest::newRow("new sheet") << false;
    QTest::newRow("an old sheet of that name stays") << true;
}

void TestSheetTool::writesNothingWhenTheDiskIsFull() {
    QFETCH(bool, oldSheet);
    QTemporaryDir dir;
    const QString model = dir.filePath("esquina.txt");
    writeFile(model, kTwoObjects);
    const QString out = dir.filePath("salida");
    QVERIFY(QDir().mkpath(out));
    for (const QString& name : sheetFiles("esquina")) {
        if (oldSheet)
            writeFile(out + "/" + name, "viejo");
    }
    const QMap<QString, QByteArray> before = contentsUnder(out);
    QProcess tool;
    // Room for the two pictures (58 kB each) but not for the strip of views (360 kB).
    tool.setChildProcessModifier([] { FileSizeLimit::applyInChild(100000); });
    tool.start(QStringLiteral(REVADIZ_SHEET_TOOL), {model, out});
    QVERIFY(tool.waitForFinished(20000));
    QCOMPARE(tool.exitStatus(), QProcess::NormalExit);
    QCOMPARE(tool.exitCode(), 1);
    const QString said = QString::fromUtf8(tool.readAllStandardError());
    // After the warnings about alike views, which this model may give.
    const QString expected = QStringLiteral("No se puede guardar el archivo \"%1/esquina.bmp\": "
                                            "no queda espacio en el disco.\n")
                                 .arg(out);
    QVERIFY2(said.endsWith(expected), qPrintable(said));
    // The pictures that would fit must not stay either: a new sheet leaves nothing, and an old one
    // keeps its three files unchanged.
    QCOMPARE(contentsUnder(out), before);
}

// A named pipe as the model: opening it would wait for a writer that never comes.
void TestSheetTool::refusesANamedPipe() {
    using namespace std::chrono_literals;
    QTemporaryDir dir;
    const QString pipe = dir.filePath(QStringLiteral("tubo.txt"));
    QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    // The 5 seconds are well below the 20 given to the tool, and the watchdog must not have fired
    // by the time the tool ends.
    const PipeWatchdog watchdog(pipe, 5s);
    QProcess tool;
    tool.setProcessChannelMode(QProcess::MergedChannels);
    tool.start(QStringLiteral(REVADIZ_SHEET_TOOL), {pipe, dir.filePath(QStringLiteral("salida"))});
    QVERIFY(tool.waitForFinished(20000));
    QVERIFY(!watchdog.fired());
    QCOMPARE(tool.exitCode(), 1);
    QVERIFY(QString::fromUtf8(tool.readAll())
                .startsWith(pipe + QStringLiteral(": no se puede leer: es una tubería con nombre, "
                                                  "no un archivo")));
    // The output folder must not exist either, so the model has to be refused before the folder is
    // made.
    QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("salida"))));
}

QTEST_GUILESS_MAIN(TestSheetTool)
#include "tst_sheettool.moc"
