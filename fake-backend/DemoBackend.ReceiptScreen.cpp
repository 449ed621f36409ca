/*
 * Serves the receipt screen's reads and writes from the in-memory store. The reads are lookups of
 * open instalments, waiting-period notes, electronic charges and a caller's default payment
 * method. The reads filter stored rows by one id member and page them. The settlement and
 * simplified-fee writes copy the open-instalment, registered-settlement and title-instalment
 * tables, change the copies and put them back into the store at the end. baixaFinanceira removes
 * rows from /parcela-baixa and records them in /recebimento-registrado. cobrancaSimplificada and
 * renegotiations add open rows whose ids come from the m_proximaParcelaAberta counter, which both
 * share.
 */
#include "DemoBackend.h"

#include "DemoRows.h"

#include <QDate>
#include <QJsonArray>

namespace {

// A page of the rows of a seed resource whose member holds the id, as the back end lists them;
// 304 for none.
FakeReply
linhasDe(const QJsonArray &ARows, const char *AMember, qint64 AId, const RecordedRequest &ARequest)
{
    QJsonArray linhas;
    // Rows keep their stored order, so the page lists them in the order the seed holds them.
    for (const QJsonValue &value : ARows)
        if (idMember(value.toObject(), AMember) == AId)
            linhas.append(value);
    return FakeStore::Page(linhas, ARequest);
}

} // namespace

// The receipt screen: a contract's open instalments, its waiting-period note and the electronic
// charges of a contract, a service order or a title instalment.
void DemoBackend::addReceiptScreenRoutes()
{
    // The wildcard is path segment 2, read as the contract id; the rows come from /parcela-baixa,
    // the same table the settlement removes rows from.
    on("GET", "/parcela-titulo/parcela-baixa/*", &DemoBackend::parcelasBaixaContrato);
    on("GET", "/carencia/texto-carencia/*", &DemoBackend::textoCarencia);
    // Segment 1 names the owner kind (contrato, ordem-servico, or anything else for a title
    // instalment), and segment 2 is its id.
    on("GET", "/cobranca-eletronica/*/*", &DemoBackend::cobrancasEletronicas);
    // The caller's default payment method of an account and account of a method, which a new
    // payment line proposes.
    on("GET", "/usuario-forma-baixa-conta/forma-baixa/*", &DemoBackend::formaBaixaContaUsuario);
    // Both routes share one handler, which tells them apart by path segment 1.
    on("GET", "/usuario-forma-baixa-conta/conta/*", &DemoBackend::formaBaixaContaUsuario);
}

FakeReply DemoBackend::formaBaixaContaUsuario(const Call &call)
{
    // On the forma-baixa route the path id is compared with the row's idConta; on the conta route
    // it is compared with the row's listaFormaPagamento.
    const char *membro
        = call.path.at(1) == QLatin1String("forma-baixa") ? "idConta" : "listaFormaPagamento";
    // Without a signed-in caller the user id is 0, so only rows whose idUsuario reads as 0 can
    // match.
    const qint64 usuario = call.usuario ? idOf(call.usuario->row) : 0;
    const QString recurso = QStringLiteral("/usuario-forma-baixa-conta");
    for (const QJsonValue &value : m_store.rows(recurso)) {
        const QJsonObject linha = value.toObject();
        // The first row in store order that matches both the caller and the path id wins.
        if (idMember(linha, "idUsuario") == usuario && idMember(linha, membro) == call.id(2))
            return FakeReply::json(toJson(usuarioComNomes(recurso, linha)));
    }
    // When no row matches, the reply is 304 with no body.
    return FakeReply::empty(304);
}

FakeReply DemoBackend::parcelasBaixaContrato(const Call &call)
{
    // Only rows still open are listed, because baixaFinanceira removes each row it settles from
    // this table.
    return linhasDe(
        m_store.rows(QStringLiteral("/parcela-baixa")), "idContrato", call.id(2), call.request);
}

