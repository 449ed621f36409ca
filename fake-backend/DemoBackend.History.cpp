#include "DemoBackend.h"

#include "DemoRows.h"

namespace {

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
    // Then what the settlements of the receipt screen recorded.
    for (const QJsonValue &value : recebimentosDoContrato(idContrato))
        linhas.append(value);
    for (const QJsonValue &value : m_store.rows(QStringLiteral("/parcela-baixa")))
        if (idMember(value.toObject(), "idContrato") == idContrato)
            linhas.append(historicoAberto(value.toObject()));
    return FakeStore::Page(linhas, call.request);
}

FakeReply DemoBackend::historicoRecebimentoSelbra(const Call &call)
{
    const qint64 idCliente = call.id(1);
    QJsonArray linhas;
    for (const QJsonValue &value : m_store.rows(QStringLiteral("/historico-recebimento-selbra")))
        if (idMember(value.toObject(), "idCliente") == idCliente)
            linhas.append(value);
    return FakeStore::Page(linhas, call.request);
}
