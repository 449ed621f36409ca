/*
 * Registers the finance routes and answers them from the in-memory store. Receipts get their
 * related names. Titles are flattened into one row per instalment. Cash movements are totalled in
 * whole cents, and a balance transfer writes a pair of movements that those totals then count.
 * Several routes get fixed replies built once at registration. The handlers read m_store and
 * m_empresas through row(), idMember() and text(). The reversal handler first lets the store
 * answer the request, and only after a 200 reply removes the movement from its lists.
 */
#include "DemoBackend.h"

#include "DemoRows.h"

#include <cmath>

// The stand-alone receipts, the financial titles, the cash movements and the payment API.
void DemoBackend::addFinanceRoutes()
{
    // Pairs /recibo-avulso with reciboComNomes, which adds the joined names to each row it is
    // given.
    nameRows({ "/recibo-avulso" }, &DemoBackend::reciboComNomes);

    on("GET", "/titulo", &DemoBackend::listaTitulos);
    // The boleto of an instalment is issued at once; its link is an https address.
    on("POST", "/titulo/gerar-boleto/*", FakeReply::text("SUCCESSOperação realizada com sucesso."));
    // The wildcard is the instalment id that linkBoleto reads as path segment 2.
    on("GET", "/titulo/link-boleto/*", &DemoBackend::linkBoleto);
    // A batch cancellation changes instalments the stand-in does not keep: it is only accepted.
    on("POST", "/cancelamento-financeiro/complex", FakeReply::empty(200));

    // The totals cover every stored movement; the handler ignores any query parameters.
    on("GET", "/movimentacao-financeira/totalizadores", &DemoBackend::totalizadores);
    // The payment-line check.
    on("GET", "/movimentacao-financeira/movimentacao-forma-baixa/*", FakeReply::text("false"));
    on("POST", "/movimentacao-financeira/transferencia-saldo", &DemoBackend::transferirSaldo);
    on("POST", "/estorno-movimentacao-financeira/complex", &DemoBackend::estornarMovimentacao);

    // The payment API itself is out of reach: the stand-in answers for it.
    on("GET",
       "/integracao-api-financeira/configuracao/*",
       FakeReply::json(toJson(
           { { QStringLiteral("email"), QStringLiteral("financeiro@example.invalid") },
             { QStringLiteral("habilitado"), true },
             { QStringLiteral("interrompido"), false },
             { QStringLiteral("url"), QStringLiteral("https://zunta.example.invalid/webhook") },
             { QStringLiteral("versaoApi"), QStringLiteral("v3") } })));
    // One reply is built here and reused by the four POST routes below; their wildcard segments
    // are accepted and never read.
    const FakeReply sucesso = FakeReply::text("SUCCESSOperação realizada com sucesso.");
    on("POST", "/integracao-api-financeira/configuracao/*/*", sucesso);
    on("POST", "/integracao-api-financeira/notificacao/*/*/*", sucesso);
    on("POST", "/status-log-webhook/cancelamento", sucesso);
    on("POST", "/status-log-webhook/reprocessa-webhook", sucesso);
    // The bulk linking is the back end's work: the stand-in only accepts it.
    on("POST", "/pessoa-integracao-api/vinculacao", FakeReply::empty(200));
}

// Each lookup that finds nothing leaves the receipt as it was, so a receipt with an unknown person
// or town still comes back, only without that name.
QJsonObject DemoBackend::reciboComNomes(const QString &, QJsonObject row) const
{
    // Its person, town, type and company.
    const auto nome
        = [this, &row](
              const char *AResource, const char *AMember, const char *ANome, const char *AColumn) {
              // this->row is spelled out because the parameter named row hides the member
              // function.
              if (const auto found = this->row(QLatin1String(AResource), idMember(row, AMember)))
                  row.insert(QLatin1String(ANome), text(*found, AColumn));
          };
    nome("/pessoa", "idPessoa", "pessoa", "nome");
    nome("/municipio", "idMunicipio", "municipio", "nome");
    nome("/lista-sistema", "listaTipoRecibo", "tipoRecibo", "descricao");
    // The company name comes from m_empresas, not from the store; a receipt whose idEmpresa
    // matches none gets no empresa field.
    for (const QJsonValue &empresa : m_empresas)
        if (idOf(empresa) == idMember(row, "idEmpresa"))
            row.insert(QStringLiteral("empresa"), text(empresa.toObject(), "empresa"));
    return row;
}

