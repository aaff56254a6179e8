#pragma once

#include <QString>

// What both programs say about themselves on the command line.
namespace ProgramInfo {

// The answer to --version: the program and its version, the copyright and the licence.
QString versionText(const QString& program);

} // namespace ProgramInfo
