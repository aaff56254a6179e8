#pragma once

#include <QFont>
#include <QString>

// The fonts that the windows name and the free look-alikes that stand in for them.
class FontSetup {
public:
    static void installSubstitutions();
    static QFont pixelFont(const QString& family, int pixels, bool bold = false);
};
