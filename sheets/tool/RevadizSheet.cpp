// revadiz-sheet: makes an exercise sheet (NAME.bmp, NAMEA.bmp, NAMEB.bmp) from text models, and
// with --pdf its printable worksheet (NAME.pdf).
#include "model/ProgramInfo.h"
#include "model/SheetFiles.h"
#include "platform/FileKind.h"
#include "platform/SafeFile.h"
#include "platform/Translations.h"
#include "sheets/Mesh.h"
#include "sheets/MeshFile.h"
#include "sheets/ModelError.h"
#include "sheets/SheetMaker.h"
#include "sheets/SheetRules.h"
#include "sheets/SolidModel.h"
#include "sheets/Worksheet.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QtGlobal>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <memory>
#include <optional>

namespace {

// Exit codes, as --help states them.
constexpr int kDone = 0;
constexpr int kFault = 1; // a model or a file
constexpr int kUsage = 2; // the command line itself

// The tool's texts, in the catalogue of the user's language.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(RevadizSheet)
};

QString helpText() {
    return Texts::tr(
               "Crea una hoja de ejercicios de Revadiz Ivuvode a partir de modelos de texto o\n"
               "de modelos 3D (STL u OBJ).\n"
               "\n"
               "  revadiz-sheet [OPCIONES] MODELO CARPETA\n"
               "  revadiz-sheet [OPCIONES] MODELO1 MODELO2 CARPETA\n"
               "\n"
               "Escribe NOMBRE.bmp (las doce vistas), NOMBREA.bmp y NOMBREB.bmp (los dibujos)\n"
               "en CARPETA, que se crea si no existe. El primer objeto va a la primera cruz\n"
               "(sistema europeo) y al dibujo A; el segundo, a la segunda cruz (sistema\n"
               "americano) y al dibujo B. Un archivo puede llevar los dos objetos separados\n"
               "por una línea \"segundo objeto\". Los modelos se leen en UTF-8; uno que no lo\n"
               "esté se lee como Latin-1 (Windows-1252), con un aviso.\n"
               "\n"
               "Un archivo .stl (binario o ASCII) u .obj es un objeto exportado por un\n"
               "programa de CAD: una superficie cerrada de 2000000 triángulos como mucho, Z\n"
               "hacia arriba y la cara de delante hacia -Y. Se escala para llenar los\n"
               "cuadros; se dibujan las aristas donde las caras se doblan más de 30 grados y\n"
               "el contorno de las superficies curvas en cada vista.\n"
               "\n"
               "Una hoja lleva dos objetos: con uno solo, la segunda cruz lo mostraría girado\n"
               "un cuarto de vuelta y repetiría vistas de la primera.\n"
               "\n"
               "Opciones:\n"
               "  --nombre NOMBRE  nombre de la hoja (por defecto, el del primer modelo); sin\n"
               "                   \"/\" ni \"\\\": la hoja se escribe siempre en CARPETA\n"
               "  --estricto       trata las vistas idénticas como error\n"
               "  --un-objeto      admite una hoja de un solo objeto, avisando de las vistas\n"
               "                   repetidas (con --estricto no se escribe)\n"
               "  --pdf            escribe también NOMBRE.pdf, una ficha para imprimir en A4:\n"
               "                   los dibujos y las cruces vacías sobre una cuadrícula para\n"
               "                   el alumnado y, en la segunda página, las soluciones\n"
               "  --titulo TÍTULO  el título de la ficha (por defecto, el del primer modelo\n"
               "                   de texto que lo tenga o el nombre de la hoja)\n"
               "  -h, --help       muestra esta ayuda y termina\n"
               "  -v, --version    muestra la versión y termina\n"
               "\n"
               "Estado de salida:\n"
               "  0  la hoja se ha escrito\n"
               "  1  un modelo tiene un error o no se puede leer, o la hoja no se ha podido\n"
               "     escribir\n"
               "  2  la orden no es válida: faltan o sobran argumentos, o no valen una opción\n"
               "     o el nombre de la hoja\n"
               "\n"
               "El formato de los modelos se explica en la guía para el profesorado:\n"
               "  %1\n")
        .arg(SheetFiles::teachersGuide());
}

