#pragma once

#include <QString>

#include <stdexcept>

// A fault in a text model, with the line and column (from 1) where it was found. Column 0 means
// the whole line; line 0 the whole file.
class ModelError : public std::runtime_error {
public:
    ModelError(int line, int column, const QString& message);
    int line() const { return line_; }
    int column() const { return column_; }
    const QString& message() const { return message_; }
    // "línea L, columna C: message", less what is 0.
    QString describe() const;

private:
    int line_;
    int column_;
    QString message_;
};
