#pragma once

#include "results/ClassBook.h"

#include <QByteArray>
#include <QList>

// The class table for a spreadsheet (SpreadsheetCsv): group, pupil, sheets, views right and
// dealt, percentage, commonest mistake.
namespace ClassTableCsv {

QByteArray format(const QList<PupilSummary>& table);

} // namespace ClassTableCsv
