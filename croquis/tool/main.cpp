// revadiz-croquis: the pupil draws the views of an object, and every line is graded.
#include "croquis/GraderCommand.h"

#include <QCoreApplication>

int main(int argc, char** argv) {
    const QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("revadiz-croquis"));
    return GraderCommand::run(QCoreApplication::arguments());
}
