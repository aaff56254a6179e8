/*
 * Keeps a fault's message apart from its position and joins them on request.
 */
#include "ModelError.h"

#include "SheetText.h"

ModelError::ModelError(int line, int column, const QString& message)
    : std::runtime_error(message.toStdString()), line_(line), column_(column), message_(message) {}

QString ModelError::describe() const {
    if (line_ == 0)
        return message_;
    // The message goes in last, so a %1 within it stays as text.
    if (column_ == 0)
        return SheetText::tr("línea %1: %2").arg(line_).arg(message_);
    return SheetText::tr("línea %1, columna %2: %3").arg(line_).arg(column_).arg(message_);
}
