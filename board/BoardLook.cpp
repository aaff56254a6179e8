/*
 * Sets up the main window's appearance and its buttons' keys, and redraws the score from the
 * model. The widgets of the generated layout must already exist and the window must have its final
 * size when dress runs, as both are read there. The buttons get their glyphs, second keys and one
 * shared event filter in the same pass. showScore keeps nothing between calls, so it can run
 * whenever the model's score changes.
 */
#include "board/BoardLook.h"

#include "ui_PruZovoZad.h"

#include "board/ButtonShortcuts.h"
#include "model/BoardModel.h"
#include "platform/Artwork.h"
#include "platform/Glyph.h"
#include "platform/WidgetLook.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace {

// The x where the counter's right edge stays, whatever its width: a counter 24 wide is moved to x
// 524, one 40 wide to 508.
constexpr int kCounterRightEdge = 548;

// Outside a dialog a push button answers Space only; Enter clicks the focused one too.
class EnterClicks : public QObject {
public:
    using QObject::QObject;

protected:
    // Runs ahead of the button's own key handling. Returning false lets the event go on to the
    // button, so Space and Tab work as usual.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        auto* button = qobject_cast<QPushButton*>(watched);
        // Qt::Key_Return is the main key and Qt::Key_Enter the one on the keypad, so both have to
        // be tested.
        if (!button || (key != Qt::Key_Return && key != Qt::Key_Enter))
            return false;
        // click() does nothing on a disabled button, yet the key is still consumed by the return
        // below.
        button->click();
        return true;
    }
};

void dressButtons(Ui::TForm1& ui) {
    Glyph::apply(ui.Open, Artwork::image(QStringLiteral("glyph_open.png")));
    Glyph::apply(ui.Correct, Artwork::image(QStringLiteral("glyph_correct.png")));
    Glyph::apply(ui.BitBtn2, Artwork::image(QStringLiteral("glyph_undo.png")));
    Glyph::apply(ui.BitBtn3, Artwork::image(QStringLiteral("glyph_datos.png")), 2);
    Glyph::apply(ui.Op1, Artwork::image(QStringLiteral("glyph_send.png")));
    Glyph::apply(ui.BitBtn1, Artwork::image(QStringLiteral("glyph_help.png")), 2);
    ButtonShortcuts::attach(ui.Open, QKeySequence::Open,
                            QCoreApplication::translate("TForm1", "Abrir una hoja de ejercicios"));
    ButtonShortcuts::attach(ui.Correct, Qt::CTRL | Qt::Key_R,
                            QCoreApplication::translate("TForm1", "Corregir las vistas"));
    ButtonShortcuts::attach(ui.BitBtn2, QKeySequence::Undo,
                            QCoreApplication::translate("TForm1", "Deshacer las colocaciones"));
    ButtonShortcuts::attach(ui.BitBtn3, Qt::CTRL | Qt::Key_D,
                            QCoreApplication::translate("TForm1", "Datos del alumno"));
    ButtonShortcuts::attach(ui.Op1, Qt::CTRL | Qt::Key_E,
                            QCoreApplication::translate("TForm1", "Enviar los resultados"));
    ButtonShortcuts::attach(ui.BitBtn1, QKeySequence::HelpContents,
                            QCoreApplication::translate("TForm1", "Información y ayuda"));
    // The window is the filter's parent and deletes it, so one object can serve these buttons
    // without being kept anywhere.
    auto* enter = new EnterClicks(ui.Open->window());
    for (QPushButton* button : {ui.Open, ui.Correct, ui.BitBtn2, ui.BitBtn3, ui.Op1, ui.BitBtn1})
        button->installEventFilter(enter);
}

} // namespace

namespace BoardLook {

void dress(QWidget* window, Ui::TForm1& ui) {
    WidgetLook::apply(window);
    // Freezes whatever size the window has at this moment; a resize meant to count has to come
    // earlier.
    window->setFixedSize(window->width(), window->height());
    QPalette pal = window->palette();
    pal.setColor(QPalette::Window, QColor::fromRgb(static_cast<QRgb>(BoardModel::ColorTablero)));
    window->setPalette(pal);
    window->setAutoFillBackground(true);
    // Without tracking Qt reports moves over the window only while a button is held, and the
    // views' glides home are restarted by plain moves over the board.
    window->setMouseTracking(true);
    ui.Image1->hide();
    ui.Memo1->hide();
    ui.QuorMail1->setAddDate(false);
    ui.QuorMail1->setAttachment(false);
    ui.Image1->setPicture(Artwork::image(QStringLiteral("sheet.png")));
    ui.Figura1->setPicture(Artwork::image(QStringLiteral("figura1.png")));
    ui.Figura2->setPicture(Artwork::image(QStringLiteral("figura2.png")));
    dressButtons(ui);
}

void showScore(Ui::TForm1& ui, const BoardModel& model) {
    ui.Contador->setText(QString::number(model.Aciertos));
    // The width must fit the new text before the move below, which works out the left edge from
    // it.
    ui.Contador->adjustSize();
    ui.Contador->move(kCounterRightEdge - ui.Contador->width(), ui.Contador->y());
    ui.Contador->setAccessibleDescription(ui.Contador->text());
    // When the model has no percentage to give, the gauge stands at 0.
    ui.Gauge1->setProgress(model.percentage().value_or(0));
}

} // namespace BoardLook
