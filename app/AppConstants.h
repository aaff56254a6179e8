#pragma once

#include <QString>

// Fixed values of the program that no window layout holds.
namespace AppConstants {

inline const QString ApplicationTitle = QStringLiteral("Revadiz Ivuvode");

} // namespace AppConstants
