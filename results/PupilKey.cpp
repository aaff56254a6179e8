/*
 * Builds a key from tidied texts and keeps the mark only when the tidied name is empty.
 */
#include "results/PupilKey.h"

PupilKey PupilKey::of(const QString& group, const QString& pupil, const QString& mark) {
    const auto tidy = [](const QString& text) {
        return text.simplified().normalized(QString::NormalizationForm_C);
    };
    const QString name = tidy(pupil);
    return {tidy(group), name, name.isEmpty() ? mark : QString()};
}
