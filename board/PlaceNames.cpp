/*
 * Builds the Spanish wording for squares and resting places and passes descriptions on to screen
 * readers; describe goes through tell, so both share its check for unchanged text.
 */
#include "board/PlaceNames.h"

#include "controls/TAnimatedZovoZad.h"
#include "model/BoardModel.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QWidget>

namespace PlaceNames {

QString square(int k) {
    // Squares 1 to 6 make the European cross, 7 to 12 the American one.
    return k <= BoardModel::ViewCount / 2
               ? QCoreApplication::translate("TForm1", "Cuadro %1 del sistema europeo").arg(k)
               : QCoreApplication::translate("TForm1", "Cuadro %1 del sistema americano").arg(k);
}

void describe(TAnimatedZovoZad* tile, int square) {
    tell(tile, square == 0
                   ? QCoreApplication::translate("TForm1", "En su casilla")
                   : QCoreApplication::translate("TForm1", "Sobre el cuadro %1").arg(square));
}

void tell(QWidget* widget, const QString& description) {
    // An unchanged text ends here, so a view told twice that it is at home raises no second event.
    if (widget->accessibleDescription() == description)
        return;
    widget->setAccessibleDescription(description);
    QAccessibleEvent event(widget, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
}

} // namespace PlaceNames
