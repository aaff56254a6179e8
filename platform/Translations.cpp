#include "platform/Translations.h"

#include "model/SheetFiles.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

const QString kSourceLanguage = QStringLiteral("es");
const QString kTranslatorName = QStringLiteral("RevadizTranslator");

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

void installQt(const QString& language, const QString& folder) {
    const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (installCatalogue(QStringLiteral("qtbase_") + language, qtFolder))
        return;
    // Installed last, ours is asked first; what it lacks comes in Spanish rather than English.
    installCatalogue(QStringLiteral("qtbase_") + kSourceLanguage, qtFolder);
    installCatalogue(QStringLiteral("revadiz-qt_") + language, folder);
}

} // namespace

namespace Translations {

QString folder() {
    return SheetFiles::besideProgram(QStringLiteral(REVADIZ_TRANSLATIONS_FROM_BINDIR),
                                     QStringLiteral("translations"));
}

QString chosenLanguage(const QStringList& languages, const QString& folder,
                       const QString& catalogue) {
    for (const QString& name : languages) {
        const QLocale::Language language = QLocale(name).language();
        if (language == QLocale::C || language == QLocale::AnyLanguage)
            continue;
        const QString code = QLocale::languageToCode(language);
        if (code == kSourceLanguage ||
            QFileInfo::exists(folder + QLatin1Char('/') + catalogue + QLatin1Char('_') + code +
                              QStringLiteral(".qm")))
            return code;
    }
    return kSourceLanguage;
}

void install(const QStringList& languages, const QString& folder, const QString& catalogue) {
    // Deleting a translator takes it out of the application.
    qDeleteAll(QCoreApplication::instance()->findChildren<QTranslator*>(
        kTranslatorName, Qt::FindDirectChildrenOnly));
    const QString language = chosenLanguage(languages, folder, catalogue);
    if (language != kSourceLanguage)
        installCatalogue(catalogue + QLatin1Char('_') + language, folder);
    installQt(language, folder);
}

void install(const QLocale& locale, const QString& folder, const QString& catalogue) {
    install(locale.uiLanguages(), folder, catalogue);
}

} // namespace Translations
