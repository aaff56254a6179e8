#include "ModelError.h"

#include <QCoreApplication>

// The texts of the messages, in the catalogue of the user's language.
struct ModelErrorText {
    Q_DECLARE_TR_FUNCTIONS(ModelError)
};

ModelError::ModelError(int line, int column, const QString& message)
    : std::runtime_error(message.toStdString()), line_(line), column_(column), message_(message) {}

QString ModelError::describe() const {
    if (line_ == 0)
        return message_;
    if (column_ == 0)
        return ModelErrorText::tr("línea %1: %2").arg(line_).arg(message_);
    return ModelErrorText::tr("línea %1, columna %2: %3").arg(line_).arg(column_).arg(message_);
}
