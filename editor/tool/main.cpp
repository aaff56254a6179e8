// revadiz-editor: the teachers' editor of block models and their exercise sheets.
#include "editor/EditorWindow.h"
#include "model/ProgramInfo.h"
#include "model/SchoolSettings.h"
#include "model/SheetFiles.h"
#include "platform/Artwork.h"
#include "platform/Translations.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>

#include <cstdio>
#include <cstring>

namespace {

QString helpText() {
    return QCoreApplication::translate(
               "EditorCommandLine",
               "Uso: revadiz-editor [OPCIÓN] [MODELO.txt]\n"
               "Editor de modelos de bloques de Revadiz Ivuvode: se pinta cada objeto capa a\n"
               "capa, se ven al lado los dos dibujos y las doce vistas tal como las verá el\n"
               "alumno, y se guardan el modelo de texto y la hoja de ejercicios.\n"
               "\n"
               "Opciones:\n"
               "  -h, --help     muestra esta ayuda y termina\n"
               "  -v, --version  muestra la versión y termina\n"
               "\n"
               "Las hojas se guardan por defecto en %1\n"
               "Guía para el profesorado (formato de los modelos): %2\n"
               "Ajustes del centro (carpeta de la clase): %3\n")
        .arg(SheetFiles::teachersFolder(), SheetFiles::teachersGuide(), SchoolSettings::fileName());
}

// Works on the raw arguments because it runs before there is a Qt application. The option may
// stand anywhere after the program's name, but must match in full.
bool asks(int argc, char** argv, const char* shortName, const char* longName) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], shortName) == 0 || std::strcmp(argv[i], longName) == 0)
            return true;
    }
    return false;
}

void setNames() {
    // A name of its own, which also names its windows' class: a dock must not take the editor's
    // windows for the pupil's program. The folder of data is the pupil's program's all the same.
    QCoreApplication::setApplicationName(QStringLiteral("revadiz-editor"));
}

} // namespace

int main(int argc, char** argv) {
    const bool help = asks(argc, argv, "-h", "--help");
    if (help || asks(argc, argv, "-v", "--version")) {
        // Core only: it needs no display.
        const QCoreApplication core(argc, argv);
        setNames();
        Translations::install(QLocale::system(), Translations::folder(),
                              QStringLiteral("revadiz-editor"));
        std::fputs(qPrintable(help ? helpText()
                                   : ProgramInfo::versionText(QStringLiteral("revadiz-editor"))),
                   stdout);
        return 0;
    }
    QApplication app(argc, argv);
    setNames();
    QGuiApplication::setDesktopFileName(QStringLiteral(REVADIZ_EDITOR_ID));
    QApplication::setWindowIcon(
        QPixmap::fromImage(Artwork::image(QStringLiteral("windowicon.png"))));
    Translations::install(QLocale::system(), Translations::folder(),
                          QStringLiteral("revadiz-editor"));
    EditorWindow window;
    const QStringList args = QCoreApplication::arguments();
    // Shown first: a model that cannot be opened is refused in a box over the window.
    window.show();
    if (args.size() > 1)
        window.openModel(args[1]);
    return app.exec();
}