QString usageLine() {
    return Texts::tr("uso: revadiz-sheet [--nombre NOMBRE] [--estricto] [--un-objeto] [--pdf] "
                     "[--titulo TÍTULO] MODELO [MODELO2] CARPETA (--help para más)");
}

// Standard output is for what the user asked to see, the help and the version; faults and warnings
// go through say() to standard error.
void print(const QString& text) {
    std::fputs(qPrintable(text), stdout);
}

void say(const QString& text) {
    // The text is passed as an argument, not as the format, so a percent sign in a path or title
    // prints as it is.
    std::fprintf(stderr, "%s\n", qPrintable(text));
}

// The system's reason for a failed read of the file, in Spanish.
QString readFault(const QFile& file) {
    // Copied at once, before another call can change it. It means something only because
    // readBytes() clears errno before opening; zero then says that no system call gave a reason,
    // and Qt's own text is used.
    const int code = errno;
    return code != 0 ? SafeFile::reason(code, SafeFile::Access::Read) : file.errorString();
}

// A file's bytes, never more than the limit: the file may be huge, or a pipe that never ends.
std::optional<QByteArray> readBytes(const QString& path, qint64 limit, const QString& usual) {
    const auto cannotRead = [&](const QString& why) {
        say(Texts::tr("%1: no se puede leer: %2").arg(path, why));
        return std::nullopt;
    };
    // Opening a named pipe would wait for a writer, and a device may never end.
    if (const QString why = FileKind::notARegularFile(path); !why.isEmpty())
        return cannotRead(FileKind::asClause(why));
    QFile file(path);
    errno = 0;
    if (!file.open(QIODevice::ReadOnly))
        return cannotRead(readFault(file));
    // A regular file's size is known before it is read; it is read in pieces all the same, so
    // that a file that grows meanwhile still stops at the limit, and no buffer of the limit's
    // size is taken for a small file.
    QByteArray bytes;
    if (file.size() <= limit) {
        bytes.reserve(file.size());
        constexpr qint64 piece = 1 << 20;
        while (bytes.size() <= limit) {
            const QByteArray more = file.read(std::min(piece, limit + 1 - bytes.size()));
            if (more.isEmpty())
                break;
            bytes += more;
        }
    }
    if (file.error() != QFileDevice::NoError)
        return cannotRead(readFault(file));
    if (file.size() > limit || bytes.size() > limit) {
        say(Texts::tr("%1: pasa de %2 MB; %3").arg(path).arg(limit / (1024 * 1024)).arg(usual));
        return std::nullopt;
    }
    return bytes;
}

// An object of the sheet; a block model also kept as such, to be compared and turned.
struct SheetObject {
    Mesh mesh;
    SheetRules::Object rules;
};

std::optional<std::vector<SheetObject>> readMesh(const QString& path, MeshFile::Format format) {
    try {
        // Opened only when it is a file: a named pipe would wait for a writer.
        QFile start(path);
        if (FileKind::notARegularFile(path).isEmpty() && start.open(QIODevice::ReadOnly) &&
            !start.isSequential())
            MeshFile::checkStart(start.read(4096), start.size(), format);
        const auto bytes = readBytes(path, MeshFile::MaxFileBytes,
                                     Texts::tr("es demasiado grande para un modelo 3D de clase"));
        if (!bytes)
            return std::nullopt;
        QStringList warnings;
        // Moved, never copied: the mesh of a large surface takes hundreds of megabytes.
        std::vector<SheetObject> objects;
        objects.push_back({MeshFile::read(std::move(*bytes), format, warnings),
                           {std::nullopt, QFileInfo(path).canonicalFilePath()}});
        for (const QString& warning : warnings)
            say(Texts::tr("aviso: %1: %2").arg(path, warning));
        return objects;
    } catch (const ModelError& error) {
        say(QStringLiteral("%1: %2").arg(path, error.describe()));
        return std::nullopt;
    }
}

