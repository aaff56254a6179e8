#include "platform/WebPageOpener.h"

#include "platform/BlockingWait.h"

#include <QProcess>

namespace {
// xdg-open may run the browser in the foreground when it has no desktop helper; still running
// after this long means it started the browser.
constexpr std::chrono::milliseconds kDesktopHandlerWait{8000};

QStringList attempts;
} // namespace

bool WebPageOpener::open(const QString& url) {
    attempts.clear();
    return openWithDesktopHandler(url) || startBrowser(QStringLiteral("firefox"), url) ||
           startBrowser(QStringLiteral("chromium"), url);
}

QStringList WebPageOpener::lastAttempts() {
    return attempts;
}

bool WebPageOpener::openWithDesktopHandler(const QString& url) {
    const QString program = QStringLiteral("xdg-open");
    attempts << program;
    BlockingWait wait;
    const BlockingWait::Result run = wait.run(program, {url}, kDesktopHandlerWait);
    return run.outcome == BlockingWait::Outcome::StillRunning || run.finishedWith(0);
}

bool WebPageOpener::startBrowser(const QString& program, const QString& url) {
    attempts << program;
    return QProcess::startDetached(program, {url});
}
