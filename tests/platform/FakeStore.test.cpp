/*
 * Runs FakeStore behind a FakeBackend and checks it only through real HTTP calls made with
 * TRestRequest. The calls cover paged listing, search, save, lookup by id, bulk delete and the
 * saving of an aggregate with child lists. Each test installs the store on a fresh backend, with
 * or without a path prefix, and seeds rows into it directly. It then reads back either the parsed
 * JSON responses or the store's own rows. One request object is reused for every call, so each
 * call first clears the parameters or body left by the call before it.
 */
#include "FakeStore.h"
#include "RestRequest.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

namespace {

// The generic store behind the stand-in back end, exercised through real HTTP.
TEST(FakeStoreTest, ListsPagesSavesFindsAndDeletes)
{
    FakeBackend backend;
    FakeStore store;
    // Installed under "/api": the base URL at the request must carry the same prefix, while seeded
    // resources and `rows()` keys stay unprefixed ("/banco").
    store.install(backend, "/api");
    QJsonArray rows;
    for (int i = 1; i <= 5; ++i)
        rows.append(
            QJsonObject { { QStringLiteral("id"), i },
                          { QStringLiteral("descricao"), QStringLiteral("ITEM %1").arg(i) } });
    // Five rows with ids 1 to 5, the set that the paging, delete and lookup checks below count on.
    store.seed(QStringLiteral("/banco"), rows);

    TRestRequest request;
    request.SetBaseURL(QString::fromStdString(backend.origin() + "/api"));
    // Page 2 of size 2 holds the third and fourth rows, so it starts at id 3; there are 5 rows in
    // all, so ceil(5/2) gives 3 pages.
    request.SetResource(QStringLiteral("banco"))
        .AddParameter(QStringLiteral("page"), QStringLiteral("2"))
        .AddParameter(QStringLiteral("limit"), QStringLiteral("2"));
    const QJsonObject page = QJsonDocument::fromJson(request.Get()->RawBytes).object();
    EXPECT_EQ(page.value(QStringLiteral("total")).toInt(), 5);
    EXPECT_EQ(page.value(QStringLiteral("pages")).toInt(), 3);
    EXPECT_EQ(page.value(QStringLiteral("listHelper"))
                  .toArray()
                  .at(0)
                  .toObject()
                  .value(QStringLiteral("id"))
                  .toInt(),
              3);

    // ClearParameters drops page and limit, so only the search is sent; a search that matches no
    // row is answered with 304, not an empty page.
    request.ClearParameters().AddParameter(QStringLiteral("search"), QStringLiteral("nada"));
    EXPECT_EQ(request.Get()->StatusCode, 304);

    // Id 0 marks a new row; the store gives it an id above the seeded ones, hence the check for
    // more than 5.
    request.ClearParameters().AddBody(QStringLiteral(R"({"descricao":"NOVO","id":0})"));
    const QJsonObject saved = QJsonDocument::fromJson(request.Post()->RawBytes).object();
    const qint64 id = qint64(saved.value(QStringLiteral("id")).toDouble());
    EXPECT_GT(id, 5);

    // The saved JSON is cleared before the lookup; a single record is fetched by the
    // "pesquisa/<id>" path.
    request.ClearBody().SetResource(QStringLiteral("banco/pesquisa/%1").arg(id));
    EXPECT_EQ(QJsonDocument::fromJson(request.Get()->RawBytes)
                  .object()
                  .value(QStringLiteral("descricao"))
                  .toString(),
              QStringLiteral("NOVO"));

    // Bulk delete takes the ids in a "listHelper" body on the collection itself: 6 rows (5 seeded
    // plus the new one) less ids 1 and 2 leaves 4.
    request.SetResource(QStringLiteral("banco")).AddBody(QStringLiteral(R"({"listHelper":[1,2]})"));
    EXPECT_EQ(request.Delete()->StatusCode, 204);
    EXPECT_EQ(store.rows(QStringLiteral("/banco")).size(), 4);

    // Row 1 was just deleted, so fetching it by id gives 404.
    request.ClearBody().SetResource(QStringLiteral("banco/1"));
    EXPECT_EQ(request.Get()->StatusCode, 404);
}

// GETs a resource with no body and parses the reply as an object; the base URL and any parameters
// stay as the caller left them.
QJsonObject getObject(TRestRequest &request, const QString &resource)
{
    request.ClearBody().SetResource(resource);
    return QJsonDocument::fromJson(request.Get()->RawBytes).object();
}

// Collects one numeric member, "id" unless told otherwise, from each row of a page's "listHelper",
// read as double so 64-bit ids survive.
QList<qint64> idsOf(const QJsonObject &page, const char *member = "id")
{
    QList<qint64> ids;
    for (const QJsonValue &row : page.value(QStringLiteral("listHelper")).toArray())
        ids.append(qint64(row.toObject().value(QLatin1String(member)).toDouble()));
    return ids;
}

// An aggregate's child lists land in their own resources, nested ones stamped with every parent
// above them, and its remove lists delete there; the parent is stored without its lists.
TEST(FakeStoreTest, AggregateSaveKeepsChildListsInTheirOwnResources)
{
    FakeBackend backend;
    FakeStore store;
    store.install(backend);
    // Address 41 belongs to person 7 and is the row that "removeEnderecos" below must delete.
    store.seed(QStringLiteral("/endereco"),
               QJsonArray { QJsonObject { { QStringLiteral("id"), 41 },
                                          { QStringLiteral("idPessoa"), 7 } } });
    TRestRequest request;
    request.SetBaseURL(QString::fromStdString(backend.origin()));
    // The body carries one professional with two nested specialties, a remove list [41,0], an
    // integration row whose idPessoa is already 3, and "funcoes" as a bare array.
    request.SetResource(QStringLiteral("convenio/complex"))
        .AddBody(QStringLiteral(R"({"id":0,"nome":"X",
            "profissionalConvenios":{"listHelper":[{"id":0,"nome":"P",
                "especialidadeProfissionalConvenios":{"listHelper":[{"id":0},{"id":0}]}}]},
            "removeEnderecos":{"listHelper":[41,0]},
            "pessoaIntegracaoApis":{"listHelper":[{"id":0,"idPessoa":3}]},
            "funcoes":[{"id":0}]})"));
    const QJsonObject saved = QJsonDocument::fromJson(request.Post()->RawBytes).object();
    const qint64 id = qint64(saved.value(QStringLiteral("id")).toDouble());
    ASSERT_GT(id, 0);
    // The stored parent comes back without its child list member.
    EXPECT_FALSE(saved.contains(QStringLiteral("profissionalConvenios")));

    // Children are found under "<child-resource>/<parent-resource>/<parent id>", here
    // "profissional-convenio/convenio/<id>".
    const QJsonObject professionals
        = getObject(request, QStringLiteral("profissional-convenio/convenio/%1").arg(id));
    ASSERT_EQ(idsOf(professionals).size(), 1);
    const qint64 professional = idsOf(professionals).first();
    const QJsonObject specialties
        = getObject(request,
                    QStringLiteral("especialidade-profissional-convenio/profissional-convenio/%1")
                        .arg(professional));
    // Both nested specialties carry idConvenio equal to the top parent's id, even though it is two
    // levels above them.
    EXPECT_EQ(idsOf(specialties, "idConvenio"), (QList<qint64> { id, id }));

    // A link already set is kept; "funcoes" is "/funcao"; the removed address is gone.
    EXPECT_EQ(store.rows(QStringLiteral("/pessoa-integracao-api"))
                  .at(0)
                  .toObject()
                  .value(QStringLiteral("idPessoa"))
                  .toInt(),
              3);
    EXPECT_EQ(store.rows(QStringLiteral("/funcao")).size(), 1);
    // The seeded address 41 is deleted, leaving "/endereco" empty.
    EXPECT_TRUE(store.rows(QStringLiteral("/endereco")).isEmpty());
}

} // namespace
