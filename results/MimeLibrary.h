#pragma once

// GMime wants one initialisation per process before its first use.
namespace MimeLibrary {

void start();

} // namespace MimeLibrary
