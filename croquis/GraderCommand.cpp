/*
 * Runs the grader from the command line, writing either the lines of a view or the verdict on a
 * drawing of it. run parses the options and settles help, version and misuse; answer then does the
 * work through the helpers above it and returns the whole output as one text. Helpers report
 * failure by throwing, and run alone turns what they throw into a message on the error stream and
 * the Fault status. As nothing is written until answer has returned, a command that fails leaves
 * the output stream untouched.
 */
#include "GraderCommand.h"

#include "Grader.h"
#include "ModelSource.h"
#include "StrokeText.h"
#include "ViewName.h"
#include "ViewSolution.h"

#include "model/ProgramInfo.h"
#include "model/SheetFiles.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace {

// The option names go without dashes, as QCommandLineOption takes them; asked puts the dashes back
// to compare them with raw arguments.
const QString kSolution = QStringLiteral("solucion");
const QString kCorrect = QStringLiteral("corregir");
const QString kSecond = QStringLiteral("segundo");
// Kept as UTF-8 bytes, so it has to go through QString::fromUtf8 wherever it joins a message, or
// its accented letter would be garbled.
const char* const kUsage = "uso: revadiz-croquis --solucion MODELO VISTA | --corregir MODELO "
                           "VISTA TRAZOS [--segundo] (--help para más)";

// Carries a finished message for the user from a helper up to run, which prints it as it stands.
struct CommandError {
    QString message;
};

// Writes UTF-8 whatever the locale. The temporary byte array lives until the end of the statement,
// so the pointer holds good for the whole fputs call.
void put(std::FILE* stream, const QString& text) {
    std::fputs(text.toUtf8().constData(), stream);
}

SheetMaker::View viewOf(const QString& name) {
    const auto view = ViewName::fromCommand(name);
    if (!view)
        throw CommandError{
            // The name is cut to 40 characters to keep the message short. Both values go in one
            // arg call, so a "%2" typed in the name is not taken for a place marker.
            QStringLiteral("«%1» no es una vista; las vistas son: %2")
                .arg(name.left(40), ViewName::commandNames().join(QStringLiteral(", ")))};
    return *view;
}

// Reads the drawing as raw bytes from the given stream for "-", otherwise from the file at path. A
// directory is turned down before any attempt to open it.
QByteArray drawingBytes(const QString& path, std::FILE* in) {
    QFile file;
    const bool opened =
        path == QStringLiteral("-")
            ? file.open(in, QIODevice::ReadOnly)
            : (file.setFileName(path), !QFileInfo(path).isDir() && file.open(QIODevice::ReadOnly));
    // A drawing is some lines of text; anything bigger is not one.
    constexpr qint64 largest = 16 * 1024 * 1024;
    // One byte more than the limit is asked for, which tells a file that is too big without
    // reading all of it: the limit is 16777216 bytes, so a longer file yields 16777217 and fails
    // the size check below.
    const QByteArray bytes = opened ? file.read(largest + 1) : QByteArray();
    // The error state has to be looked at after the read: a failed read may give an empty array,
    // which would otherwise be graded as a blank drawing.
    if (!opened || file.error() != QFileDevice::NoError)
        throw CommandError{QStringLiteral("%1: no se puede leer el dibujo").arg(path)};
    if (bytes.size() > largest)
        throw CommandError{QStringLiteral("%1: es demasiado grande para un dibujo").arg(path)};
    return bytes;
}

// The words that scripts read at the start of a difference. The switch has no default, so a
// compiler can warn when a verdict is added without its word; Right leaves it for the final
// return.
QString verdictWord(Grader::Verdict verdict) {
    switch (verdict) {
    case Grader::Verdict::Missing:
        return QStringLiteral("falta");
    case Grader::Verdict::Extra:
        return QStringLiteral("sobra");
    case Grader::Verdict::WrongKind:
        return QStringLiteral("tipo");
    case Grader::Verdict::Right:
        break;
    }
    return QStringLiteral("bien");
}

