/*
 * Builds one JSON statement for each counted row whose pupil the class list knows by an
 * identifier. json() looks the pupils up and passes over rows without a name, a match or an
 * identifier; statement() puts together who, what and how well from actor(), sheet() and result(),
 * and last gives the statement an id computed from all the rest.
 */
#include "results/XapiStatements.h"

#include "model/BoardModel.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>
#include <QUuid>

namespace {

// Part of each sheet's activity id, and so of what the statement ids are computed from: another
// value here gives the same corrections new ids.
const QString SheetsSite = QStringLiteral("https://revadiz.example.org/hojas/");
// The namespace of the statements' name-based identifiers.
const QUuid StatementSpace = QUuid(QStringLiteral("{6f1c2b0e-5d7a-4c3e-9a41-2e8b7d90c5f3}"));

QJsonObject actor(const ClassList& list, const ListedPupil& pupil, const QString& homePage) {
    QJsonObject agent{{"objectType", "Agent"}, {"name", pupil.name}};
    if (list.identifier() == ClassList::Identifier::Email)
        agent.insert("mbox", QStringLiteral("mailto:") + pupil.id);
    else
        agent.insert("account", QJsonObject{{"homePage", homePage}, {"name", pupil.id}});
    return agent;
}

QJsonObject sheet(const QString& name) {
    return {
        {"objectType", "Activity"},
        {"id", SheetsSite + QString::fromLatin1(QUrl::toPercentEncoding(name))},
        {"definition", QJsonObject{{"name", QJsonObject{{"es-ES", name}}},
                                   {"type", "http://adlnet.gov/expapi/activities/assessment"}}}};
}

QJsonObject result(const ResultsRow& row) {
    // A deal corrected again deals no views: its score is still out of the deal's twelve.
    const int views = row.dealt > 0 ? row.dealt : BoardModel::ViewCount;
    // 9 right of 12 gives a scaled score of 0.75; only a full score is a success.
    return {{"score", QJsonObject{{"raw", row.right},
                                  {"min", 0},
                                  {"max", views},
                                  {"scaled", static_cast<double>(row.right) / views}}},
            {"success", row.right == views},
            {"completion", true}};
}

QJsonObject statement(const ClassList& list, const ListedPupil& pupil, const ResultsRow& row,
                      const QString& homePage) {
    // With the offset fixed, the ISO text ends in it, such as +02:00; a plain local time would be
    // written without one.
    const QDateTime when = row.when.toOffsetFromUtc(row.when.offsetFromUtc());
    QJsonObject context{{"platform", "Revadiz Ivuvode"}, {"language", "es-ES"}};
    // A run that is no UUID reads as null and leaves the registration out.
    if (!QUuid(row.run).isNull())
        context.insert("registration", QUuid(row.run).toString(QUuid::WithoutBraces));
    QJsonObject statement{{"actor", actor(list, pupil, homePage)},
                          {"verb", QJsonObject{{"id", "http://adlnet.gov/expapi/verbs/answered"},
                                               {"display", QJsonObject{{"es-ES", "respondió"},
                                                                       {"en-US", "answered"}}}}},
                          {"object", sheet(row.sheet)},
                          {"result", result(row)},
                          {"context", context},
                          {"timestamp", when.toString(Qt::ISODate)}};
    // The id is not yet in the object when the bytes are taken, and QJsonObject keeps its keys
    // sorted, so equal content gives equal bytes and the same id.
    const QByteArray said = QJsonDocument(statement).toJson(QJsonDocument::Compact);
    statement.insert("id",
                     QUuid::createUuidV5(StatementSpace, said).toString(QUuid::WithoutBraces));
    return statement;
}

} // namespace

QByteArray XapiStatements::json(const ClassList& list, const QList<CountedRow>& rows,
                                const QString& homePage) {
    // Remembers failed matches too, as nullopt, so that the list is asked once for each pupil.
    QHash<PupilKey, std::optional<qsizetype>> matched;
    QJsonArray statements;
    for (const CountedRow& counted : rows) {
        if (counted.pupil.pupil.isEmpty())
            continue;
        auto known = matched.find(counted.pupil);
        if (known == matched.end())
            known =
                matched.insert(counted.pupil, list.match(counted.pupil.group, counted.pupil.pupil));
        if (!*known || list.pupils()[**known].id.isEmpty())
            continue;
        statements << statement(list, list.pupils()[**known], counted.row, homePage);
    }
    return QJsonDocument(statements).toJson(QJsonDocument::Indented);
}
