/*
 * Turns a window-wide key into an ordinary click, so handlers connected to the button serve both.
 */
#include "board/ButtonShortcuts.h"

#include <QPushButton>
#include <QShortcut>

namespace ButtonShortcuts {

void attach(QPushButton* button, const QKeySequence& key, const QString& what) {
    // The window owns the shortcut and sets its reach.
    auto* shortcut = new QShortcut(key, button->window());
    QObject::connect(shortcut, &QShortcut::activated, button, [button] {
        if (button->isEnabled())
            button->click();
    });
    button->setToolTip(QStringLiteral("%1 (%2)").arg(what, key.toString(QKeySequence::NativeText)));
}

} // namespace ButtonShortcuts
