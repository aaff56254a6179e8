#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The program's answers to --help and --version, given without opening a display: they are read
// before QApplication exists, which would need one.
class CommandLine {
public:
    // The exit code when the arguments ask for help or the version (printed on standard output),
    // nothing when the program should start as usual.
    static std::optional<int> answer(int argc, char** argv);

    // The sheet named on the command line (HOJA.bmp), or empty.
    static QString sheetArgument(const QStringList& arguments);

private:
    static bool asks(int argc, char** argv, const char* shortName, const char* longName);
    static QString helpText();
};
