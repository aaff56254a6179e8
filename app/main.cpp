#include "app/AppConstants.h"
#include "board/PruZovoZad.h"
#include "dialogs/DatosAlumno.h"
#include "dialogs/ZovoZadAbout.h"
#include "platform/FontSetup.h"
#include "platform/Random.h"
#include "platform/Translations.h"

#include <QApplication>
#include <QLocale>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("revadiz-ivuvode"));
    // Error boxes and other windows without a title of their own take this one.
    QApplication::setApplicationDisplayName(AppConstants::ApplicationTitle);
    FontSetup::installSubstitutions();
    // Before any window: texts are translated when the windows are built.
    Translations::install(QLocale::system());

    // The main window comes first; its start-up shows the information dialog before it appears.
    TForm1 form(Random::shared());
    auto* aboutBox = new TAboutBox(&form);
    aboutBox->hide();
    auto* datosBox = new TDatosBox(form.model(), &form);
    datosBox->hide();
    form.setDatosBox(datosBox);

    form.show();
    return app.exec();
}
