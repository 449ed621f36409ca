#include "DemoBackend.h"

#include "DemoRows.h"

#include <QtGlobal>

namespace {

// One page of the rows as the back end pages a history: "page" and "limit" of the query (1 and
// 100 when absent), "total" and "pages" of the whole list; 304 when there is no row.
FakeReply paginaDe(const QJsonArray &ARows, int APage, int ALimit)
{
    if (ARows.isEmpty())
        return FakeReply::empty(304);
    const int limite = ALimit > 0 ? ALimit : 100;
    const int paginas = int((ARows.size() + limite - 1) / limite);
    const int pagina = qBound(1, APage, paginas);
    QJsonArray linhas;
    for (qsizetype i = qsizetype(pagina - 1) * limite; i < ARows.size() && linhas.size() < limite;
         ++i)
        linhas.append(ARows.at(i));
    return FakeReply::json(toJson({ { QStringLiteral("total"), ARows.size() },
                                    { QStringLiteral("pages"), paginas },
                                    { QStringLiteral("listHelper"), linhas } }));
}

// "MM/YYYY" of the instalment's due date, as the back end writes a reference.
QString referenciaDe(const QJsonObject &AParcela)
{
    const QString vencimento = AParcela.value(QStringLiteral("vencimento")).toString();
    return vencimento.mid(5, 2) + u'/' + vencimento.left(4);
}

// An open instalment of the receipt screen as the history lists it: nothing paid, its whole
// value still owed.
QJsonObject historicoAberto(const QJsonObject &AParcela)
{
    const double valor = AParcela.value(QStringLiteral("totalBaixa")).toDouble();
    return { { QStringLiteral("titular"), AParcela.value(QStringLiteral("favorecido")) },
             { QStringLiteral("valorSaldoFim"), valor },
             { QStringLiteral("valorSaldo"), valor },
             { QStringLiteral("valorPagar"), valor },
             { QStringLiteral("valorPago"), 0 },
             { QStringLiteral("referencia"), referenciaDe(AParcela) },
             { QStringLiteral("vencimento"), AParcela.value(QStringLiteral("vencimento")) },
             { QStringLiteral("servicoContrato"),
               AParcela.value(QStringLiteral("descricaoServico")) },
             { QStringLiteral("formaBaixa"), QString() },
             { QStringLiteral("idParcelaTitulo"), AParcela.value(QStringLiteral("id")) },
             { QStringLiteral("numeroSequencialParcela"),
               AParcela.value(QStringLiteral("numeroSequencialParcela")) } };
}

} // namespace

// The receipt histories: a contract's instalments as the back end keeps them, and the history
// the earlier system left for a client.
void DemoBackend::addHistoryRoutes()
{
    on("GET", "/historico-recebimento/*", &DemoBackend::historicoRecebimento);
    on("GET", "/historico-recebimento-selbra/*", &DemoBackend::historicoRecebimentoSelbra);
}

FakeReply DemoBackend::historicoRecebimento(const Call &call)
{
    const qint64 idContrato = call.id(1);
    QJsonArray linhas;
    for (const QJsonValue &value : m_store.rows(QStringLiteral("/historico-recebimento")))
        if (idMember(value.toObject(), "idContrato") == idContrato)
            linhas.append(value);
    for (const QJsonValue &value : m_store.rows(QStringLiteral("/parcela-baixa")))
        if (idMember(value.toObject(), "idContrato") == idContrato)
            linhas.append(historicoAberto(value.toObject()));
    return paginaDe(linhas, call.param("page").toInt(), call.param("limit").toInt());
}

FakeReply DemoBackend::historicoRecebimentoSelbra(const Call &call)
{
    const qint64 idCliente = call.id(1);
    QJsonArray linhas;
    for (const QJsonValue &value : m_store.rows(QStringLiteral("/historico-recebimento-selbra")))
        if (idMember(value.toObject(), "idCliente") == idCliente)
            linhas.append(value);
    return paginaDe(linhas, call.param("page").toInt(), call.param("limit").toInt());
}
