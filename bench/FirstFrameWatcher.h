#pragma once

#include <QObject>

// Watches every event of the process for the first paint of any window; once that frame is
// out, prints when it happened, the peak resident memory and the CPU time so far, and ends the
// process.
class FirstFrameWatcher : public QObject {
    Q_OBJECT

public:
    explicit FirstFrameWatcher(QObject* parent = nullptr);
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    [[noreturn]] static void reportAndExit();

    bool seen_ = false;
};
