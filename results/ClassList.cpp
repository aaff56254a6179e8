/*
 * Turns the bytes of a CSV file into pupils and later finds the pupil a name belongs to. Reading
 * decodes the bytes, splits them into records, maps the header to columns, collects the rows that
 * have a name and then builds two indexes of positions in the list. Matching looks a name up in
 * its given word order first and with its words sorted second, and settles for one pupil or none.
 * Lookups and indexes share the same key functions, so a change to the folding reaches both sides.
 */
#include "results/ClassList.h"

#include "results/TextCharset.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>

namespace {

enum class Column { Name, FirstName, Surnames, Group, Email, IdNumber };

// Header names as spreadsheets, school systems and Moodle's exports write them, folded.
const QHash<QString, Column>& headerNames() {
    // Keys must be spelled the way columnsOf folds a header: lower case, no accents, and one space
    // for each run of other characters. "Alumno/a" is therefore found as "alumno a", and
    // "Apellido(s)" as "apellido s".
    static const QHash<QString, Column> names{{"alumno", Column::Name},
                                              {"alumna", Column::Name},
                                              {"alumno a", Column::Name},
                                              {"alumnado", Column::Name},
                                              {"estudiante", Column::Name},
                                              {"nombre y apellidos", Column::Name},
                                              {"apellidos y nombre", Column::Name},
                                              {"nombre completo", Column::Name},
                                              {"nombre", Column::FirstName},
                                              {"apellidos", Column::Surnames},
                                              {"apellido s", Column::Surnames},
                                              {"grupo", Column::Group},
                                              {"curso", Column::Group},
                                              {"clase", Column::Group},
                                              {"curso y grupo", Column::Group},
                                              {"correo", Column::Email},
                                              {"correo electronico", Column::Email},
                                              {"direccion de correo", Column::Email},
                                              {"direccion de correo electronico", Column::Email},
                                              {"email", Column::Email},
                                              {"e mail", Column::Email},
                                              {"email address", Column::Email},
                                              {"numero de id", Column::IdNumber},
                                              {"id number", Column::IdNumber},
                                              {"id", Column::IdNumber},
                                              {"identificador", Column::IdNumber},
                                              {"dni", Column::IdNumber},
                                              {"nia", Column::IdNumber},
                                              {"nie", Column::IdNumber},
                                              {"expediente", Column::IdNumber}};
    return names;
}

// Tabs must outnumber both others and semicolons must outnumber commas, so a tie or a header with
// none of them gives the comma. "Alumno;Grupo;Correo" has two semicolons and no comma, hence the
// semicolon.
QChar separatorOf(const QString& headerLine) {
    const qsizetype commas = headerLine.count(QLatin1Char(','));
    const qsizetype semicolons = headerLine.count(QLatin1Char(';'));
    const qsizetype tabs = headerLine.count(QLatin1Char('\t'));
    if (tabs > commas && tabs > semicolons)
        return QLatin1Char('\t');
    return semicolons > commas ? QLatin1Char(';') : QLatin1Char(',');
}

// Every record of a CSV text, quotes undone; a quoted field may hold line breaks.
QList<QStringList> records(const QString& text, QChar separator) {
    // Starting with one empty row keeps rows.last() valid, and gives the caller a first row to
    // take even from an empty text.
    QList<QStringList> rows{{}};
    QString field;
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            // Inside quotes, separators and line breaks are plain text. Two quotes in a row stand
            // for one, and the index steps over the second; a single one ends the quoted part.
            if (c != QLatin1Char('"'))
                field += c;
            else if (i + 1 < text.size() && text[i + 1] == QLatin1Char('"'))
                field += text[++i];
            else
                quoted = false;
        } else if (c == QLatin1Char('"')) {
            quoted = true;
        } else if (c == separator) {
            rows.last() << field.trimmed();
            field.clear();
        } else if (c == QLatin1Char('\n')) {
            rows.last() << field.trimmed();
            field.clear();
            rows << QStringList();
        } else if (c != QLatin1Char('\r')) {
            // Carriage returns outside quotes are dropped, so lines ending in CR LF split like
            // those ending in LF.
            field += c;
        }
    }
    // The last field has no separator after it. A text that ends in a line break gets a last row
    // with one empty field, which read drops for want of a name.
    rows.last() << field.trimmed();
    return rows;
}

// Maps each known header to its position and ignores the others. Only a failure writes to error,
// and read takes a non-empty error as failure, so it has to come in empty.
QHash<Column, qsizetype> columnsOf(const QStringList& header, QString& error) {
    QHash<Column, qsizetype> columns;
    for (qsizetype i = 0; i < header.size(); ++i) {
        const auto known = headerNames().constFind(
            header[i]
                .normalized(QString::NormalizationForm_KD)
                .toLower()
                .remove(QRegularExpression(QStringLiteral("\\p{M}")))
                .replace(QRegularExpression(QStringLiteral("[^a-z0-9]+")), QStringLiteral(" "))
                .trimmed());
        // When two headers mean the same column, the leftmost one counts.
        if (known != headerNames().cend() && !columns.contains(*known))
            columns.insert(*known, i);
    }
    // Surnames alone do not name a pupil, but a first name without a surnames column is accepted.
    const bool named = columns.contains(Column::Name) || columns.contains(Column::FirstName);
    if (!named || !(columns.contains(Column::Email) || columns.contains(Column::IdNumber)))
        error = QStringLiteral("la primera línea tiene que nombrar las columnas: el alumno "
                               "(«Alumno», o «Nombre» y «Apellidos»), «Grupo» y «Correo» o "
                               "«Número de ID»");
    return columns;
}

} // namespace

