#pragma once

#include <QHashFunctions>
#include <QString>

// Who a result belongs to: a pupil of a group as typed in "Datos", or, for a result that came
// without a name, what it came by (its run, or the mail or file), so that such results never
// merge with each other or with a named pupil.
struct PupilKey {
    QString group;
    QString pupil;
    QString mark; // empty for a named pupil

    // Blanks as typed and letters typed as base plus accent do not make another pupil.
    static PupilKey of(const QString& group, const QString& pupil, const QString& mark = {});
    static bool isNameless(const QString& pupil) { return pupil.trimmed().isEmpty(); }

    friend bool operator==(const PupilKey&, const PupilKey&) = default;
    friend size_t qHash(const PupilKey& key, size_t seed = 0) {
        return qHashMulti(seed, key.group, key.pupil, key.mark);
    }
};
