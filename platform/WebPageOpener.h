#pragma once

#include <QString>
#include <QStringList>

// Opens a web page in the user's browser: first through the desktop's own handler, then by
// starting two well-known browsers. Programs are started with argument lists, never a shell.
class WebPageOpener {
public:
    // True at the first attempt that works; the later ones are then not tried.
    static bool open(const QString& url);
    // The programs the latest open() tried, in order. Browsers start detached and show
    // themselves late; this tells at once what was started.
    static QStringList lastAttempts();

private:
    static bool openWithDesktopHandler(const QString& url);
    static bool startBrowser(const QString& program, const QString& url);
};
