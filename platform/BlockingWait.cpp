#include "platform/BlockingWait.h"

#include <QApplication>
#include <QEventLoop>
#include <QProcess>
#include <QTimer>
#include <QWidget>

namespace {

QProcess* startedLoose() {
    // On the heap and without a parent: a program still running when the wait ends goes on
    // alone, and Qt reaps it when it ends. Destroying a running QProcess would kill it.
    auto* process = new QProcess;
    QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
    QObject::connect(process, &QProcess::errorOccurred, process,
                     [process](QProcess::ProcessError e) {
                         if (e == QProcess::FailedToStart)
                             process->deleteLater();
                     });
    process->setStandardInputFile(QProcess::nullDevice());
    return process;
}

} // namespace

BlockingWait::BlockingWait() {
    // Disabled windows drop input, where excluding input events from the loop would only queue
    // the clicks and deliver them once the wait is over.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && w->isEnabled()) {
            w->setEnabled(false);
            disabled_.append(w);
        }
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

BlockingWait::~BlockingWait() {
    QApplication::restoreOverrideCursor();
    for (const QPointer<QWidget>& w : disabled_) {
        if (w)
            w->setEnabled(true);
    }
}

BlockingWait::Result BlockingWait::run(const QString& program, const QStringList& arguments,
                                       std::chrono::milliseconds limit, Output output) {
    QProcess* process = startedLoose();
    process->setProcessChannelMode(output == Output::Captured ? QProcess::ForwardedErrorChannel
                                                              : QProcess::ForwardedChannels);
    Result result;
    result.outcome = Outcome::StillRunning;
    bool ended = false;
    // A local loop rather than waitForFinished(), which would stop the timers.
    QEventLoop loop;
    QObject::connect(process, &QProcess::finished, &loop,
                     [&](int exitCode, QProcess::ExitStatus status) {
                         result = {Outcome::Finished, exitCode, status == QProcess::NormalExit,
                                   process->readAllStandardOutput()};
                         ended = true;
                         loop.quit();
                     });
    QObject::connect(process, &QProcess::errorOccurred, &loop, [&](QProcess::ProcessError e) {
        if (e == QProcess::FailedToStart) {
            result.outcome = Outcome::FailedToStart;
            ended = true;
            loop.quit();
        }
    });
    QTimer::singleShot(limit, &loop, &QEventLoop::quit);
    process->start(program, arguments);
    if (!ended)
        loop.exec();
    return result;
}
