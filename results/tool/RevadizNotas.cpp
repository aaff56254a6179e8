// revadiz-notas: the class table from the results the pupils mailed to the teacher.
#include "model/ProgramInfo.h"
#include "model/SheetFiles.h"
#include "platform/AppError.h"
#include "platform/SafeFile.h"
#include "results/ClassBook.h"
#include "results/ClassTableCsv.h"
#include "results/ClassTablePage.h"
#include "results/ResultsCollector.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>

#include <cstdio>

namespace {

const QString CsvName = QStringLiteral("notas.csv");
const QString PageName = QStringLiteral("notas.html");

QString helpText() {
    return QStringLiteral(
               "Reúne en una tabla de la clase los resultados que el alumnado envía por correo\n"
               "desde Revadiz Ivuvode.\n"
               "\n"
               "  revadiz-notas [OPCIONES] ENTRADA...\n"
               "\n"
               "Cada ENTRADA es un correo guardado (.eml), un archivo mbox como los que guarda\n"
               "Thunderbird (por ejemplo, Inbox), un registro resultados.csv, un result.txt o\n"
               "una carpeta, que se recorre entera. Cada resultado cuenta una vez aunque haya\n"
               "llegado en varios correos. Lo que no se puede leer se avisa y se salta.\n"
               "\n"
               "Escribe notas.csv (para una hoja de cálculo) y notas.html (la tabla y un\n"
               "gráfico de los fallos) en la carpeta actual, o en la de --salida.\n"
               "\n"
               "Opciones:\n"
               "  -o, --salida CARPETA  carpeta donde escribir notas.csv y notas.html\n"
               "  -h, --help            muestra esta ayuda y termina\n"
               "  -v, --version         muestra la versión y termina\n"
               "\n"
               "Más detalles en la guía para el profesorado:\n"
               "  %1\n")
        .arg(SheetFiles::teachersGuide());
}

// Help and the final line go to stdout, while say() puts warnings and errors on stderr, so that a
// script can keep them apart. Both convert the text to the system's 8-bit encoding.
void print(const QString& text) {
    std::fputs(qPrintable(text), stdout);
}

void say(const QString& text) {
    std::fprintf(stderr, "%s\n", qPrintable(text));
}

// Names sort as the teacher's language sorts them; Spanish when the system names none.
QLocale sortingLocale() {
    const QLocale system = QLocale::system();
    return system.language() == QLocale::C ? QLocale(QLocale::Spanish, QLocale::Spain) : system;
}

} // namespace

// Reads the options, then the inputs into the book, then writes both files. The exit code is 0
// after writing and for help or version, 1 when no result was found or writing failed, and 2 for
// wrong options or no input. An input that cannot be read only brings a warning, and does not
// change the code as long as the book gets some result.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("revadiz-notas"));
    // The options are described in helpText(): QCommandLineParser's own help is in English.
    QCommandLineParser parser;
    // The value name is what makes the option take a value; -o with nothing after it fails in
    // parse() and ends with 2.
    const QCommandLineOption outOption(QStringList{QStringLiteral("o"), QStringLiteral("salida")},
                                       QString(), QStringLiteral("CARPETA"));
    const QCommandLineOption helpOption(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption versionOption(
        QStringList{QStringLiteral("v"), QStringLiteral("version")});
    parser.addOptions({outOption, helpOption, versionOption});
    const QString usage =
        QStringLiteral("uso: revadiz-notas [-o CARPETA] ENTRADA... (--help para más)");
    // parse(), not process(), which answers a wrong option in English and with exit code 1.
    if (!parser.parse(QCoreApplication::arguments())) {
        say(usage);
        return 2;
    }
    // Tested before the inputs, since both options work without any. When both are given, the help
    // wins.
    if (parser.isSet(helpOption) || parser.isSet(versionOption)) {
        print(parser.isSet(helpOption) ? helpText()
                                       : ProgramInfo::versionText(QStringLiteral("revadiz-notas")));
        return 0;
    }
    const QStringList inputs = parser.positionalArguments();
    if (inputs.isEmpty()) {
        say(usage);
        return 2;
    }

    const QDir out(parser.isSet(outOption) ? parser.value(outOption) : QStringLiteral("."));
    const QString csvPath = out.filePath(CsvName);
    const QString pagePath = out.filePath(PageName);
    // The collector keeps a reference to the book, so the book is declared first and outlives it.
    ClassBook book;
    ResultsCollector collector(
        book, [](const QString& warning) { say(QStringLiteral("aviso: ") + warning); });
    // Has to come before the reading: a folder given as input may hold the tables of an earlier
    // run, which would otherwise be tried as results.
    collector.passOver(csvPath);
    collector.passOver(pagePath);
    for (const QString& input : inputs)
        collector.read(input);
    // Nothing has been written so far, so tables of an earlier run stay as they were.
    if (book.isEmpty()) {
        say(QStringLiteral("no se ha encontrado ningún resultado; no se escribe nada"));
        return 1;
    }

    // Sorted once and used for both files, so that they are made from the same pupils in the same
    // order.
    const QList<PupilSummary> table = book.table(sortingLocale());
    try {
        // Both texts are complete before writeAll() starts, as they are its arguments. An AppError
        // from here is shown to the user and gives exit code 1.
        SafeFile::writeAll(
            {{csvPath, ClassTableCsv::format(table)}, {pagePath, ClassTablePage::html(table)}});
    } catch (const AppError& error) {
        say(error.message());
        return 1;
    }
    print(QStringLiteral("%1 y %2: %3 %4\n")
              .arg(csvPath, pagePath)
              .arg(table.size())
              .arg(table.size() == 1 ? QStringLiteral("alumno") : QStringLiteral("alumnos")));
    return 0;
}
