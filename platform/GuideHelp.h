#pragma once

#include "model/SheetFiles.h"

#include <QString>

class QAction;
class QKeySequence;
class QWidget;

// The teachers' guide, opened as a page in the browser.
namespace GuideHelp {

// Opens the guide; says so in a message box over the parent when it cannot.
void open(QWidget* parent, const QString& guide = SheetFiles::teachersGuide());
// An action of the parent that opens the guide, with the given shortcut.
QAction* action(QWidget* parent, const QKeySequence& shortcut,
                const QString& guide = SheetFiles::teachersGuide());

} // namespace GuideHelp