std::optional<std::vector<SheetObject>> readModels(const QString& path) {
    const auto bytes = readBytes(path, SolidModel::MaxFileBytes,
                                 Texts::tr("un modelo ocupa unos pocos cientos de bytes"));
    if (!bytes)
        return std::nullopt;
    try {
        const SolidModel::Decoded decoded = SolidModel::decode(*bytes);
        if (decoded.latin1) {
            say(Texts::tr("aviso: %1 no está en UTF-8; se ha leído como Latin-1 "
                          "(Windows-1252)")
                    .arg(path));
        }
        std::vector<SheetObject> objects;
        for (const SolidModel& model : SolidModel::parseObjects(decoded.text))
            objects.push_back({Mesh::build(model), {model, {}}});
        return objects;
    } catch (const ModelError& error) {
        say(QStringLiteral("%1: %2").arg(path, error.describe()));
        return std::nullopt;
    }
}

// A mesh by its extension (.stl, .obj), anything else a text model.
std::optional<std::vector<SheetObject>> readObjects(const QString& path) {
    // An empty format is not a fault here: it sends the file to the text reader, whatever its
    // extension.
    const auto format = MeshFile::formatOf(path);
    return format ? readMesh(path, *format) : readModels(path);
}

SheetObject quarterTurn(const SheetObject& object) {
    if (!object.rules.model)
        return {object.mesh.quarterTurn(), {}};
    const SolidModel turned = object.rules.model->quarterTurn();
    return {Mesh::build(turned), {turned, {}}};
}

// Says what is wrong with the command line, then how it goes.
int usageError(const QString& what) {
    say(what);
    say(usageLine());
    return kUsage;
}

// The parser gives unknown options without their dashes; this puts them back for the message: "x"
// becomes "-x" and "color" becomes "--color".
QString dashed(const QString& option) {
    return (option.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + option;
}

// The worksheet's text needs Qt Gui's fonts, and so a Qt Gui application, which is slower to
// start: only --pdf pays for it. It shows no window, so it needs no display.
std::unique_ptr<QCoreApplication> makeApplication(int& argc, char** argv) {
    // The toolkit's own notes (a missing XDG_RUNTIME_DIR, fonts) are in English and no business
    // of a teacher's: this program says in Spanish all there is to say.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type == QtFatalMsg)
            std::fprintf(stderr, "%s\n", qPrintable(message));
    });
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--pdf") == 0) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
            return std::make_unique<QGuiApplication>(argc, argv);
        }
    }
    return std::make_unique<QCoreApplication>(argc, argv);
}

// The first object's title, or else the second's (a surface file has no title of its own, and the
// library's text model beside a surface holds the sheet's), or else the sheet's name.
QString worksheetTitle(const SheetObject& first, const SheetObject& second, const QString& name) {
    for (const SheetObject* object : {&first, &second}) {
        if (object->rules.model && !object->rules.model->title().isEmpty())
            return object->rules.model->title();
    }
    return name;
}

struct Options {
    bool strict = false;
    bool oneObject = false;
    bool pdf = false;
    std::optional<QString> title; // of the worksheet, when given
};

// The objects of the model files, one or two of them; otherwise says why not.
std::optional<std::vector<SheetObject>> readAll(const QStringList& args, bool oneObjectAllowed) {
    std::vector<SheetObject> models;
    for (int i = 0; i + 1 < args.size(); ++i) {
        auto read = readObjects(args[i]);
        if (!read)
            return std::nullopt;
        models.insert(models.end(), std::make_move_iterator(read->begin()),
                      std::make_move_iterator(read->end()));
    }
    if (models.size() > 2) {
        say(Texts::tr("%1 y %2 llevan %3 objetos entre los dos; una hoja lleva uno o dos")
                .arg(args[0], args[1])
                .arg(models.size()));
        return std::nullopt;
    }
    if (models.size() == 1 && !oneObjectAllowed) {
        say(Texts::tr("%1: la hoja tendría un solo objeto, y sus dos cruces repetirían las "
                      "mismas vistas (la segunda, el objeto girado un cuarto de vuelta): el "
                      "alumnado no podría distinguirlas.\n"
                      "Dé un segundo objeto, en otro archivo o tras una línea «segundo "
                      "objeto» en este, o use --un-objeto si quiere la hoja así.")
                .arg(args[0]));
        return std::nullopt;
    }
    return models;
}