FakeReply DemoBackend::textoCarencia(const Call &call)
{
    // A contract's note names its holder's waiting periods; a person's is not kept here.
    if (call.param("is-by-pessoa") == QLatin1String("-1"))
        return FakeReply::empty(304);
    // The contract must exist in /contrato; otherwise the reply is naoLocalizado's.
    const auto contrato = row(QStringLiteral("/contrato"), call.id(2));
    if (!contrato)
        return naoLocalizado();
    // For an existing contract the note always reports every waiting period met and names the
    // contract id from the path, so id 42 gives a text ending in 42.
    return FakeReply::json(toJson(
        QJsonObject { { QStringLiteral("texto"),
                        QStringLiteral("CARÊNCIA CUMPRIDA PARA TODOS OS SERVIÇOS DO CONTRATO %1.")
                            .arg(call.id(2)) } }));
}

FakeReply DemoBackend::cobrancasEletronicas(const Call &call)
{
    const QString tipo = call.path.at(1);
    // Any kind other than contrato or ordem-servico is looked up by idParcelaTitulo.
    const char *membro = tipo == QLatin1String("contrato") ? "idContrato"
        : tipo == QLatin1String("ordem-servico")           ? "idOrdemServico"
                                                           : "idParcelaTitulo";
    return linhasDe(
        m_store.rows(QStringLiteral("/cobranca-eletronica")), membro, call.id(2), call.request);
}

namespace {

// The table the receipt screen lists by contract; a settlement removes rows from it, and a
// renegotiation or a simplified fee adds rows to it.
const QString kRecebimentoParcelasAbertas = QStringLiteral("/parcela-baixa");
// Where the settlements record what they settled; no client path reads it directly.
const QString kRecebimentoRegistrados = QStringLiteral("/recebimento-registrado");

// Title instalments, which a payment settles in place when its id is not among the open rows.
const QString kRecebimentoParcelasTitulo = QStringLiteral("/parcela-titulo");

// Marks the title instalment of that id settled on the day with the movement's amount: true when
// it was open.
bool recebimentoBaixarParcelaTitulo(QJsonArray &AParcelas,
                                    qint64 AId,
                                    const QJsonObject &AMovimento,
                                    const QString &AHoje)
{
    // Only the first row with the id is examined; a later row with the same id is never reached.
    for (qsizetype i = 0; i < AParcelas.size(); ++i) {
        QJsonObject parcela = AParcelas.at(i).toObject();
        if (idOf(parcela) != AId)
            continue;
        // An instalment already settled is left untouched and reported false, so the caller treats
        // the movement as naming nothing open.
        if (idMember(parcela, "possuiBaixa") != 0)
            return false;
        parcela.insert(QStringLiteral("possuiBaixa"), 1);
        parcela.insert(QStringLiteral("dataBaixa"), AHoje);
        // The settled amount is the valor the movement sent, not the instalment's own value.
        parcela.insert(QStringLiteral("valorBaixa"), AMovimento.value(QStringLiteral("valor")));
        // toObject gave a copy, so the changed object must be written back into the array for the
        // caller to see it.
        AParcelas.replace(i, parcela);
        return true;
    }
    return false;
}

// The ids of the instalments of one part of a settlement body: {"listHelper":[{...}]} whose
// items carry "idParcelaTitulo" themselves or in "movimentacaoFinanceira".
QList<QJsonObject> recebimentoMovimentos(const QJsonObject &ABody, const char *AMember)
{
    QList<QJsonObject> movimentos;
    // A missing part, or a part without listHelper, yields an empty array and therefore no
    // movements.
    const QJsonArray itens = ABody.value(QLatin1String(AMember))
                                 .toObject()
                                 .value(QStringLiteral("listHelper"))
                                 .toArray();
    for (const QJsonValue &item : itens) {
        const QJsonObject objeto = item.toObject();
        const QJsonValue movimento = objeto.value(QStringLiteral("movimentacaoFinanceira"));
        // An item that wraps its data in movimentacaoFinanceira contributes that inner object;
        // otherwise the item itself is used. Either way, idParcelaTitulo and the amounts are read
        // from the level that holds them.
        movimentos << (movimento.isObject() ? movimento.toObject() : objeto);
    }
    return movimentos;
}

} // namespace

// The receipt screen's writes: the settlement and the fees.
void DemoBackend::addReceiptScreenWriteRoutes()
{
    on("POST", "/baixa-financeira", &DemoBackend::baixaFinanceira);
    on("POST", "/gerador-cobranca/simplificada", &DemoBackend::cobrancaSimplificada);
}

