#pragma once

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>

#include <functional>

class QWidget;

// Answers modal windows from a test: each expected window gets its action in turn as soon as it
// becomes the active modal widget. Gives up after a deadline so that a test never hangs.
class ModalDriver : public QObject {
    Q_OBJECT

public:
    using Action = std::function<void(QWidget* modal)>;

    explicit ModalDriver(int deadlineMs = 10000);

    // Queues an action for the next modal window that appears.
    void expect(Action action);
    // Queues closing the next modal window (reject for dialogs, OK for message boxes).
    void expectAndClose();
    int pending() const { return static_cast<int>(actions_.size()); }

    // Title and text (message boxes) of every window answered, in order.
    QStringList titles;
    QStringList texts;

    static void close(QWidget* modal);
    // Types a file name into a file dialog and presses Return.
    static Action chooseFile(const QString& path);

private:
    void poll();

    QList<Action> actions_;
    QTimer timer_;
    QPointer<QWidget> last_;
    int deadlineMs_;
    int waitedMs_ = 0;
};
