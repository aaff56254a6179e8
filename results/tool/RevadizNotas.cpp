// revadiz-notas: the class table from the results the pupils mailed to the teacher.
#include "model/ProgramInfo.h"
#include "model/SheetFiles.h"
#include "platform/AppError.h"
#include "platform/SafeFile.h"
#include "platform/Translations.h"
#include "results/ClassBook.h"
#include "results/ClassGrades.h"
#include "results/ClassList.h"
#include "results/ClassTableCsv.h"
#include "results/ClassTablePage.h"
#include "results/MoodleCsv.h"
#include "results/ResultsCollector.h"
#include "results/XapiStatements.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QUrl>

#include <cstdio>

namespace {

// run() has the collector pass over these names in the output folder; a file written under a name
// that is not in its list could be read as input the next time that folder is walked.
const QString CsvName = QStringLiteral("notas.csv");
const QString PageName = QStringLiteral("notas.html");
const QString MoodleName = QStringLiteral("moodle.csv");
const QString XapiName = QStringLiteral("xapi.json");

// The tool's texts, in the catalogue of the user's language.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(RevadizNotas)
};

QString helpText() {
    return Texts::tr(
               "Reúne en una tabla de la clase los resultados que el alumnado envía por correo\n"
               "desde Revadiz Ivuvode.\n"
               "\n"
               "  revadiz-notas [OPCIONES] ENTRADA...\n"
               "\n"
               "Cada ENTRADA es un correo guardado (.eml, también el revadiz-resultados.eml que\n"
               "algunos programas de correo llevan adjunto), un archivo mbox como los que guarda\n"
               "Thunderbird (por ejemplo, Inbox), un registro resultados.csv o croquis.csv (de\n"
               "los dibujos), un result.txt o una carpeta, que se recorre entera. Cada resultado\n"
               "cuenta una vez aunque haya llegado en varios correos o archivos. Lo que no se\n"
               "puede leer se avisa y se salta.\n"
               "\n"
               "Escribe notas.csv (para una hoja de cálculo) y notas.html (la tabla y un\n"
               "gráfico de los fallos) en la carpeta actual, o en la de --salida, que se crea si\n"
               "no existe. Con --lista escribe además moodle.csv (para importar las notas en\n"
               "Moodle) y xapi.json (declaraciones xAPI de cada hoja corregida).\n"
               "\n"
               "Opciones:\n"
               "  -o, --salida CARPETA     carpeta donde escribir los archivos\n"
               "  -l, --lista CLASE.csv    lista de la clase: alumno, grupo y correo o número\n"
               "                           de ID, con los nombres de las columnas en la\n"
               "                           primera línea\n"
               "  -p, --plataforma URL     dirección de la plataforma del centro, para xapi.json\n"
               "                           cuando la lista da números de ID\n"
               "  -h, --help               muestra esta ayuda y termina\n"
               "  -v, --version            muestra la versión y termina\n"
               "\n"
               "Más detalles en la guía para el profesorado:\n"
               "  %1\n")
        .arg(SheetFiles::teachersGuide());
}

void print(const QString& text) {
    std::fputs(qPrintable(text), stdout);
}

// Goes to stderr, so that stdout carries only the final line, the help or the version.
void say(const QString& text) {
    std::fprintf(stderr, "%s\n", qPrintable(text));
}

// Also the collector's Warn. A warning leaves the exit code as it is.
void warn(const QString& text) {
    say(Texts::tr("aviso: ") + text);
}

// Names sort as the teacher's language sorts them; Spanish when the system names none.
QLocale sortingLocale() {
    const QLocale system = QLocale::system();
    return system.language() == QLocale::C ? QLocale(QLocale::Spanish, QLocale::Spain) : system;
}

struct Options {
    QDir out;
    QStringList inputs;
    QString list;
    QString platform;
};