FakeReply DemoBackend::baixaFinanceira(const Call &call)
{
    const QJsonObject body = call.body();
    // Every date this settlement writes is today at midnight: an ISO date followed by T00:00:00.
    const QString hoje = QDate::currentDate().toString(Qt::ISODate) + QStringLiteral("T00:00:00");
    // The recorded user is the caller's login in upper case, or empty when no caller is known.
    const QString usuario = call.usuario ? call.usuario->login.toUpper() : QString();
    QString formaBaixa;
    const QJsonArray formas = body.value(QStringLiteral("formaBaixaFinanceiras"))
                                  .toObject()
                                  .value(QStringLiteral("listHelper"))
                                  .toArray();
    // Only the body's first payment method is recorded, on every payment in it; with no methods
    // the field stays empty.
    if (!formas.isEmpty())
        formaBaixa = text(formas.first().toObject(), "formaPagamento");

    struct TParte
    {
        const char *Membro;
        const char *Marca; // the history's flag of the part; none for a payment
    };
    // Parts are handled in this order, so payments take their instalments before the bonuses,
    // cancellations and renegotiations of the same body.
    const TParte partes[] = { { "movimentacaoFinanceiras", nullptr },
                              { "bonificacaoFinanceiras", "isBonificacao" },
                              { "cancelamentoParcelas", "isCancelamento" },
                              { "renegociacaoParcelas", "isRenegociado" } };
    // The three tables are changed only as local copies and replaced in the store at the end. An
    // early 400 reply therefore leaves the store as it was, including any movements of the body
    // already handled.
    QJsonArray abertas = m_store.rows(kRecebimentoParcelasAbertas);
    QJsonArray recebimentos = m_store.rows(kRecebimentoRegistrados);
    QJsonArray parcelasTitulo = m_store.rows(kRecebimentoParcelasTitulo);
    for (const TParte &parte : partes)
        for (const QJsonObject &movimento : recebimentoMovimentos(body, parte.Membro)) {
            const qint64 id = idMember(movimento, "idParcelaTitulo");
            qsizetype linha = -1;
            // A linear search stops at the first open row whose id equals the movement's
            // idParcelaTitulo. When none is found, only a payment may fall back to the title
            // instalments; a bonus, cancellation or renegotiation always ends in the 400.
            for (qsizetype i = 0; i < abertas.size() && linha < 0; ++i)
                if (idOf(abertas.at(i)) == id)
                    linha = i;
            // An open instalment of a title (the title window's settlements, the quick
            // settlement) is marked settled with what was paid.
            if (linha < 0 && !parte.Marca
                && recebimentoBaixarParcelaTitulo(parcelasTitulo, id, movimento, hoje))
                continue;
            // Nothing is kept of a settlement that names an instalment no longer open.
            if (linha < 0)
                return FakeReply::json(
                    toJson(
                        { { QStringLiteral("message"),
                            QStringLiteral("WARNING:A parcela %1 não está em aberto.").arg(id) } }),
                    400);
            // takeAt removes the row, so a second movement with the same id in this body no longer
            // finds it open.
            const QJsonObject aberta = abertas.takeAt(linha).toObject();
            const double valor = aberta.value(QStringLiteral("valorParcela")).toDouble();
            // Flagged parts pay nothing: their paid, settled, interest-and-fine and discount
            // values are recorded as 0, and their payment method is empty.
            const double pago
                = parte.Marca ? 0 : movimento.value(QStringLiteral("valor")).toDouble();
            // The history row reuses the instalment id as its own id. referencia is the due date's
            // month and year, so a due date written YYYY-MM-DD… becomes MM/YYYY.
            QJsonObject recebimento {
                { QStringLiteral("id"), id },
                { QStringLiteral("idParcelaTitulo"), id },
                { QStringLiteral("idContrato"), aberta.value(QStringLiteral("idContrato")) },
                { QStringLiteral("titular"), aberta.value(QStringLiteral("favorecido")) },
                { QStringLiteral("vencimento"), aberta.value(QStringLiteral("vencimento")) },
                { QStringLiteral("referencia"),
                  aberta.value(QStringLiteral("vencimento")).toString().mid(5, 2) + u'/'
                      + aberta.value(QStringLiteral("vencimento")).toString().left(4) },
                { QStringLiteral("valorSaldo"), 0 },
                { QStringLiteral("valorSaldoFim"), 0 },
                { QStringLiteral("numeroSequencialParcela"),
                  aberta.value(QStringLiteral("numeroSequencialParcela")) },
                { QStringLiteral("servicoContrato"),
                  aberta.value(QStringLiteral("descricaoServico")) },
                { QStringLiteral("descricaoTitulo"),
                  aberta.value(QStringLiteral("numeroDocumento")) },
                { QStringLiteral("valorPagar"), valor },
                { QStringLiteral("valorPago"), pago },
                { QStringLiteral("valorBaixado"), parte.Marca ? 0.0 : pago },
                { QStringLiteral("valorJurosMulta"),
                  parte.Marca ? 0.0
                              : movimento.value(QStringLiteral("valorJuros")).toDouble()
                          + movimento.value(QStringLiteral("valorMulta")).toDouble() },
                { QStringLiteral("valorDesconto"),
                  parte.Marca ? 0.0 : movimento.value(QStringLiteral("valorDesconto")).toDouble() },
                { QStringLiteral("dataRecebimento"), hoje },
                { QStringLiteral("dataCadastro"), hoje },
                { QStringLiteral("formaBaixa"), parte.Marca ? QString() : formaBaixa },
                { QStringLiteral("usuario"), usuario },
                { QStringLiteral("isBonificacao"), false },
                { QStringLiteral("isCancelamento"), false },
                { QStringLiteral("isRenegociado"), false },
                { QStringLiteral("isTituloRenegociacao"),
                  aberta.value(QStringLiteral("isParcelaRenegociacao")).toBool() },
            };
            // All three flags start false, and only the part's own flag is then set true; a
            // payment keeps all three false.
            if (parte.Marca)
                recebimento.insert(QLatin1String(parte.Marca), true);
            recebimentos.append(recebimento);
        }

    // The renegotiation's new title: its instalments open on the contract.
    const QJsonArray partesRenegociacao = body.value(QStringLiteral("renegociacaoParcelas"))
                                              .toObject()
                                              .value(QStringLiteral("listHelper"))
                                              .toArray();
    // This runs after every movement is handled, so the new instalments cannot be settled by the
    // same body.
    for (const QJsonValue &parteRenegociacao : partesRenegociacao) {
        const QJsonObject titulo
            = parteRenegociacao.toObject().value(QStringLiteral("tituloComplexPost")).toObject();
        const QJsonArray novas = titulo.value(QStringLiteral("parcelaTitulos"))
                                     .toObject()
                                     .value(QStringLiteral("listHelper"))
                                     .toArray();
        for (const QJsonValue &nova : novas) {
            const QJsonObject parcela = nova.toObject();
            const double valor = parcela.value(QStringLiteral("valor")).toDouble();
            // Ids come from m_proximaParcelaAberta, the counter cobrancaSimplificada also draws
            // from. The contract is the body's idContrato, not a member of the title.
            abertas.append(QJsonObject {
                { QStringLiteral("id"), m_proximaParcelaAberta++ },
                { QStringLiteral("idContrato"), body.value(QStringLiteral("idContrato")) },
                { QStringLiteral("favorecido"), titulo.value(QStringLiteral("favorecido")) },
                { QStringLiteral("codigoTipoTitulo"), QStringLiteral("R") },
                { QStringLiteral("siglaTipoDocumento"), QStringLiteral("RN") },
                { QStringLiteral("numeroDocumento"),
                  parcela.value(QStringLiteral("numeroDocumento")) },
                { QStringLiteral("numeroSequencialParcela"),
                  parcela.value(QStringLiteral("parcela")) },
                { QStringLiteral("vencimento"), parcela.value(QStringLiteral("vencimento")) },
                { QStringLiteral("valorParcela"), valor },
                { QStringLiteral("valorJuros"), 0 },
                { QStringLiteral("valorMulta"), 0 },
                { QStringLiteral("valorDescontos"), 0 },
                { QStringLiteral("totalBaixa"), valor },
                { QStringLiteral("idParcelaCobrancaApi"), 0 },
                { QStringLiteral("descricaoServico"), titulo.value(QStringLiteral("descricao")) },
                { QStringLiteral("idCarteira"), 0 },
                { QStringLiteral("carteira"), QString() },
                { QStringLiteral("isParcelaRenegociacao"), true },
            });
        }
    }
    // The store is reached only when every movement found its instalment.
    m_store.replace(kRecebimentoParcelasAbertas, abertas);
    m_store.replace(kRecebimentoRegistrados, recebimentos);
    m_store.replace(kRecebimentoParcelasTitulo, parcelasTitulo);
    return FakeReply::empty(200);
}

