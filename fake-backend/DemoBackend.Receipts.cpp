#include "DemoBackend.h"

#include "DemoRows.h"

// The settlement of title instalments.
void DemoBackend::addReceiptsRoutes()
{
    on("GET", "/parcela-titulo/parcela-baixa", &DemoBackend::parcelasBaixa);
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
    return parcelas.isEmpty() ? FakeReply::empty(304) : umaPagina(parcelas);
}