// Gives the list, or nullopt after telling the reason. The first check that fails sets the error,
// and the size is checked before readAll() so that a huge file is not loaded into memory.
std::optional<ClassList> readList(const QString& path) {
    QFile file(path);
    QString error;
    if (!QFile::exists(path))
        error = QStringLiteral("no existe");
    else if (!file.open(QIODevice::ReadOnly))
        error = QStringLiteral("no se puede abrir");
    else if (file.size() > ResultsCollector::MaxFileBytes)
        error = QStringLiteral("es demasiado grande para ser una lista de clase");
    std::optional<ClassList> list;
    if (error.isEmpty())
        list = ClassList::read(file.readAll(), error);
    if (!list)
        say(QStringLiteral("%1: %2").arg(path, error));
    return list;
}

// Tells the teacher about each mismatch between list and table: results whose pupil is not listed,
// results without a name, listed pupils without results, and graded pupils without an identifier.
// Nothing is changed here, so the warnings hold for the files that gradebookFiles() builds from
// the same grades.
void warnMatching(const ClassList& list, const ClassGrades& grades) {
    for (const PupilSummary& result : grades.unmatched)
        warn(QStringLiteral("«%1» (%2) no está en la lista de la clase; no va en %3 ni en %4")
                 .arg(result.pupil,
                      result.group.isEmpty() ? QStringLiteral("sin grupo") : result.group,
                      MoodleName, XapiName));
    if (grades.nameless > 0)
        warn(QStringLiteral("%1 de la tabla no %2 de nadie de la lista")
                 .arg(grades.nameless == 1
                          ? QStringLiteral("1 resultado sin nombre")
                          : QStringLiteral("%1 resultados sin nombre").arg(grades.nameless),
                      grades.nameless == 1 ? QStringLiteral("es") : QStringLiteral("son")));
    for (const qsizetype i : grades.withoutResult)
        warn(QStringLiteral("lista, línea %1: %2 no tiene ningún resultado")
                 .arg(list.pupils()[i].line)
                 .arg(list.pupils()[i].name));
    // The name goes in together with the file names in one arg() call, so that a "%3" inside a
    // name is not filled in itself.
    for (const ClassGrades::Grade& grade : grades.grades)
        if (list.pupils()[grade.listed].id.isEmpty())
            warn(QStringLiteral("lista, línea %1: %2 no tiene correo ni número de ID; no va en "
                                "%3 ni en %4")
                     .arg(list.pupils()[grade.listed].line)
                     .arg(list.pupils()[grade.listed].name, MoodleName, XapiName));
}

// Builds the contents in memory and writes nothing, so that writeTables() can save them together
// with the tables.
QList<SafeFile::Content> gradebookFiles(const Options& options, const ClassList& list,
                                        const ClassBook& book, const QList<PupilSummary>& table) {
    const ClassGrades grades = ClassGrades::of(list, table);
    warnMatching(list, grades);
    QList<SafeFile::Content> files{
        {options.out.filePath(MoodleName), MoodleCsv::format(list, grades)}};
    // An ID number identifies a pupil only within a platform, whose address actor() writes as
    // homePage; an e-mail needs none. moodle.csv is made either way.
    if (list.identifier() == ClassList::Identifier::IdNumber && options.platform.isEmpty())
        warn(QStringLiteral("no se escribe %1: la lista da números de ID, y xAPI pide también la "
                            "dirección de la plataforma (--plataforma URL)")
                 .arg(XapiName));
    else
        files << SafeFile::Content{
            options.out.filePath(XapiName),
            XapiStatements::json(list, book.countedRows(), options.platform)};
    return files;
}

// Gives the exit code: 0 when the files are written, 1 when the folder or a file fails. All
// contents are ready before the disk is touched.
int writeTables(const Options& options, const ClassBook& book,
                const std::optional<ClassList>& list) {
    const QList<PupilSummary> table = book.table(sortingLocale());
    QList<SafeFile::Content> files{{options.out.filePath(CsvName), ClassTableCsv::format(table)},
                                   {options.out.filePath(PageName), ClassTablePage::html(table)}};
    if (list)
        files << gradebookFiles(options, *list, book, table);
    try {
        // mkpath() makes missing parent folders too. Its failure becomes an AppError, so that it
        // ends in the same message and exit code as one from writeAll().
        if (!options.out.exists() && !QDir().mkpath(options.out.path()))
            throw AppError(
                Texts::tr("No se puede crear la carpeta \"%1\".").arg(options.out.path()));
        SafeFile::writeAll(files);
    } catch (const AppError& error) {
        say(error.message());
        return 1;
    }
    QStringList written;
    for (const SafeFile::Content& file : files)
        written << file.path;
    // Both texts go in with one arg() call, so a "%2" in a path stays as it is.
    print(QStringLiteral("%1: %2\n")
              .arg(written.join(QStringLiteral(", ")),
                   ClassTablePage::summary(ClassBook::census(table))));
    return 0;
}

