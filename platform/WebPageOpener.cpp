#include "platform/WebPageOpener.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QProcess>
#include <QTimer>

namespace {
// xdg-open may run the browser in the foreground when it has no desktop helper; still running
// after this long means it started the browser.
constexpr int kDesktopHandlerWaitMs = 8000;
} // namespace

bool WebPageOpener::open(const QString& url) {
    return openWithDesktopHandler(url) || startBrowser(QStringLiteral("firefox"), url) ||
           startBrowser(QStringLiteral("chromium"), url);
}

bool WebPageOpener::openWithDesktopHandler(const QString& url) {
    // Parented to the application so that a handler still running outlives this call.
    auto* process = new QProcess(QCoreApplication::instance());
    QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
    QObject::connect(process, &QProcess::errorOccurred, process,
                     [process](QProcess::ProcessError e) {
                         if (e == QProcess::FailedToStart)
                             process->deleteLater();
                     });
    QEventLoop loop;
    bool ended = false;
    bool succeeded = false;
    QObject::connect(process, &QProcess::finished, &loop,
                     [&](int exitCode, QProcess::ExitStatus status) {
                         ended = true;
                         succeeded = status == QProcess::NormalExit && exitCode == 0;
                         loop.quit();
                     });
    QObject::connect(process, &QProcess::errorOccurred, &loop, [&](QProcess::ProcessError e) {
        if (e == QProcess::FailedToStart) {
            ended = true;
            loop.quit();
        }
    });
    QTimer::singleShot(kDesktopHandlerWaitMs, &loop, &QEventLoop::quit);
    process->start(QStringLiteral("xdg-open"), {url});
    if (!ended)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    return ended ? succeeded : true;
}

bool WebPageOpener::startBrowser(const QString& program, const QString& url) {
    return QProcess::startDetached(program, {url});
}
