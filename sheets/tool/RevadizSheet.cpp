// revadiz-sheet: makes an exercise sheet (NAME.bmp, NAMEA.bmp, NAMEB.bmp) from text models.
#include "model/ProgramInfo.h"
#include "model/SheetFiles.h"
#include "sheets/ModelError.h"
#include "sheets/SheetMaker.h"
#include "sheets/SolidModel.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <optional>

namespace {

QString helpText() {
    return QStringLiteral(
               "Crea una hoja de ejercicios de Revadiz Ivuvode a partir de modelos de texto.\n"
               "\n"
               "  revadiz-sheet [OPCIONES] MODELO.txt CARPETA\n"
               "  revadiz-sheet [OPCIONES] MODELO1.txt MODELO2.txt CARPETA\n"
               "\n"
               "Escribe NOMBRE.bmp (las doce vistas), NOMBREA.bmp y NOMBREB.bmp (los dibujos)\n"
               "en CARPETA. El primer objeto va a la primera cruz (sistema europeo) y al\n"
               "dibujo A; el segundo, a la segunda cruz (sistema americano) y al dibujo B.\n"
               "Con un solo objeto, la segunda cruz lo muestra girado un cuarto de vuelta.\n"
               "Un archivo puede llevar los dos objetos separados por una línea\n"
               "\"segundo objeto\".\n"
               "\n"
               "Opciones:\n"
               "  --nombre NOMBRE  nombre de la hoja (por defecto, el del primer modelo)\n"
               "  --estricto       trata las vistas idénticas como error\n"
               "  -h, --help       muestra esta ayuda y termina\n"
               "  -v, --version    muestra la versión y termina\n"
               "\n"
               "El formato de los modelos se explica en la guía para el profesorado:\n"
               "  %1\n")
        .arg(SheetFiles::teachersGuide());
}

void print(const QString& text) {
    std::fputs(qPrintable(text), stdout);
}

void say(const QString& text) {
    std::fprintf(stderr, "%s\n", qPrintable(text));
}

std::optional<std::vector<SolidModel>> readModels(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        say(QStringLiteral("%1: no se puede leer: %2").arg(path, file.errorString()));
        return std::nullopt;
    }
    // Never more than the limit is read: the file may be huge, or a pipe that never ends.
    const QByteArray bytes = file.read(SolidModel::MaxFileBytes + 1);
    if (bytes.size() > SolidModel::MaxFileBytes) {
        say(QStringLiteral("%1: pasa de %2 MB; un modelo ocupa unos pocos cientos de bytes")
                .arg(path)
                .arg(SolidModel::MaxFileBytes / (1024 * 1024)));
        return std::nullopt;
    }
    try {
        return SolidModel::parseObjects(QString::fromUtf8(bytes));
    } catch (const ModelError& error) {
        say(QStringLiteral("%1: %2").arg(path, error.describe()));
        return std::nullopt;
    }
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("revadiz-sheet"));
    // The options are described in helpText(): QCommandLineParser's own help is in English.
    QCommandLineParser parser;
    const QCommandLineOption nameOption(QStringLiteral("nombre"), QString(),
                                        QStringLiteral("NOMBRE"));
    const QCommandLineOption strictOption(QStringLiteral("estricto"));
    const QCommandLineOption helpOption(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption versionOption(
        QStringList{QStringLiteral("v"), QStringLiteral("version")});
    parser.addOptions({nameOption, strictOption, helpOption, versionOption});
    parser.process(app);
    if (parser.isSet(helpOption) || parser.isSet(versionOption)) {
        print(parser.isSet(helpOption) ? helpText()
                                       : ProgramInfo::versionText(QStringLiteral("revadiz-sheet")));
        return 0;
    }
    const QStringList args = parser.positionalArguments();
    if (args.size() < 2 || args.size() > 3) {
        say(QStringLiteral(
            "uso: revadiz-sheet MODELO.txt [MODELO2.txt] CARPETA (--help para más)"));
        return 2;
    }

    std::vector<SolidModel> models;
    for (int i = 0; i + 1 < args.size(); ++i) {
        const auto read = readModels(args[i]);
        if (!read)
            return 1;
        models.insert(models.end(), read->begin(), read->end());
    }
    if (models.size() > 2) {
        say(QStringLiteral("hay más de dos objetos: una hoja lleva uno o dos"));
        return 1;
    }
    const SolidModel first = models[0];
    const SolidModel second = models.size() == 2 ? models[1] : first.quarterTurn();
    if (first.sameShapeAs(second)) {
        say(models.size() == 2
                ? QStringLiteral("los dos objetos son iguales y están en la misma posición: sus "
                                 "vistas se repetirían en las dos cruces")
                : QStringLiteral("el objeto es igual tras un cuarto de vuelta: dé un segundo "
                                 "objeto distinto"));
        return 1;
    }

    const SheetMaker::Sheet sheet = SheetMaker::make(first, second);
    for (const auto& [a, b] : sheet.identicalViews)
        say(QStringLiteral("aviso: las vistas %1 y %2 son idénticas; el alumno no podrá "
                           "distinguirlas")
                .arg(a)
                .arg(b));
    if (parser.isSet(strictOption) && !sheet.identicalViews.isEmpty())
        return 1;
    const QString name =
        parser.isSet(nameOption) ? parser.value(nameOption) : QFileInfo(args[0]).completeBaseName();
    try {
        SheetMaker::write(sheet, args.last(), name);
    } catch (const std::exception& error) {
        say(QString::fromUtf8(error.what()));
        return 1;
    }
    return 0;
}
