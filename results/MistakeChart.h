#pragma once

#include "model/Mistake.h"

#include <QString>

#include <array>

// A bar chart of wrong squares by kind of mistake, as SVG to put inside a web page: one bar
// for every kind, in the order of Mistake, with its name and its count.
namespace MistakeChart {

QString svg(const std::array<qint64, Mistakes::Count>& counts);

} // namespace MistakeChart