int run(const Options& options) {
    std::optional<ClassList> list;
    // The list comes first, so that a bad one ends the run before any mail is read.
    if (!options.list.isEmpty() && !(list = readList(options.list)))
        return 1;
    ClassBook book;
    // The collector keeps a reference to book and fills it, so book has to be declared first and
    // outlive it.
    ResultsCollector collector(book, warn);
    // passOver() has to come before read(). The default output folder is the current one, which
    // may also be an input with the files of an earlier run in it; all four names are passed over,
    // with a list or without, as an earlier run may have had one.
    for (const QString& name : {CsvName, PageName, MoodleName, XapiName})
        collector.passOver(options.out.filePath(name));
    if (!options.list.isEmpty())
        collector.passOver(options.list);
    for (const QString& input : options.inputs)
        collector.read(input);
    // Returning here leaves the tables of an earlier run untouched.
    if (book.isEmpty()) {
        say(Texts::tr("no se ha encontrado ningún resultado; no se escribe nada"));
        return 1;
    }
    return writeTables(options, book, list);
}

} // namespace

// Checks the command line and hands it to run(). Exit codes: 0 for success, help and version, 1
// for a run that failed or found no results, 2 for a wrong command line.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("revadiz-notas"));
    // Before any tr() call, as a text is translated at the moment of the call.
    Translations::install(QLocale::system());
    // The options are described in helpText(): QCommandLineParser's own help is in English.
    QCommandLineParser parser;
    const QCommandLineOption outOption(QStringList{QStringLiteral("o"), QStringLiteral("salida")},
                                       QString(), QStringLiteral("CARPETA"));
    const QCommandLineOption listOption(QStringList{QStringLiteral("l"), QStringLiteral("lista")},
                                        QString(), QStringLiteral("CLASE"));
    const QCommandLineOption platformOption(
        QStringList{QStringLiteral("p"), QStringLiteral("plataforma")}, QString(),
        QStringLiteral("URL"));
    const QCommandLineOption helpOption(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption versionOption(
        QStringList{QStringLiteral("v"), QStringLiteral("version")});
    parser.addOptions({outOption, listOption, platformOption, helpOption, versionOption});
    const QString usage = Texts::tr("uso: revadiz-notas [-o CARPETA] [--lista CLASE.csv] "
                                    "ENTRADA... (--help para más)");
    // parse(), not process(), which answers a wrong option in English and with exit code 1.
    if (!parser.parse(QCoreApplication::arguments())) {
        say(usage);
        return 2;
    }
    // Comes before the check for inputs, so that --help works alone; with both options the help
    // wins.
    if (parser.isSet(helpOption) || parser.isSet(versionOption)) {
        print(parser.isSet(helpOption) ? helpText()
                                       : ProgramInfo::versionText(QStringLiteral("revadiz-notas")));
        return 0;
    }
    // An address without its scheme can parse as a relative one, which is valid, so the scheme is
    // checked apart; an empty value is not valid and is refused too.
    const QUrl platform(parser.value(platformOption), QUrl::StrictMode);
    if (parser.positionalArguments().isEmpty() ||
        (parser.isSet(platformOption) && (!platform.isValid() || platform.scheme().isEmpty()))) {
        say(usage);
        return 2;
    }
    // The values follow the order of the fields in Options. An option not given has an empty
    // value, which run() and gradebookFiles() take as absent.
    return run({QDir(parser.isSet(outOption) ? parser.value(outOption) : QStringLiteral(".")),
                parser.positionalArguments(), parser.value(listOption),
                parser.value(platformOption)});
}
