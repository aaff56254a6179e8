/*
 * Generates the mails by dealing them round a class of pupils, one mail each in turn. Each pupil
 * carries its own counters, record and report from mail to mail, and these decide when a term or a
 * run begins and which rows are attached. Every mail is built once and then written in both
 * formats, so the two sets hold the same mails. A single random generator serves all pupils in
 * order, so one extra draw changes the mails that follow.
 */
#include "ClassYear.h"

#include "model/BoardModel.h"

#include "MailFixture.h"

#include <QDir>
#include <QFile>
#include <QUuid>

#include <array>
#include <random>

namespace {

constexpr int MailsPerTerm = 111;
// Divides MailsPerTerm exactly (37 runs), so a new term begins with a new run. Otherwise a run
// could straddle the first two terms and keep its empty identifier.
constexpr int MailsPerRun = 3; // presses of "Enviar" in one lesson

const std::array<const char*, 10> FirstNames{"Ana",   "Lucía", "Íñigo", "Martín", "Begoña",
                                             "Óscar", "Sofía", "Nerea", "Álvaro", "Jesús"};
const std::array<const char*, 3> Surnames{"Pérez", "Núñez", "García"};

struct Pupil {
    QString name;
    QString group;
    int number = 0;
    int mails = 0;
    int runs = 0;
    QString run;            // the run's identifier; empty in the first term
    QList<ResultsRow> term; // the record since the term began
    QList<ResultsRow> runRows;
    int runRight = 0;
    int runDealt = 0;
    QByteArray report; // the run's result.txt
};

ResultsRow correction(const Pupil& pupil, int minute, std::mt19937& random) {
    // Most sheets have a few wrong squares; the kinds are drawn evenly.
    QList<Mistake> mistakes;
    // Integer division makes the count even: 0 or 1 gives 0, 2 or 3 gives 2, 4 or 5 gives 4.
    const int wrong = std::uniform_int_distribution<int>(0, 5)(random) / 2 * 2;
    for (int i = 0; i < wrong; ++i)
        mistakes << static_cast<Mistake>(
            std::uniform_int_distribution<int>(0, Mistakes::Count - 1)(random));
    ResultsRow row = MailFixture::row(pupil.name, pupil.group, 0, mistakes);
    // Pupils press "Corregir vistas" at seconds of their own: rows without a name or run differ.
    row.when = QDateTime(QDate(2026, 9, 14), QTime(9, 0)).addSecs(60LL * minute + pupil.number);
    return row;
}

void startRun(Pupil& pupil) {
    pupil.report.clear();
    pupil.runRows.clear();
    pupil.runRight = pupil.runDealt = 0;
    ++pupil.runs;
    // The first term's version did not tell runs; the later ones do.
    const bool toldRuns = pupil.mails >= MailsPerTerm;
    // A version 5 UUID is computed from the name and the run's number, so the same seed repeats
    // it; a random one would not.
    pupil.run = toldRuns ? QUuid::createUuidV5(QUuid(), pupil.name + QString::number(pupil.runs))
                               .toString(QUuid::WithoutBraces)
                         : QString();
}

// The pupil's next mail: one sheet corrected, now and then two. In the first term, one run in
// five begins with a correction made before the pupil gave a name.
MailFixture::Mail nextMail(Pupil& pupil, int& rows, std::mt19937& random) {
    // Both tests read the count before this mail is added to it, so they also hold for the pupil's
    // very first mail.
    if (pupil.mails % MailsPerTerm == 0)
        pupil.term.clear();
    if (pupil.mails % MailsPerRun == 0)
        startRun(pupil);
    const int sheets = pupil.mails % 4 == 3 ? 2 : 1;
    for (int s = 0; s < sheets; ++s) {
        // Two minutes are set aside per mail, so a pupil's rows never share a time: mail 3 has two
        // sheets, at minutes 6 and 7, and mail 4 starts at 8.
        ResultsRow row = correction(pupil, 2 * pupil.mails + s, random);
        row.run = pupil.run;
        // Has to be tested before the row is appended, while an empty runRows still marks the
        // run's first row.
        if (pupil.run.isEmpty() && pupil.runRows.isEmpty() && pupil.runs % 5 == 0)
            row.pupil = row.group = QString();
        pupil.term << row;
        pupil.runRows << row;
        pupil.runRight += row.right;
        pupil.runDealt += row.dealt;
        ++rows;
    }
    // The report gains one block per mail with the run's totals so far, so a run's third mail
    // carries three blocks.
    pupil.report +=
        MailFixture::reportBlock(pupil.name, pupil.group, pupil.runRight, pupil.runDealt);
    ++pupil.mails;
    MailFixture::Mail mail;
    // The row count grows with every mail of the class, which keeps the identifiers unique.
    mail.messageId = QStringLiteral("%1.%2@example.org").arg(rows).arg(pupil.mails).toUtf8();
    mail.attachments = {
        MailFixture::reportAttachment(pupil.report, MailFixture::Encoding::Base64),
        MailFixture::recordAttachment(pupil.run.isEmpty() ? pupil.term : pupil.runRows)};
    return mail;
}

QList<Pupil> classOf() {
    QList<Pupil> pupils(ClassYear::Pupils);
    for (int p = 0; p < ClassYear::Pupils; ++p) {
        const auto i = static_cast<std::size_t>(p);
        Pupil& pupil = pupils[p];
        // Ten first names by three surnames give exactly 30 different pupils: pupil 12 is "Íñigo
        // Núñez". A larger class would index past the surnames.
        pupil.name = QStringLiteral("%1 %2").arg(QString::fromUtf8(FirstNames[i % 10]),
                                                 QString::fromUtf8(Surnames[i / 10]));
        pupil.group = p % 2 ? QStringLiteral("2º ESO B") : QStringLiteral("2º ESO A");
        pupil.number = p;
    }
    return pupils;
}

// Adds to what the file already holds, so write() needs a folder without earlier mails.
void append(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::Append) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

} // namespace

