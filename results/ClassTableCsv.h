#pragma once

#include "results/ClassBook.h"

#include <QByteArray>
#include <QList>

// The class table for a spreadsheet: UTF-8, comma-separated, CR LF line ends, fields quoted as
// the results record quotes them, one header line.
namespace ClassTableCsv {

QByteArray format(const QList<PupilSummary>& table);

} // namespace ClassTableCsv
