#pragma once

#include <QLocale>
#include <QString>

// The program speaks Spanish, its source language, unless the locale asks for one of its
// catalogues; Qt's own dialogs and buttons follow the same language.
namespace Translations {

// The folder of the program's catalogues, installed or in the build tree; empty when there is
// none.
QString folder();
// Installs the program's catalogue and Qt's one for the locale's language, replacing those of an
// earlier call. A language without a catalogue of ours stays Spanish, Qt's dialogs included;
// one without a Qt catalogue gets Qt's Spanish one rather than English buttons.
// The editor has catalogues of its own, named "revadiz-editor".
void install(const QLocale& locale, const QString& folder = Translations::folder(),
             const QString& catalogue = QStringLiteral("revadiz"));

} // namespace Translations
