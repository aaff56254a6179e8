#pragma once

#include <QString>

namespace PupilText {

// What the pupil data boxes store: one line, whatever was pasted. Each run of line breaks and
// other control characters becomes a single space, and the text is composed (NFC), so that a
// letter typed as base plus accent reaches the report as the one letter.
QString normalized(const QString& typed);

} // namespace PupilText
