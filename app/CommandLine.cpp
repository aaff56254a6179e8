/*
 * Serves the command line in two steps. Before any QApplication exists, the raw argv is searched
 * for the help and version options, and a match prints its text and yields exit code 0. Without a
 * match the caller gets no value, starts the program and later picks the sheet out of Qt's
 * argument list.
 */
#include "app/CommandLine.h"

#include "model/ProgramInfo.h"
#include "model/SchoolSettings.h"
#include "model/SheetFiles.h"
#include "platform/Translations.h"

#include <QCoreApplication>
#include <QString>

#include <cstdio>
#include <cstring>

std::optional<int> CommandLine::answer(int argc, char** argv) {
    const bool help = asks(argc, argv, "-h", "--help");
    // Help wins when both options are given: "-v --help" prints the help.
    if (!help && !asks(argc, argv, "-v", "--version"))
        return std::nullopt;
    // Core only: enough to find the installed files beside the program, and it needs no display.
    const QCoreApplication core(argc, argv);
    // Has to come before the text is chosen, because helpText() is translated at the moment it is
    // called.
    Translations::install(QLocale::system());
    const QString text =
        help ? helpText() : ProgramInfo::versionText(QStringLiteral("revadiz-ivuvode"));
    std::fputs(qPrintable(text), stdout);
    return 0;
}

bool CommandLine::asks(int argc, char** argv, const char* shortName, const char* longName) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], shortName) == 0 || std::strcmp(argv[i], longName) == 0)
            return true;
    }
    return false;
}

QString CommandLine::sheetArgument(const QStringList& arguments) {
    // Index 0 is the program's name. The first argument without a dash wins: "-x a.bmp b.bmp"
    // gives a.bmp.
    for (const QString& argument : arguments.mid(1)) {
        if (!argument.startsWith(QLatin1Char('-')))
            return argument;
    }
    return {};
}

QString CommandLine::helpText() {
    // One arg() call fills in all three paths, so a "%2" inside a folder's name is not taken for a
    // placeholder.
    return QCoreApplication::translate(
               "CommandLine",
               "Uso: revadiz-ivuvode [OPCIÓN] [HOJA.bmp]\n"
               "Práctica de dibujo técnico: el alumno coloca las seis vistas de un objeto en las\n"
               "cruces del sistema europeo y del americano, las corrige y envía el resultado al\n"
               "profesor por correo electrónico.\n"
               "Con HOJA.bmp, abre esa hoja al empezar, como si se eligiera con «Abrir».\n"
               "\n"
               "Opciones:\n"
               "  -h, --help     muestra esta ayuda y termina\n"
               "  -v, --version  muestra la versión y termina\n"
               "\n"
               "Hojas de ejercicios: %1\n"
               "Guía para el profesorado (crear hojas con revadiz-sheet): %2\n"
               "Ajustes del centro (carpeta de la clase, dirección del profesor): %3\n")
        .arg(SheetFiles::libraryFolder(), SheetFiles::teachersGuide(), SchoolSettings::fileName());
}
