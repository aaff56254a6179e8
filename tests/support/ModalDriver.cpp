/*
 * Polls on a timer for the active modal widget and hands each new one to the oldest queued action.
 * A modal dialog runs its own event loop, in which the timer still fires, so actions have to be
 * queued before the call that opens the window.
 */
#include "ModalDriver.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>

namespace {
constexpr int kPollMs = 10;
}

ModalDriver::ModalDriver(int deadlineMs) : deadlineMs_(deadlineMs) {
    timer_.setInterval(kPollMs);
    connect(&timer_, &QTimer::timeout, this, &ModalDriver::poll);
}

void ModalDriver::expect(Action action) {
    actions_.append(std::move(action));
    // Each new expectation restarts the wait for the whole queue.
    waitedMs_ = 0;
    timer_.start();
}

void ModalDriver::expectAndClose() {
    expect(&ModalDriver::close);
}

void ModalDriver::close(QWidget* modal) {
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        box->done(QMessageBox::Ok);
    } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
        dialog->reject();
    } else {
        modal->close();
    }
}

ModalDriver::Action ModalDriver::chooseFile(const QString& path) {
    return [path](QWidget* modal) {
        auto* edit = modal->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        // A modal without this field is closed, so that the code waiting on it can go on.
        if (!edit) {
            close(modal);
            return;
        }
        edit->setText(path);
        QTest::keyClick(edit, Qt::Key_Return);
    };
}

void ModalDriver::poll() {
    waitedMs_ += kPollMs;
    QWidget* modal = QApplication::activeModalWidget();
    // A window may still be up at the next poll; comparing with last_ keeps it from using up a
    // second action.
    if (modal && modal != last_ && modal->isVisible()) {
        last_ = modal;
        titles.append(modal->windowTitle());
        auto* box = qobject_cast<QMessageBox*>(modal);
        texts.append(box ? box->text() : QString());
        const Action action = actions_.takeFirst();
        waitedMs_ = 0;
        action(modal);
    } else if (modal == nullptr) {
        // Forgetting the window lets the same object be answered again when it is shown anew.
        last_ = nullptr;
    }
    if (actions_.isEmpty() || waitedMs_ > deadlineMs_) {
        if (!actions_.isEmpty())
            qWarning("ModalDriver: %d expected modal window(s) never appeared", pending());
        timer_.stop();
    }
}
