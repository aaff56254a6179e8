#pragma once

#include <QStringList>

#include <cstdio>

// The grader without the window, for teachers and scripts:
//   revadiz-croquis --solucion MODELO VISTA
//   revadiz-croquis --corregir MODELO VISTA TRAZOS
// Exit 0 whatever the verdict; 2, with a message in Spanish, for a bad model, view, drawing or
// command line.
namespace GraderCommand {

constexpr int Done = 0;
constexpr int Fault = 2;

// Whether the arguments (the program's name first) ask for the command rather than the window:
// --solucion, --corregir, --help or --version.
bool asked(const QStringList& arguments);
// Runs the command; TRAZOS "-" is the standard input.
int run(const QStringList& arguments, std::FILE* out = stdout, std::FILE* err = stderr,
        std::FILE* in = stdin);
QString helpText();

} // namespace GraderCommand
