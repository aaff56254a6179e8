/*
 * Runs a handler and turns whatever it throws into a modal error box and a false result.
 */
#include "platform/ErrorGuard.h"

#include "platform/AppError.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMessageBox>

#include <exception>

bool ErrorGuard::run(QWidget* parent, const std::function<void()>& handler) {
    try {
        handler();
        return true;
    } catch (const AppError& error) {
        // AppError is itself a std::exception, so it must be caught first; its message then needs
        // no decoding from the local 8-bit encoding.
        showError(parent, error.message());
    } catch (const std::exception& error) {
        showError(parent, QString::fromLocal8Bit(error.what()));
    } catch (...) {
        showError(parent, QCoreApplication::translate("ErrorGuard", "Error desconocido"));
    }
    return false;
}

void ErrorGuard::showError(QWidget* parent, const QString& message) {
    QMessageBox::critical(parent, QGuiApplication::applicationDisplayName(), message);
}
