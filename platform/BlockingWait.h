#pragma once

#include <QByteArray>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <chrono>

class QWidget;

// Waits for outside programs the way a modal dialog waits for the user: while the object lives,
// the program's visible windows take no input (it is dropped, not queued for later), timers keep
// ticking and the busy cursor shows. Each wait is bounded; a program still running at the limit
// is left to run on its own and is reaped when it ends, never killed.
class BlockingWait {
public:
    enum class Outcome { Finished, StillRunning, FailedToStart };
    enum class Output { Forwarded, Captured };

    struct Result {
        Outcome outcome = Outcome::FailedToStart;
        int exitCode = -1;
        bool normalExit = false;
        // Standard output, when captured and the program finished.
        QByteArray output;

        bool finishedWith(int code) const {
            return outcome == Outcome::Finished && normalExit && exitCode == code;
        }
    };

    BlockingWait();
    ~BlockingWait();
    BlockingWait(const BlockingWait&) = delete;
    BlockingWait& operator=(const BlockingWait&) = delete;

    // Starts the program with an argument list (never a shell) and waits until it finishes or
    // the limit passes.
    Result run(const QString& program, const QStringList& arguments,
               std::chrono::milliseconds limit, Output output = Output::Forwarded);

private:
    QList<QPointer<QWidget>> disabled_;
};
