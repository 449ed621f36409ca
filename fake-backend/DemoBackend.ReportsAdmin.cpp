#include "DemoBackend.h"

#include "DemoRows.h"

#include <QDateTime>

namespace {

const QString tokenAcesso = QStringLiteral("/token-acesso");
const QString logProcessamento = QStringLiteral("/log-processamento");

// The status row of a processing log by its code ("01" pending, "03" cancelled).
std::optional<QJsonObject> statusProcessamento(const FakeStore &AStore, const QString &ACodigo)
{
    for (const QJsonValue &value : AStore.rows(listaSistema)) {
        const QJsonObject row = value.toObject();
        if (text(row, "tipo") == QStringLiteral("STATUS_PROCESSAMENTO")
            && text(row, "codigo") == ACodigo)
            return row;
    }
    return std::nullopt;
}

} // namespace

// The report catalogue, the device access tokens, the processing logs and the import
// processing.
void DemoBackend::addReportsAdminRoutes()
{
    on("GET", "/relatorio", &DemoBackend::listaRelatorios);
    on("GET", "/token-acesso/app-associado", &DemoBackend::tokenAppAssociado);
    on("POST", "/token-acesso/token-user", &DemoBackend::tokenUsuario);
    on("GET", "/log-processamento", &DemoBackend::listaLogsProcessamento);
    on("POST", "/log-processamento/cancelamento/*", &DemoBackend::cancelarLogProcessamento);
    on("GET",
       "/log-processamento/status-reprocessamento",
       FakeReply::text("SUCCESSNenhum reprocessamento em andamento."));
    // The processing itself is the back end's work: the stand-in only accepts it.
    on("POST", "/processamento-importacao", FakeReply::empty(200));
}

std::optional<FakeReply> DemoBackend::listaRelatorios(const Call &call)
{
    // Only a list of one type; the rest (a report by id) is the store's.
    if (!call.request.param("fix-filter"))
        return std::nullopt;
    const QString tipo = call.param("fix-filter");
    const QString search = call.param("search");
    QJsonArray rows;
    for (const QJsonValue &value : m_store.rows(QStringLiteral("/relatorio"))) {
        const QJsonObject row = value.toObject();
        if (text(row, "tipo") == tipo
            && (search.isEmpty()
                || text(row, "descricaoUsuario").contains(search, Qt::CaseInsensitive)))
            rows.append(row);
    }
    return FakeStore::Page(rows, call.request);
}

FakeReply DemoBackend::tokenAppAssociado(const Call &)
{
    for (const QJsonValue &value : m_store.rows(tokenAcesso))
        if (value.toObject().value(QStringLiteral("isAppAssociado")).toBool())
            return FakeReply::json(toJson(value.toObject()));
    return FakeReply::empty(304);
}

FakeReply DemoBackend::tokenUsuario(const Call &call)
{
    // A token the device could not tell from a real one, and the log line the back end adds.
    const QJsonObject pedido = call.body();
    const QString token
        = QStringLiteral("ZT%1.%2.%3")
              .arg(idMember(pedido, "idUsuario"))
              .arg(idMember(pedido, "idEmpresa"))
              .arg(QString::fromLatin1(
                  QByteArray::number(QDateTime::currentMSecsSinceEpoch(), 16).toUpper()));
    return FakeReply::text((token + QStringLiteral("\r\nFile Log: token-user")).toStdString());
}

FakeReply DemoBackend::listaLogsProcessamento(const Call &call)
{
    // The filter bar's status ("id#text"), when given.
    const qint64 status = text(call.body(), "listaStatus").section(u'#', 0, 0).toLongLong();
    QJsonArray rows;
    for (const QJsonValue &value : m_store.rows(logProcessamento))
        if (status == 0 || idMember(value.toObject(), "listaStatusProcessamento") == status)
            rows.append(value);
    return FakeStore::Page(rows, call.request);
}

FakeReply DemoBackend::cancelarLogProcessamento(const Call &call)
{
    std::optional<QJsonObject> log = m_store.find(logProcessamento, call.id(2));
    if (!log)
        return naoLocalizado();
    if (const auto cancelado = statusProcessamento(m_store, QStringLiteral("03"))) {
        log->insert(QStringLiteral("listaStatusProcessamento"), idOf(*cancelado));
        log->insert(QStringLiteral("statusProcessamento"), text(*cancelado, "descricao"));
    }
    if (call.usuario)
        log->insert(QStringLiteral("usuarioConclusao"), text(call.usuario->row, "nome"));
    log->insert(QStringLiteral("dataConclusao"),
                QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs));
    // Saved over the stored log, as a save of the back end would.
    RecordedRequest salvar;
    salvar.method = "POST";
    salvar.path = logProcessamento.toStdString();
    salvar.body = toJson(*log);
    m_store.answer(salvar);
    return FakeReply::empty(200);
}
