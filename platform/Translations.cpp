#include "platform/Translations.h"

#include "model/SheetFiles.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

const QString kSourceLanguage = QStringLiteral("es");
const QString kTranslatorName = QStringLiteral("RevadizTranslator");

// The language is taken from the locale's language alone: a language list in the environment
// (LANGUAGE=es:en) must not turn a Spanish desktop English.
QString languageCode(const QLocale& locale) {
    return QLocale::languageToCode(locale.language());
}

bool installCatalogue(const QString& fileName, const QString& folder) {
    auto* translator = new QTranslator(QCoreApplication::instance());
    translator->setObjectName(kTranslatorName);
    if (!translator->load(fileName, folder)) {
        delete translator;
        return false;
    }
    // Qt's English catalogue is empty, which installTranslator reports as a failure; it is
    // installed all the same, and it is the right one.
    QCoreApplication::installTranslator(translator);
    return true;
}

} // namespace

namespace Translations {

QString folder() {
    return SheetFiles::besideProgram(QStringLiteral(REVADIZ_TRANSLATIONS_FROM_BINDIR),
                                     QStringLiteral("translations"));
}

void install(const QLocale& locale, const QString& folder, const QString& catalogue) {
    // Deleting a translator takes it out of the application.
    qDeleteAll(QCoreApplication::instance()->findChildren<QTranslator*>(
        kTranslatorName, Qt::FindDirectChildrenOnly));
    const QString language = languageCode(locale);
    const bool ours = installCatalogue(catalogue + QLatin1Char('_') + language, folder);
    const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (!ours || !installCatalogue(QStringLiteral("qtbase_") + language, qtFolder))
        installCatalogue(QStringLiteral("qtbase_") + kSourceLanguage, qtFolder);
}

} // namespace Translations
