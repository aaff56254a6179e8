// revadiz-screenshots: a tool of the build that shows the pupil's board with a sheet of the
// library and the model editor with its model, offscreen, and saves each window as the picture
// a software centre shows.
//   revadiz-screenshots SHEET.bmp MODEL.txt FOLDER
#include "board/PruZovoZad.h"
#include "editor/EditorWindow.h"
#include "platform/Random.h"

#include <QApplication>
#include <QPixmap>
#include <QTimer>

#include <cstdio>

namespace {

bool save(QWidget& window, const QString& path) {
    window.show();
    // Two turns of the event loop: the layout settles, then the window paints.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    if (window.grab().save(path, "PNG"))
        return true;
    std::fprintf(stderr, "revadiz-screenshots: no se puede escribir %s\n", qPrintable(path));
    return false;
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("revadiz-screenshots"));
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 4) {
        std::fputs("uso: revadiz-screenshots HOJA.bmp MODELO.txt CARPETA\n", stderr);
        return 2;
    }
    // The board opens with its information dialog, as at every start: closed at once here.
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [] {
        if (QWidget* modal = QApplication::activeModalWidget())
            modal->close();
    });
    closer.start(0);
    TForm1 board(Random::shared());
    board.openSheet(args[1]);
    EditorWindow editor;
    editor.resize(1100, 720);
    editor.openModel(args[2]);
    const bool saved = save(board, args[3] + QStringLiteral("/alumno.png")) &&
                       save(editor, args[3] + QStringLiteral("/editor.png"));
    return saved ? 0 : 1;
}
