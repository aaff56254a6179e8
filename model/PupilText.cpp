/*
 * Cleans typed or pasted text in one pass over its characters, then composes it.
 */
#include "model/PupilText.h"

namespace {

bool breaksTheLine(QChar c) {
    const QChar::Category category = c.category();
    return category == QChar::Other_Control || category == QChar::Separator_Line ||
           category == QChar::Separator_Paragraph;
}

} // namespace

namespace PupilText {

QString normalized(const QString& typed) {
    QString text;
    text.reserve(typed.size());
    bool inRun = false;
    for (QChar c : typed) {
        const bool control = breaksTheLine(c);
        if (!control)
            text += c;
        else if (!inRun)
            text += QLatin1Char(' ');
        // Remembers whether the last character was a break, so CR LF between two words leaves one
        // space, not two.
        inRun = control;
    }
    return text.normalized(QString::NormalizationForm_C);
}

} // namespace PupilText
