#pragma once

#include <QKeySequence>
#include <QString>

class QPushButton;

namespace ButtonShortcuts {

// Gives the button a second key beside the Alt key of its caption, which two captions may
// share: the key clicks the button from anywhere in its window, and the button's tool tip
// names what it does and the key.
void attach(QPushButton* button, const QKeySequence& key, const QString& what);

} // namespace ButtonShortcuts
