#pragma once

#include "results/ClassList.h"
#include "results/RecordRows.h"

#include <QByteArray>
#include <QList>
#include <QString>

// The corrections of the records as xAPI statements (a JSON array), for schools whose platform
// takes them: one statement for every counted row of a listed pupil with an identifier. The
// actor is the pupil by e-mail (mbox) or by an account of the platform (its address and the ID
// number); the verb is "answered"; the object is the sheet, as an activity of the program's
// site; the result is the views right of the twelve views of the deal; the timestamp is the
// moment of the correction, and a run's identifier is the statement's registration. A
// statement's id comes from what it says, so that sending the file again adds nothing.
// Reports of earlier versions (result.txt) tell no sheets and give no statements.
namespace XapiStatements {

// homePage: the platform's address, needed for pupils listed by ID number.
QByteArray json(const ClassList& list, const QList<CountedRow>& rows, const QString& homePage);

} // namespace XapiStatements