// The verdict on the first line, then one line for each difference; a correct drawing with no
// differences gives just the first line.
QString gradeText(const LineWork& solution, const LineWork& drawing) {
    const Grader::Grade grade = Grader::grade(solution, drawing);
    std::vector<Grader::Mark> differences = grade.differences();
    // Marks compare by their members in order of declaration, so the missing lines come first,
    // then the extra ones, then those of the wrong kind, and within a verdict they follow their
    // ends. The grade itself has them in order of lines of the paper.
    std::sort(differences.begin(), differences.end());
    QString text = grade.correct() ? QStringLiteral("correcto\n") : QStringLiteral("incorrecto\n");
    for (const Grader::Mark& mark : differences)
        text += verdictWord(mark.verdict) + QLatin1Char(' ') + StrokeText::format(mark.stroke) +
                QLatin1Char('\n');
    return text;
}

// Does the work of both modes and returns the text to print. It throws CommandError for faults of
// its own and lets those of ModelSource pass through to run.
QString answer(const QCommandLineParser& parser, std::FILE* in) {
    const bool correcting = parser.isSet(kCorrect);
    const QStringList args = parser.positionalArguments();
    // MODELO VISTA TRAZOS when correcting, MODELO VISTA otherwise; the count must match exactly,
    // as args is indexed below without further checks.
    const qsizetype wanted = correcting ? 3 : 2;
    if (args.size() != wanted)
        throw CommandError{(args.size() < wanted ? QStringLiteral("faltan argumentos\n")
                                                 : QStringLiteral("sobran argumentos\n")) +
                           QString::fromUtf8(kUsage)};
    // The view's name is checked before the model is read, so a mistyped view is reported first
    // even when the model is at fault too.
    const SheetMaker::View view = viewOf(args[1]);
    const SolidModel model = ModelSource::object(args[0], parser.isSet(kSecond));
    const LineWork solution = ViewSolution::of(model, view);
    // The solution's lines come out in the format that --corregir reads, so this output can be fed
    // back as a drawing.
    if (!correcting) {
        QString text;
        for (const Stroke& stroke : solution.strokes())
            text += StrokeText::format(stroke) + QLatin1Char('\n');
        return text;
    }
    // A fault in the text of the drawing knows its line but not its file, so it is caught here,
    // where the path is at hand, giving for example "trazos.txt: línea 3: ...". A CommandError
    // from drawingBytes already names the path and passes by this handler.
    try {
        const QString drawing = QString::fromUtf8(drawingBytes(args[2], in));
        return gradeText(solution, LineWork(StrokeText::parse(drawing)));
    } catch (const StrokeText::Error& error) {
        throw CommandError{QStringLiteral("%1: %2").arg(args[2], error.describe())};
    }
}

} // namespace

// Looks at the raw arguments without parsing them, as the choice between command and window comes
// first. mid(1) skips the program's name. Only whole arguments match, and --segundo alone does not
// ask for the command.
bool GraderCommand::asked(const QStringList& arguments) {
    for (const QString& a : arguments.mid(1)) {
        if (a == QStringLiteral("--") + kSolution || a == QStringLiteral("--") + kCorrect ||
            a == QStringLiteral("-h") || a == QStringLiteral("--help") ||
            a == QStringLiteral("-v") || a == QStringLiteral("--version"))
            return true;
    }
    return false;
}