std::optional<ClassList> ClassList::read(const QByteArray& bytes, QString& error) {
    QByteArray utf8 = TextCharset::toUtf8(bytes);
    if (utf8.startsWith("\xEF\xBB\xBF"))
        utf8.remove(0, 3);
    const QString text = QString::fromUtf8(utf8);
    QList<QStringList> rows = records(text, separatorOf(text.section(QLatin1Char('\n'), 0, 0)));
    const QHash<Column, qsizetype> columns = columnsOf(rows.takeFirst(), error);
    if (!error.isEmpty())
        return std::nullopt;
    ClassList list;
    // With both columns present, the e-mail address is the identifier and the ID number is not
    // read.
    list.identifier_ = columns.contains(Column::Email) ? Identifier::Email : Identifier::IdNumber;
    const qsizetype idColumn =
        columns.value(list.identifier_ == Identifier::Email ? Column::Email : Column::IdNumber);
    // The check matters because columns.value() gives 0 for a missing column, which would read the
    // first one. A row shorter than the header gives empty text.
    const auto cell = [&](const QStringList& row, Column column) {
        return columns.contains(column) ? row.value(columns.value(column)) : QString();
    };
    for (qsizetype r = 0; r < rows.size(); ++r) {
        const QStringList& row = rows[r];
        // A full-name column takes precedence over the split ones. Otherwise simplified() removes
        // the blank left over when one of the two parts is empty.
        const QString name =
            columns.contains(Column::Name)
                ? cell(row, Column::Name)
                : (cell(row, Column::FirstName) + QLatin1Char(' ') + cell(row, Column::Surnames))
                      .simplified();
        // Rows without a name, blank ones included, are skipped but still counted: the header is
        // row 1, so r = 0 gives 2.
        if (!name.isEmpty())
            list.pupils_ << ListedPupil{name, cell(row, Column::Group), row.value(idColumn),
                                        static_cast<int>(r + 2)};
    }
    if (list.pupils_.isEmpty()) {
        error = QStringLiteral("no tiene ningún alumno");
        return std::nullopt;
    }
    // The indexes hold positions in pupils_, so they are built once the list is complete.
    list.index();
    return list;
}

QString ClassList::folded(const QString& text) {
    // Compatibility decomposition also turns "º" and "ª" into letters.
    QString plain = text.normalized(QString::NormalizationForm_KD).toLower();
    // Marks go before the next step, which would otherwise turn each into a blank and split
    // "Martínez" into "marti nez".
    plain.remove(QRegularExpression(QStringLiteral("\\p{M}")));
    plain.replace(QRegularExpression(QStringLiteral("[^\\p{L}\\p{N}]+")), QStringLiteral(" "));
    return plain.trimmed();
}

// Without blanks, "De la Cruz" and "Delacruz" give the same key, but the order of the words still
// counts.
QString ClassList::nameKey(const QString& name) {
    return folded(name).remove(QLatin1Char(' '));
}

// "García López, Ana" and "Ana García López" both become "ana garcia lopez".
QString ClassList::wordsKey(const QString& name) {
    QStringList words = folded(name).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    std::sort(words.begin(), words.end());
    return words.join(QLatin1Char(' '));
}

// "1º A" and "1ºA" both become "1oa".
QString ClassList::groupKey(const QString& group) {
    return folded(group).remove(QLatin1Char(' '));
}

void ClassList::index() {
    for (qsizetype i = 0; i < pupils_.size(); ++i) {
        // Pupils who share a name share a key, which is why the indexes are multi-hashes.
        byName_.insert(nameKey(pupils_[i].name), i);
        byWords_.insert(wordsKey(pupils_[i].name), i);
    }
}

// A single candidate is taken without looking at the group. Among several, the group must leave
// exactly one: of two pupils called Ana Ruiz in 1A and 1B, "1 b" picks the second, while an
// unknown group picks nobody.
std::optional<qsizetype> ClassList::pick(const QList<qsizetype>& named,
                                         const QString& group) const {
    if (named.size() == 1)
        return named.first();
    QList<qsizetype> inGroup;
    for (const qsizetype i : named)
        if (groupKey(pupils_[i].group) == groupKey(group))
            inGroup << i;
    if (inGroup.size() == 1)
        return inGroup.first();
    return std::nullopt;
}

std::optional<qsizetype> ClassList::match(const QString& group, const QString& pupil) const {
    // A name made only of punctuation folds to nothing and must not match by an empty key.
    if (nameKey(pupil).isEmpty())
        return std::nullopt;
    // Once the name is found in this word order, pick's answer is final, even when it is nobody;
    // the sorted words are tried only if no pupil has the name as written.
    if (const QList<qsizetype> named = byName_.values(nameKey(pupil)); !named.isEmpty())
        return pick(named, group);
    return pick(byWords_.values(wordsKey(pupil)), group);
}
