#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// What a teacher fixes for the drawing exercises of every account of a machine, in the school's
// settings (the system scope of QSettings, /etc/xdg/revadiz-ivuvode/escuela.conf), read only:
//
//   [croquis]
//   nivel=2                          every exercise of this level, whatever the results
//   ejercicios=01-escalon, 06-rampa  these models only (a file's second object: "06-rampa/2")
namespace SchoolChoice {

std::optional<int> level();
QStringList exercises();

} // namespace SchoolChoice