ClassYear::Figures ClassYear::write(const QString& folder, int mails, unsigned seed) {
    std::mt19937 random(seed);
    QList<Pupil> pupils = classOf();
    Figures figures;
    for (int part = 1; part <= EmlFolders; ++part)
        QDir().mkpath(QStringLiteral("%1/eml/parte-%2").arg(folder).arg(part));
    QDir().mkpath(folder + QStringLiteral("/mbox"));
    for (int m = 0; m < mails; ++m) {
        const MailFixture::Mail mail = nextMail(pupils[m % Pupils], figures.rows, random);
        const QByteArray eml = MailFixture::message(mail);
        const QByteArray boxed = MailFixture::mboxEntry(mail);
        // Splits the mails evenly in order: of 10000, mails 0 to 1249 go to mes-1 and mail 9999 to
        // mes-8.
        append(QStringLiteral("%1/mbox/mes-%2").arg(folder).arg(m * MboxFiles / mails + 1), boxed);
        append(QStringLiteral("%1/eml/parte-%2/%3.eml")
                   .arg(folder)
                   .arg(m * EmlFolders / mails + 1)
                   .arg(m, 5, 10, QLatin1Char('0')),
               eml);
        figures.mboxBytes += boxed.size();
        figures.emlBytes += eml.size();
        ++figures.mails;
    }
    return figures;
}

QStringList ClassYear::mboxFiles(const QString& folder, int parts) {
    QStringList files;
    for (int part = 1; part <= parts; ++part)
        files << QStringLiteral("%1/mbox/mes-%2").arg(folder).arg(part);
    return files;
}

QStringList ClassYear::emlFolders(const QString& folder, int parts) {
    QStringList folders;
    for (int part = 1; part <= parts; ++part)
        folders << QStringLiteral("%1/eml/parte-%2").arg(folder).arg(part);
    return folders;
}
