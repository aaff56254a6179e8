#include "board/MistakeNotes.h"

#include "board/PlaceNames.h"
#include "platform/FontSetup.h"

namespace {

// Over the home slots of the first two rows, empty once a correction has sent every view to its
// square, and clear of the score area above.
const QRect kArea(464, 36, 316, 210);
constexpr int kTextPixels = 14;

} // namespace

MistakeNotes::MistakeNotes(QWidget* board) : QLabel(board) {
    setGeometry(kArea);
    setFont(FontSetup::pixelFont(FontSetup::Sans, kTextPixels));
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setTextFormat(Qt::RichText);
    setAccessibleName(tr("Explicación de la corrección"));
    // Under every other control: the views glide over it to their squares.
    lower();
    hide();
}

void MistakeNotes::showHint() {
    setText(tr("Los cuadros con marco rojo y un aspa están mal. Cada uno explica por qué: "
               "señálalo con el puntero o haz clic en él; con el teclado, llega a su aspa con el "
               "tabulador."));
    show();
}

void MistakeNotes::explain(int square, const QString& sentence) {
    setText(QStringLiteral("<b>%1</b><br>%2")
                .arg(PlaceNames::square(square).toHtmlEscaped(), sentence.toHtmlEscaped()));
    show();
}

void MistakeNotes::clear() {
    hide();
    QLabel::clear();
}
