#pragma once

#include "sheets/SheetMaker.h"

#include <QString>
#include <QStringList>

#include <optional>

// The six views by the names a drawing class gives them: on the command line ("alzado",
// "planta", "perfil-izquierdo", ...) and in the pupil's sentences ("la planta").
namespace ViewName {

using View = SheetMaker::View;

// The command line's names, in the order of the enumeration.
QStringList commandNames();
std::optional<View> fromCommand(const QString& name);
QString command(View view);
// With its article, for a sentence: "el alzado", "la planta", "el perfil izquierdo".
QString withArticle(View view);
// "en el alzado", "en la planta".
QString inView(View view);

} // namespace ViewName