FakeReply DemoBackend::cobrancaSimplificada(const Call &call)
{
    const QJsonObject body = call.body();
    // A missing or non-numeric field reads as 0, for both the count and the value.
    const int meses = body.value(QStringLiteral("quantidadeMesesCobrancaSimplificada")).toInt();
    const double valor = body.value(QStringLiteral("valorCobrancaSimplificada")).toDouble();
    const QJsonArray contratos = body.value(QStringLiteral("contratos"))
                                     .toObject()
                                     .value(QStringLiteral("listHelper"))
                                     .toArray();
    // A month's fee when the months are given, the value itself otherwise.
    const double taxaMensal = 15;
    // The count is the months when positive, else one instalment when a value is given, else none.
    // Months 3 gives three rows of 15; months 0 with value 40 gives one row of 40; both 0 gives
    // nothing.
    const int quantas = meses > 0 ? meses : (valor > 0 ? 1 : 0);
    QJsonArray abertas = m_store.rows(kRecebimentoParcelasAbertas);
    // Subtracting (day − 1) from today lands on the first day of the current month.
    const QDate primeiro = QDate::currentDate().addDays(1 - QDate::currentDate().day());
    for (const QJsonValue &contrato : contratos)
        for (int mes = 0; mes < quantas; ++mes) {
            // When months are given, the fixed monthly fee is used and the sent value is ignored.
            const double valorParcela = meses > 0 ? taxaMensal : valor;
            // Contract entries are read as bare integer ids, and that id also forms the document
            // number TX-<id>. Due dates fall on the 10th of the current month and of each
            // following month.
            abertas.append(QJsonObject {
                { QStringLiteral("id"), m_proximaParcelaAberta++ },
                { QStringLiteral("idContrato"), contrato.toInteger() },
                { QStringLiteral("codigoTipoTitulo"), QStringLiteral("R") },
                { QStringLiteral("siglaTipoDocumento"), QStringLiteral("TX") },
                { QStringLiteral("numeroDocumento"),
                  QStringLiteral("TX-%1").arg(contrato.toInteger()) },
                { QStringLiteral("numeroSequencialParcela"), mes + 1 },
                { QStringLiteral("vencimento"),
                  primeiro.addMonths(mes).addDays(9).toString(Qt::ISODate)
                      + QStringLiteral("T00:00:00") },
                { QStringLiteral("valorParcela"), valorParcela },
                { QStringLiteral("valorJuros"), 0 },
                { QStringLiteral("valorMulta"), 0 },
                { QStringLiteral("valorDescontos"), 0 },
                { QStringLiteral("totalBaixa"), valorParcela },
                { QStringLiteral("idParcelaCobrancaApi"), 0 },
                { QStringLiteral("descricaoServico"), QStringLiteral("TAXA") },
                { QStringLiteral("idCarteira"), 0 },
                { QStringLiteral("carteira"), QString() },
                { QStringLiteral("isParcelaRenegociacao"), false },
            });
        }
    // Only the open-instalment table changes; with no contracts or a zero count it is replaced by
    // an unchanged copy.
    m_store.replace(kRecebimentoParcelasAbertas, abertas);
    return FakeReply::empty(200);
}

// Reads the settlement history for one contract, in store order, without changing it.
QJsonArray DemoBackend::recebimentosDoContrato(qint64 AIdContrato) const
{
    QJsonArray linhas;
    for (const QJsonValue &value : m_store.rows(kRecebimentoRegistrados))
        if (idMember(value.toObject(), "idContrato") == AIdContrato)
            linhas.append(value);
    return linhas;
}
