/*
 * Builds utf8_ from message_, which must therefore be declared first.
 */
#include "platform/AppError.h"

AppError::AppError(QString message) : message_(std::move(message)), utf8_(message_.toStdString()) {}