// Joins each title with its payee, type, document type and company, then emits one row per
// instalment numbered from 1. A title with no instalments appears once, as its base row. For
// example, a title with three instalments of which two are settled yields three rows numbered 1 to
// 3, each with possuiBaixaTotal 0.
FakeReply DemoBackend::listaTitulos(const Call &call)
{
    // The search is upper-cased once so the match ignores case; an empty search keeps every title.
    const QString search = call.param("search").toUpper();
    QJsonArray linhas;
    for (const QJsonValue &value : m_store.rows(QStringLiteral("/titulo"))) {
        const QJsonObject titulo = value.toObject();
        const qint64 id = idOf(titulo);
        QJsonObject base = titulo;
        if (const auto pessoa = row(QStringLiteral("/pessoa"), idMember(titulo, "idPessoa")))
            base.insert(QStringLiteral("favorecido"), text(*pessoa, "nome"));
        if (const auto tipo
            = row(QStringLiteral("/lista-sistema"), idMember(titulo, "listaTipoTitulo"))) {
            base.insert(QStringLiteral("tipoTitulo"), text(*tipo, "descricao"));
            base.insert(QStringLiteral("codigoTipoTitulo"), text(*tipo, "codigo"));
        }
        if (const auto documento
            = row(QStringLiteral("/tipo-documento"), idMember(titulo, "idTipoDocumento")))
            base.insert(QStringLiteral("tipoDocumento"), text(*documento, "descricao"));
        // If several /empresa-titulo links name this title, each match overwrites empresa, so the
        // last one in store order is kept.
        for (const QJsonValue &share : m_store.rows(QStringLiteral("/empresa-titulo")))
            if (idMember(share.toObject(), "idTitulo") == id)
                for (const QJsonValue &empresa : m_empresas)
                    if (idOf(empresa) == idMember(share.toObject(), "idEmpresa"))
                        base.insert(QStringLiteral("empresa"), text(empresa.toObject(), "empresa"));
        // The filter runs after the joins because it matches the joined favorecido as well as
        // numeroDocumento.
        if (!search.isEmpty() && !text(base, "favorecido").toUpper().contains(search)
            && !text(base, "numeroDocumento").toUpper().contains(search))
            continue;
        QJsonArray parcelas;
        for (const QJsonValue &parcela : m_store.rows(QStringLiteral("/parcela-titulo")))
            if (idMember(parcela.toObject(), "idTitulo") == id)
                parcelas.append(parcela);
        // A title with no instalments never counts as fully settled; otherwise every instalment
        // must have possuiBaixa equal to 1.
        bool baixaTotal = !parcelas.isEmpty();
        for (const QJsonValue &parcela : parcelas)
            baixaTotal = baixaTotal
                && parcela.toObject().value(QStringLiteral("possuiBaixa")).toInt() == 1;
        // The number shown is the instalment's position in store order, not a stored sequence.
        int numero = 0;
        for (const QJsonValue &value : parcelas) {
            const QJsonObject parcela = value.toObject();
            QJsonObject linha = base;
            linha.insert(QStringLiteral("idParcelaTitulo"), idOf(parcela));
            linha.insert(QStringLiteral("valorParcela"), parcela.value(QStringLiteral("valor")));
            linha.insert(QStringLiteral("vencimento"), parcela.value(QStringLiteral("vencimento")));
            linha.insert(QStringLiteral("parcelaTitulo"), ++numero);
            // Settlement date and value are copied only when present, so open instalments leave
            // them out.
            for (const char *member : { "dataBaixa", "valorBaixa" })
                if (parcela.contains(QLatin1String(member)))
                    linha.insert(QLatin1String(member), parcela.value(QLatin1String(member)));
            linha.insert(QStringLiteral("possuiBaixaTotal"), baixaTotal ? 1 : 0);
            linhas.append(linha);
        }
        if (parcelas.isEmpty())
            linhas.append(base);
    }
    return FakeStore::Page(linhas, call.request);
}

FakeReply DemoBackend::linkBoleto(const Call &call)
{
    // The link is built from the path's id without checking that the instalment exists: id 42
    // gives a link ending in /parcela/42.pdf.
    return FakeReply::text("https://boletos.zunta.example/parcela/" + call.path.at(2).toStdString()
                           + ".pdf");
}

