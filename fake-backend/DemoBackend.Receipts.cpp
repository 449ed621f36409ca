#include "DemoBackend.h"

#include "DemoRows.h"

// The settlement of title instalments.
void DemoBackend::addReceiptsRoutes()
{
    on("GET", "/parcela-titulo/parcela-baixa", &DemoBackend::parcelasBaixa);
    // The quick settlement's lookup: its list, its search and its find by id.
    on("GET", "/parcela-baixa-simplificada/**", &DemoBackend::parcelasBaixaSimplificada);
}

std::optional<FakeReply> DemoBackend::parcelasBaixaSimplificada(const Call &call)
{
    // The open instalments of the titles kept now, a title saved since the start among them,
    // each with its title's person, type and contract, listed, searched and found by the store
    // as any resource.
    QJsonArray linhas;
    for (const QJsonValue &value : m_store.rows(QStringLiteral("/parcela-titulo"))) {
        const QJsonObject parcela = value.toObject();
        const auto titulo = row(QStringLiteral("/titulo"), idMember(parcela, "idTitulo"));
        if (!titulo || idMember(parcela, "possuiBaixa") != 0)
            continue;
        QJsonObject linha {
            { QStringLiteral("id"), idOf(parcela) },
            { QStringLiteral("valor"), parcela.value(QStringLiteral("valor")) },
            { QStringLiteral("vencimento"), parcela.value(QStringLiteral("vencimento")) },
            { QStringLiteral("idTitulo"), idOf(*titulo) },
            { QStringLiteral("possuiBaixa"), 0 },
            { QStringLiteral("numeroDocumento"), text(parcela, "numeroDocumento") },
            { QStringLiteral("parcela"), idMember(parcela, "parcela") },
            { QStringLiteral("numeroContrato"), idMember(*titulo, "numeroContrato") },
        };
        if (const auto pessoa = row(QStringLiteral("/pessoa"), idMember(*titulo, "idPessoa")))
            linha.insert(QStringLiteral("nome"), text(*pessoa, "nome"));
        if (const auto tipo = row(listaSistema, idMember(*titulo, "listaTipoTitulo")))
            linha.insert(QStringLiteral("tipoTitulo"), text(*tipo, "codigo"));
        linhas.append(linha);
    }
    m_store.replace(QStringLiteral("/parcela-baixa-simplificada"), linhas);
    return m_store.answer(call.request);
}

FakeReply DemoBackend::parcelasBaixa(const Call &call)
{
    // The open instalments among the ids of the body, each with its title's person, type and
    // document type.
    QJsonArray parcelas;
    for (const QJsonValue &id : call.body().value(QStringLiteral("listHelper")).toArray()) {
        const auto parcela = row(QStringLiteral("/parcela-titulo"), id.toInteger());
        if (!parcela || idMember(*parcela, "possuiBaixa") != 0)
            continue;
        const auto titulo = row(QStringLiteral("/titulo"), idMember(*parcela, "idTitulo"));
        if (!titulo)
            continue;
        const double valor = parcela->value(QStringLiteral("valor")).toDouble();
        QJsonObject linha {
            { QStringLiteral("id"), idOf(*parcela) },
            { QStringLiteral("valorParcela"), valor },
            { QStringLiteral("totalBaixa"), valor },
            { QStringLiteral("vencimento"), parcela->value(QStringLiteral("vencimento")) },
            { QStringLiteral("numeroDocumento"), text(*parcela, "numeroDocumento") },
            { QStringLiteral("numeroSequencialParcela"), idMember(*parcela, "parcela") }
        };
        if (const auto pessoa = row(QStringLiteral("/pessoa"), idMember(*titulo, "idPessoa")))
            linha.insert(QStringLiteral("favorecido"), text(*pessoa, "nome"));
        if (const auto tipo = row(listaSistema, idMember(*titulo, "listaTipoTitulo")))
            linha.insert(QStringLiteral("codigoTipoTitulo"), text(*tipo, "codigo"));
        if (const auto documento
            = row(QStringLiteral("/tipo-documento"), idMember(*titulo, "idTipoDocumento")))
            linha.insert(QStringLiteral("siglaTipoDocumento"), text(*documento, "sigla"));
        parcelas.append(linha);
    }
    return FakeStore::Page(parcelas, call.request);
}