int GraderCommand::run(const QStringList& arguments, std::FILE* out, std::FILE* err,
                       std::FILE* in) {
    QCommandLineParser parser;
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    parser.addOptions({QCommandLineOption(kSolution), QCommandLineOption(kCorrect),
                       QCommandLineOption(kSecond), help, version});
    // Ends the message with a newline and gives back the exit status, so that a caller can report
    // and return in one statement.
    const auto fault = [&](const QString& what) {
        put(err, what + QLatin1Char('\n'));
        return Fault;
    };
    // parse, unlike process, neither prints nor ends the program, which keeps the streams and the
    // exit status in the hands of run. The list of unknown options can be empty when parsing fails
    // for another reason, such as a value given to a flag; value(0) then yields an empty name
    // instead of reading past the end.
    if (!parser.parse(arguments))
        return fault(QStringLiteral("opción desconocida o mal escrita: %1\n%2")
                         .arg(parser.unknownOptionNames().value(0), QString::fromUtf8(kUsage)));
    // Settled before the check of modes, so that --help needs no other option; help wins when both
    // are given.
    if (parser.isSet(help) || parser.isSet(version)) {
        put(out, parser.isSet(help) ? helpText()
                                    : ProgramInfo::versionText(QStringLiteral("revadiz-croquis")));
        return Done;
    }
    // The two are equal when both options are given or neither is, and both cases are misuse.
    if (parser.isSet(kSolution) == parser.isSet(kCorrect))
        return fault(QStringLiteral("dé --solucion o --corregir, uno de los dos\n") +
                     QString::fromUtf8(kUsage));
    try {
        put(out, answer(parser, in));
        return Done;
    } catch (const CommandError& error) {
        return fault(error.message);
    } catch (const ModelSource::Error& error) {
        return fault(error.message());
    }
}

// The guide's path is put in after translation, so a translated text has to keep the %1 marker.
QString GraderCommand::helpText() {
    // In the user's language, as the other programs' help; the words of the format, the
    // verdicts and the messages stay Spanish, as scripts read them.
    return QCoreApplication::translate(
               "GraderCommand",
               "Uso: revadiz-croquis [--segundo] --solucion MODELO VISTA\n"
               "     revadiz-croquis [--segundo] --corregir MODELO VISTA TRAZOS\n"
               "     revadiz-croquis\n"
               "Croquis de Revadiz: el alumno dibuja las vistas de un objeto sobre una cuadrícula\n"
               "y el programa corrige cada línea, en el sistema europeo y en el americano. Sin\n"
               "opciones abre la ventana de ejercicios.\n"
               "\n"
               "  --solucion  escribe las líneas de la vista, una por línea:\n"
               "                x1 y1 x2 y2 visible|oculta\n"
               "              en celdas del modelo, con el origen en la esquina inferior "
               "izquierda\n"
               "              del recuadro de la vista tal como se dibuja en el papel (x hacia la\n"
               "              derecha, y hacia arriba); cada línea, entera de punta a punta, y lo\n"
               "              visible por encima de lo oculto\n"
               "  --corregir  lee el dibujo TRAZOS (\"-\": la entrada estándar) en el mismo "
               "formato\n"
               "              (en cualquier orden y sentido, partido donde sea; se admiten líneas\n"
               "              en blanco y comentarios con \"#\") y escribe \"correcto\" o\n"
               "              \"incorrecto\" y una línea por diferencia:\n"
               "                falta x1 y1 x2 y2 TIPO   una línea que no está dibujada\n"
               "                sobra x1 y1 x2 y2 TIPO   una línea que no va\n"
               "                tipo x1 y1 x2 y2 TIPO    dibujada con el otro tipo; TIPO es el "
               "suyo\n"
               "  --segundo   toma el segundo objeto de un modelo de dos\n"
               "  -h, --help     muestra esta ayuda y termina\n"
               "  -v, --version  muestra la versión y termina\n"
               "\n"
               "VISTA: alzado, planta, perfil-izquierdo (visto desde la izquierda),\n"
               "perfil-derecho, inferior o posterior.\n"
               "\n"
               "Estado de salida: 0 con cualquier veredicto; 2 si el modelo, la vista, una línea\n"
               "del dibujo o la orden no son válidos.\n"
               "\n"
               "El formato de los modelos se explica en la guía para el profesorado:\n"
               "  %1\n")
        .arg(SheetFiles::teachersGuide());
}
