// revadiz-croquis: the pupil draws the views of an object, and every line is graded; with
// --solucion or --corregir, the grader alone.
#include "croquis/GraderCommand.h"
#include "croquis/Progress.h"
#include "croquis/SchoolChoice.h"
#include "croquis/window/CroquisWindow.h"

#include "model/DrawingRecord.h"
#include "model/SheetFiles.h"
#include "platform/Artwork.h"
#include "platform/FontSetup.h"
#include "platform/Translations.h"

#include <QApplication>
#include <QMessageBox>
#include <QPixmap>
#include <QRandomGenerator>

#include <stdexcept>

namespace {

// The library's models and their levels, installed or in the build tree.
QString modelsFolder() {
    return SheetFiles::besideProgram(QStringLiteral(REVADIZ_MODELS_FROM_BINDIR),
                                     QStringLiteral("modelos"));
}

} // namespace

int main(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    if (GraderCommand::asked(arguments)) {
        // Core only: it needs no display.
        const QCoreApplication core(argc, argv);
        QCoreApplication::setApplicationName(QStringLiteral("revadiz-croquis"));
        Translations::install(QLocale::system(), Translations::folder(),
                              QStringLiteral("revadiz-croquis"));
        return GraderCommand::run(QCoreApplication::arguments());
    }
    QApplication app(argc, argv);
    // The pupil's program's name: both keep their data in the same folder.
    QCoreApplication::setApplicationName(QStringLiteral("revadiz-ivuvode"));
    QGuiApplication::setDesktopFileName(QStringLiteral(REVADIZ_CROQUIS_ID));
    QApplication::setWindowIcon(
        QPixmap::fromImage(Artwork::image(QStringLiteral("windowicon.png"))));
    QApplication::setFont(FontSetup::pixelFont(FontSetup::Sans, 13));
    Translations::install(QLocale::system(), Translations::folder(),
                          QStringLiteral("revadiz-croquis"));
    try {
        auto progress = std::make_unique<Progress>(Progress::library(modelsFolder()), [](int n) {
            return int(QRandomGenerator::global()->bounded(n));
        });
        CroquisWindow window(std::move(progress), SheetFiles::userDataFolder() + QLatin1Char('/') +
                                                      DrawingRecord::FileName);
        window.show();
        return app.exec();
    } catch (const std::runtime_error& error) {
        QMessageBox::critical(nullptr, QStringLiteral("Croquis de Revadiz"),
                              QString::fromUtf8(error.what()));
        return 1;
    }
}