FakeReply DemoBackend::totalizadores(const Call &)
{
    const QString movimentacao = QStringLiteral("/movimentacao-financeira");
    // Added in cents, as the back end adds money.
    qint64 baixados = 0, entradas = 0, saidas = 0;
    for (const QJsonValue &value : m_store.rows(movimentacao)) {
        const QJsonObject row = value.toObject();
        // A movement counts as an expense when its codigoTipoTitulo contains a D in either case.
        const bool despesa = text(row, "codigoTipoTitulo").toUpper().contains(u'D');
        // Rounding each value to whole cents before adding keeps float error out of the sums:
        // 10.10 becomes 1010.
        const qint64 valor = std::llround(row.value(QStringLiteral("valorBaixa")).toDouble() * 100);
        // Transfers go to the entry or the exit total by direction. Other movements go into
        // totalBaixados net, with expenses subtracted. For example, a receipt of 100.00 and an
        // expense of 30.50 give 69.50.
        if (row.value(QStringLiteral("isTransferenciaSaldo")).toBool())
            (despesa ? saidas : entradas) += valor;
        else
            baixados += despesa ? -valor : valor;
    }
    return FakeReply::json(toJson({ { QStringLiteral("totalBaixados"), double(baixados) / 100 },
                                    { QStringLiteral("totalEntradas"), double(entradas) / 100 },
                                    { QStringLiteral("totalSaidas"), double(saidas) / 100 } }));
}

FakeReply DemoBackend::transferirSaldo(const Call &call)
{
    const QString movimentacao = QStringLiteral("/movimentacao-financeira");
    const QJsonObject corpo = call.body();
    // An account id that finds no /conta row gives an empty description.
    const auto descricao = [this, &corpo](const char *AMember) {
        const auto conta = row(QStringLiteral("/conta"), idMember(corpo, AMember));
        return conta ? text(*conta, "descricao") : QString();
    };
    // New ids start at 1250 and stay above every stored movement: with ids up to 1300, the exit
    // gets 1301 and the entry 1302.
    qint64 id = 1250;
    for (const QJsonValue &value : m_store.rows(movimentacao))
        id = std::max(id, idOf(value) + 1);
    // Both halves share date, value and note; dataCadastro repeats the same date.
    const QJsonObject comum {
        { QStringLiteral("data"), corpo.value(QStringLiteral("data")) },
        { QStringLiteral("dataCadastro"), corpo.value(QStringLiteral("data")) },
        { QStringLiteral("valorBaixa"), corpo.value(QStringLiteral("valor")) },
        { QStringLiteral("isTransferenciaSaldo"), true },
        { QStringLiteral("siglaTipoDocumento"), QStringLiteral("TRF") },
        { QStringLiteral("descricaoTitulo"), QStringLiteral("TRANSFERÊNCIA DE SALDO") },
        { QStringLiteral("observacao"), corpo.value(QStringLiteral("observacao")) },
        { QStringLiteral("usuario"), QStringLiteral("DEMO") }
    };
    // The exit half is typed D with the origin account, so totalizadores counts it in totalSaidas.
    QJsonObject saida = comum;
    saida.insert(QStringLiteral("id"), id);
    saida.insert(QStringLiteral("codigoTipoTitulo"), QStringLiteral("D"));
    saida.insert(QStringLiteral("contaSaida"), descricao("contaOrigem"));
    // The entry half is typed R with the destination account, so totalizadores counts it in
    // totalEntradas.
    QJsonObject entrada = comum;
    entrada.insert(QStringLiteral("id"), id + 1);
    entrada.insert(QStringLiteral("codigoTipoTitulo"), QStringLiteral("R"));
    entrada.insert(QStringLiteral("contaEntrada"), descricao("contaDestino"));
    // Both rows are added in one call, so a listing never sees only one half of the transfer.
    m_store.seed(movimentacao, QJsonArray { saida, entrada });
    return FakeReply::text("SUCCESSTransferência realizada com sucesso.");
}

std::optional<FakeReply> DemoBackend::estornarMovimentacao(const Call &call)
{
    // The store handles the reversal first; a missing or non-200 reply is returned as it is, and
    // nothing is removed.
    auto reply = m_store.answer(call.request);
    if (!reply || reply->status != 200)
        return reply;
    const qint64 id = idMember(call.body(), "idMovimentacaoFinanceira");
    // The reversed movement leaves the lists it was in.
    for (const char *resource : { "movimentacao-financeira", "estorno-sem-financeiro" }) {
        RecordedRequest remover;
        remover.method = "DELETE";
        remover.path = std::string("/") + resource;
        remover.body = toJson({ { QStringLiteral("listHelper"), QJsonArray { id } } });
        m_store.answer(remover);
    }
    return reply;
}
