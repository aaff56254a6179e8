#pragma once

#include "sheets/SolidModel.h"

#include <QString>

#include <stdexcept>
#include <vector>

// Block models read from their text files for drawing exercises, every fault told in Spanish.
namespace ModelSource {

class Error : public std::runtime_error {
public:
    explicit Error(const QString& message);
    const QString& message() const { return message_; }

private:
    QString message_;
};

// The one or two objects of a model file. Raises Error for a file that cannot be read, a
// surface (a drawing is graded in the cells of a block model) or a model at fault.
std::vector<SolidModel> read(const QString& path);
// The first object, or the second; raises Error when the file holds no second object.
SolidModel object(const QString& path, bool second);
// The same from a model's text.
std::vector<SolidModel> parse(const QByteArray& bytes, const QString& path);

} // namespace ModelSource
