#pragma once

#include <QString>

#include <exception>
#include <string>

// An error with a message for the pupil; raised by a handler and shown by the error guard.
class AppError : public std::exception {
public:
    explicit AppError(QString message);
    const QString& message() const { return message_; }
    const char* what() const noexcept override { return utf8_.c_str(); }

private:
    QString message_;
    std::string utf8_;
};
