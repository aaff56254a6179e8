#pragma once

#include "results/ClassBook.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

#include <optional>

// One pupil of the teacher's class list.
struct ListedPupil {
    QString name;
    QString group;
    QString id; // what the school's platform knows the pupil by
    int line = 0;
};

// The teacher's class list, as a spreadsheet saves it: CSV with a header line whose names are
// in Spanish and in any order (name, or first name and surnames; group; e-mail address or ID
// number), separated by commas or semicolons, in UTF-8 or Windows-1252. Results are matched to
// its pupils by name, whatever the accents, capitals, blanks and order of the words; the group
// decides between pupils of the same name, and is not needed when only one has the name.
class ClassList {
public:
    enum class Identifier { Email, IdNumber };

    // The list, or a line in Spanish that tells what is wrong with it.
    static std::optional<ClassList> read(const QByteArray& bytes, QString& error);

    Identifier identifier() const { return identifier_; }
    const QList<ListedPupil>& pupils() const { return pupils_; }
    // The pupil a result of the table belongs to; nothing for none, or more than one.
    std::optional<qsizetype> match(const QString& group, const QString& pupil) const;

private:
    static QString folded(const QString& text);
    static QString nameKey(const QString& name);
    static QString wordsKey(const QString& name);
    static QString groupKey(const QString& group);
    void index();
    std::optional<qsizetype> pick(const QList<qsizetype>& named, const QString& group) const;

    Identifier identifier_ = Identifier::Email;
    QList<ListedPupil> pupils_;
    QMultiHash<QString, qsizetype> byName_;
    QMultiHash<QString, qsizetype> byWords_;
};
