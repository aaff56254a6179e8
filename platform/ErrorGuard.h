#pragma once

#include <QString>

#include <functional>

class QWidget;

// Runs an event handler so that no error ever leaves it towards the toolkit: an error is shown
// in an error box with the program's title, and the state stays as far as the handler got.
class ErrorGuard {
public:
    // Returns false when the handler failed (after the box was closed).
    static bool run(QWidget* parent, const std::function<void()>& handler);
    static void showError(QWidget* parent, const QString& message);
};
