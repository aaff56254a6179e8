#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

// The program speaks Spanish, its source language, unless the user's languages ask for one of its
// catalogues; Qt's own dialogs and buttons follow the same language.
namespace Translations {

// The folder of the program's catalogues, installed or in the build tree; empty when there is
// none.
QString folder();
// The first of the languages, in order of preference ("de", "en-GB"...), that the catalogue
// speaks: Spanish, its source, or one it has a file for in the folder. Spanish when none does.
QString chosenLanguage(const QStringList& languages, const QString& folder,
                       const QString& catalogue);
// Installs the catalogue and Qt's one for the first language of the list it speaks (see
// chosenLanguage), replacing those of an earlier call. Where Qt has no catalogue for the
// language, its standard buttons and file dialog come from ours ("revadiz-qt"), over Qt's
// Spanish one. The editor has catalogues of its own, named "revadiz-editor".
void install(const QStringList& languages, const QString& folder = Translations::folder(),
             const QString& catalogue = QStringLiteral("revadiz"));
// The same for a locale's languages: QLocale::system() gives those of LANGUAGE first, then the
// locale's own, so that LANGUAGE=de:en speaks English.
void install(const QLocale& locale, const QString& folder = Translations::folder(),
             const QString& catalogue = QStringLiteral("revadiz"));

} // namespace Translations
