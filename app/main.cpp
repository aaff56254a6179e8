#include "app/AppConstants.h"
#include "app/CommandLine.h"
#include "board/PruZovoZad.h"
#include "dialogs/DatosAlumno.h"
#include "dialogs/ZovoZadAbout.h"
#include "platform/Artwork.h"
#include "platform/FontPreload.h"
#include "platform/FontSetup.h"
#include "platform/GuideHelp.h"
#include "platform/Random.h"
#include "platform/Translations.h"

#include <QApplication>
#include <QIcon>
#include <QLocale>
#include <QPixmap>

int main(int argc, char** argv) {
    if (const auto exitCode = CommandLine::answer(argc, argv))
        return *exitCode;
    FontPreload fonts;
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("revadiz-ivuvode"));
    // Lets the desktop match the windows to the menu entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(REVADIZ_APP_ID));
    QApplication::setWindowIcon(
        QPixmap::fromImage(Artwork::image(QStringLiteral("windowicon.png"))));
    // Error boxes and other windows without a title of their own take this one.
    QApplication::setApplicationDisplayName(AppConstants::ApplicationTitle);
    // Before any window: texts are translated when the windows are built.
    Translations::install(QLocale::system());

    fonts.wait();
    // The program's windows all draw in it and Qt's own boxes match them. Set before the first
    // window: a text box lays out its empty text in the application's font as it is made.
    QApplication::setFont(FontSetup::windowFont());
    // The main window comes first; its start-up shows the information dialog before it appears.
    TForm1 form(Random::shared());
    auto* aboutBox = new TAboutBox(&form);
    aboutBox->hide();
    auto* datosBox = new TDatosBox(form.model(), &form);
    datosBox->hide();
    form.setDatosBox(datosBox);
    // The guide, beside "Ayuda" (F1) and its information dialog: Shift+F1, or the window's
    // context menu.
    GuideHelp::action(&form, QKeySequence(Qt::SHIFT | Qt::Key_F1));
    form.setContextMenuPolicy(Qt::ActionsContextMenu);

    form.show();
    if (const QString sheet = CommandLine::sheetArgument(QCoreApplication::arguments());
        !sheet.isEmpty())
        form.openSheet(sheet);
    return app.exec();
}