// Makes the sheet of the models named first in args and writes it into the folder named last.
int makeSheet(const QStringList& args, const QString& name, const Options& options) {
    const auto read = readAll(args, options.oneObject);
    if (!read)
        return kFault;
    const std::vector<SheetObject>& models = *read;
    const SheetObject& first = models[0];
    const std::optional<SheetRules::Object> secondRules =
        models.size() == 2 ? std::optional(models[1].rules) : std::nullopt;
    if (const QString fault = SheetRules::sameObjectFault(first.rules, secondRules);
        !fault.isEmpty()) {
        say(fault);
        return kFault;
    }
    const std::optional<SheetObject> turned =
        models.size() == 2 ? std::nullopt : std::optional(quarterTurn(first));
    const SheetObject& second = turned ? *turned : models[1];
    const SheetMaker::Sheet sheet = SheetMaker::make(first.mesh, second.mesh);
    for (const QString& twin : SheetRules::twins(sheet))
        say(Texts::tr("aviso: %1").arg(twin));
    if (options.strict && !sheet.identicalViews.isEmpty())
        return kFault;
    try {
        SheetMaker::write(sheet, args.last(), name);
        if (options.pdf)
            Worksheet(sheet, options.title.value_or(worksheetTitle(first, second, name)),
                      Worksheet::measuresOf(first.mesh, second.mesh))
                .write(QDir(args.last()).filePath(name + QStringLiteral(".pdf")));
    } catch (const std::exception& error) {
        say(QString::fromUtf8(error.what()));
        return kFault;
    }
    return kDone;
}

} // namespace

int main(int argc, char** argv) {
    const auto app = makeApplication(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("revadiz-sheet"));
    Translations::install(QLocale::system());
    // The options are described in helpText() and their faults told here: QCommandLineParser's
    // own texts are in English.
    QCommandLineParser parser;
    const QCommandLineOption nameOption(QStringLiteral("nombre"), QString(),
                                        QStringLiteral("NOMBRE"));
    const QCommandLineOption strictOption(QStringLiteral("estricto"));
    const QCommandLineOption oneObjectOption(QStringLiteral("un-objeto"));
    const QCommandLineOption pdfOption(QStringLiteral("pdf"));
    const QCommandLineOption titleOption(QStringLiteral("titulo"), QString(),
                                         QStringLiteral("TÍTULO"));
    const QCommandLineOption helpOption(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption versionOption(
        QStringList{QStringLiteral("v"), QStringLiteral("version")});
    parser.addOptions({nameOption, strictOption, oneObjectOption, pdfOption, titleOption,
                       helpOption, versionOption});
    if (!parser.parse(QCoreApplication::arguments())) {
        const QStringList unknown = parser.unknownOptionNames();
        return usageError(unknown.isEmpty()
                              ? Texts::tr("--nombre y --titulo necesitan un valor, y las demás "
                                          "opciones no llevan ninguno")
                              : Texts::tr("opción desconocida: %1").arg(dashed(unknown[0])));
    }
    if (parser.isSet(helpOption) || parser.isSet(versionOption)) {
        print(parser.isSet(helpOption) ? helpText()
                                       : ProgramInfo::versionText(QStringLiteral("revadiz-sheet")));
        return kDone;
    }
    const QStringList args = parser.positionalArguments();
    if (args.size() < 2 || args.size() > 3)
        return usageError(args.isEmpty()     ? Texts::tr("faltan el modelo y la carpeta")
                          : args.size() == 1 ? Texts::tr("falta la carpeta de salida")
                                             : Texts::tr("sobran argumentos"));
    const bool named = parser.isSet(nameOption);
    const QString name = named ? parser.value(nameOption) : QFileInfo(args[0]).completeBaseName();
    if (const QString fault = SheetRules::nameFault(name); !fault.isEmpty()) {
        return usageError(named ? Texts::tr("--nombre: el nombre de la hoja %1").arg(fault)
                                : Texts::tr("%1: el nombre de la hoja, tomado de este "
                                            "archivo, %2; dé otro con --nombre")
                                      .arg(args[0], fault));
    }

    return makeSheet(
        args, name,
        {parser.isSet(strictOption), parser.isSet(oneObjectOption), parser.isSet(pdfOption),
         parser.isSet(titleOption) ? std::optional(parser.value(titleOption)) : std::nullopt});
}
