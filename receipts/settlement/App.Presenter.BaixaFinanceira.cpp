#include "App.Presenter.BaixaFinanceira.h"

#include "App.Base.Form.h"
#include "App.Base.Presenter.Of.h"
#include "App.Interf.Form.CobrancaFilterReport.h"
#include "App.Lib.CreateView.h"
#include "App.Lib.ImpressaoRelatorio.h"
#include "App.Lib.Message.Form.h"
#include "App.Lib.TableWalk.h"
#include "App.Lib.Centavos.h"
#include "App.Lib.Utils.h"
#include "App.Service.ParcelaTitulo.h"
#include "Common.Base.ClassInfo.h"
#include "Common.Base.Dto.h"
#include "Common.Base.FilterClass.h"
#include "Common.ComplexPost.BaixaFinanceira.h"
#include "Common.Lib.Utils.h"

#include "FormatSettings.h"
#include "MemTable.h"
#include "SysUtils.h"

#include <QSet>

#include <utility>

ZUNTA_REGISTER_PRESENTER(TBaixaFinanceiraPresenter)

namespace {

// Payment methods by their code, as the payment-line table stores it (a number: "01" is 1).
enum TCodigoFormaBaixa {
    CodigoDinheiro = 1,
    CodigoCheque = 2,
    CodigoCartaoCredito = 3,
    CodigoCartaoDebito = 4,
    CodigoPix = 5
};

const QString kReportFormComprovante = QStringLiteral("TFormCobrancaFilterReport");

// Whether a table the screen may lack (a title settlement has no side lists) holds a row, its
// filter aside.
bool hasRowsBaixa(TMemTable *ATable)
{
    return ATable && WholeRecordCount(*ATable) > 0;
}

const TField *colunaBaixa(const TMemTable &ATable, const char *AName)
{
    return ATable.FieldByName(QLatin1String(AName));
}

int codigoFormaBaixa(const TMemTable &ALinha)
{
    return int(colunaBaixa(ALinha, "CODIGO_FORMA_PAGAMENTO")->AsLargeInt());
}

QString semDadosBaixa(const QString &AQue)
{
    return Format(QStringLiteral("WARNING:Para gravar o registro, é necessário que exista\r\npelo "
                                 "menos uma informação de %s."),
                  { AQue });
}

// An amount of a table in whole cents: totals are compared to the cent, never as float sums.
std::int64_t centavosBaixa(TMemTable *ATable, const char *AColumn)
{
    return ATable ? SomaCentavos(*ATable, QLatin1String(AColumn)) : 0;
}

QString valorBaixa(std::int64_t ACentavos)
{
    return FormatFloat(QStringLiteral(",0.00"), ValorDeCentavos(ACentavos));
}

// A payment line the body carries for a title of that kind: plain and PIX lines with the
// account in or out as the title receives or pays, on a receivable title ("R") card lines and
// received cheques, on any other issued cheques with their number. Any other line would be
// dropped from the body while its instalments are settled, or post its money into no account.
void verificarLinhaBaixa(const TMemTable &ALinha, const QString &ATipoTitulo)
{
    const int codigo = codigoFormaBaixa(ALinha);
    const auto naoPreenchido = [](const char *ACampo) {
        return Exception(Format(QStringLiteral("WARNING:Campo %s não preenchido."),
                                { QString::fromUtf8(ACampo) }));
    };
    // A line saved after its method was cleared has none.
    if (colunaBaixa(ALinha, "LISTA_FORMA_PAGAMENTO")->AsLargeInt() == 0)
        throw naoPreenchido("Forma da Movimentação");
    const QString forma = colunaBaixa(ALinha, "FORMA_PAGAMENTO")->AsString().trimmed();
    const QString nomeForma = forma.isEmpty() ? FormatFloat(QStringLiteral("00"), codigo) : forma;
    if (codigo < CodigoDinheiro || codigo > CodigoPix)
        throw Exception(
            Format(QStringLiteral("WARNING:A forma da movimentação %s não é aceita na baixa."),
                   { nomeForma }));
    // Every line moves money in or out of its account: none is paid back through the settlement.
    if (Centavos(colunaBaixa(ALinha, "VALOR")->AsFloat()) < 0)
        throw Exception(AvisoValorNegativo(QStringLiteral("valor")));
    if (colunaBaixa(ALinha, "ID_CONTA")->AsLargeInt() == 0)
        throw naoPreenchido("Conta Movimentação");
    const bool recebe = ATipoTitulo == QLatin1String("R");
    // A plain or PIX line books its account as the title's money comes in ("R") or goes out
    // ("D"): a title of any other kind names neither.
    if ((codigo == CodigoDinheiro || codigo == CodigoPix) && !recebe
        && ATipoTitulo != QLatin1String("D"))
        throw Exception(Format(QStringLiteral("WARNING:A forma da movimentação %s não pode ser "
                                              "lançada em conta em um título do tipo %s."),
                               { nomeForma, ATipoTitulo }));
    if (recebe)
        return;
    // Any title but a receivable one sends issued cheques with their number and no card lines.
    if (codigo == CodigoCheque
        && colunaBaixa(ALinha, "NUMERO_CHEQUE_PAGAMENTO")->AsString().trimmed().isEmpty())
        throw Exception(
            QStringLiteral("WARNING:Campo Número Cheque não está preenchido corretamente."));
    if (codigo == CodigoCartaoCredito || codigo == CodigoCartaoDebito)
        throw Exception(QStringLiteral("WARNING:Preencha corretamente as informações."));
}

// What the movement of an open instalment settles: with interest, fine or discount the whole
// instalment is paid; without, the settled amount may be a part of it.
struct TMovimentoBaixa
{
    double Valor = 0;
    double Juros = 0;
    double Multa = 0;
    double Desconto = 0;

    explicit TMovimentoBaixa(const TMemTable &ARow)
        : Juros(colunaBaixa(ARow, "VALOR_JUROS")->AsFloat())
        , Multa(colunaBaixa(ARow, "VALOR_MULTA")->AsFloat())
        , Desconto(colunaBaixa(ARow, "VALOR_DESCONTOS")->AsFloat())
    {
        const bool acrescimos = Juros > 0 || Multa > 0 || Desconto > 0;
        Valor = colunaBaixa(ARow, acrescimos ? "VALOR_PARCELA" : "TOTAL_BAIXA")->AsFloat();
    }
    // The money the movement takes in, in cents.
    std::int64_t centavos() const
    {
        return Centavos(Valor) + Centavos(Juros) + Centavos(Multa) - Centavos(Desconto);
    }
};

// An amount of an open instalment below zero, named as its row's field.
void verificarValoresBaixa(const TMemTable &ARow)
{
    const std::pair<const char *, const char *> campos[] = { { "VALOR_JUROS", "juros" },
                                                             { "VALOR_MULTA", "multa" },
                                                             { "VALOR_DESCONTOS", "descontos" },
                                                             { "TOTAL_BAIXA", "baixa" } };
    for (const auto &[coluna, campo] : campos)
        if (Centavos(colunaBaixa(ARow, coluna)->AsFloat()) < 0)
            throw Exception(AvisoValorNegativo(QString::fromLatin1(campo)));
}

// What can never be settled: refused before anything is asked or sent.
void verificarBaixa(const TBaixaFinanceiraTabelas &ATabelas, const QString &ATipoTitulo)
{
    // Nothing paid, waived, cancelled or renegotiated: there is no settlement to make.
    if (!hasRowsBaixa(ATabelas.Parcela) && !hasRowsBaixa(ATabelas.BonificacaoFinanceira)
        && !hasRowsBaixa(ATabelas.CancelamentoParcela)
        && !hasRowsBaixa(ATabelas.RenegociacaoParcela))
        throw Exception(semDadosBaixa(QStringLiteral("parcela")));
    // Instalments settled without money would have no settlement date and no payment.
    if (hasRowsBaixa(ATabelas.Parcela) && !hasRowsBaixa(ATabelas.FormaBaixa))
        throw Exception(semDadosBaixa(QStringLiteral("forma de baixa")));
    if (TMemTable *linhas = ATabelas.FormaBaixa)
        ForEachWholeRow(*linhas, [&] { verificarLinhaBaixa(*linhas, ATipoTitulo); });
    std::int64_t movimentos = 0;
    if (TMemTable *parcelas = ATabelas.Parcela)
        ForEachWholeRow(*parcelas, [&] {
            verificarValoresBaixa(*parcelas);
            movimentos += TMovimentoBaixa(*parcelas).centavos();
        });
    // The lines pay exactly what the instalments settle: the back end records both.
    const std::int64_t parcelas = centavosBaixa(ATabelas.Parcela, "TOTAL_BAIXA");
    const std::int64_t formas = centavosBaixa(ATabelas.FormaBaixa, "VALOR");
    if (parcelas != formas)
        throw Exception(
            Format(QStringLiteral("WARNING:O Total das Formas de Baixa (%s) é diferente "
                                  "do Total para Baixa (%s)."),
                   { valorBaixa(formas), valorBaixa(parcelas) }));
    // The movements posted settle what the lines pay in, interest, fine and discount included.
    if (movimentos != formas)
        throw Exception(
            Format(QStringLiteral("WARNING:O Total das Formas de Baixa (%s) é diferente "
                                  "do valor baixado nas parcelas (%s)."),
                   { valorBaixa(formas), valorBaixa(movimentos) }));
    if (hasRowsBaixa(ATabelas.RenegociacaoParcela)
        && !hasRowsBaixa(ATabelas.RenegociacaoRecebimentoParcela))
        throw Exception(semDadosBaixa(QStringLiteral("renegociação de parcelas")));
}

template<class TPart>
void addMovimentosBaixa(TMemTable *ATable, TObjectList<TPart> &AParts, QStringList &ALista)
{
    if (!ATable)
        return;
    const TMemTable &row = *ATable;
    ForEachWholeRow(*ATable, [&] {
        auto part = std::make_unique<TPart>();
        TMovimentacaoFinanceiraEntity &movimento = *part->MovimentacaoFinanceira;
        movimento.IdParcelaTitulo = colunaBaixa(row, "ID")->AsLargeInt();
        movimento.Data = colunaBaixa(row, "DATA")->AsDateTime();
        movimento.Valor = colunaBaixa(row, "VALOR_PARCELA")->AsFloat();
        ALista << QString::number(movimento.IdParcelaTitulo);
        AParts.push_back(std::move(part));
    });
}

// A payment line without a cheque: the account goes in or out by the title's kind.
void fillLinhaBaixa(TFormaBaixaFinanceiraEntity &ALinha,
                    const TMemTable &ARow,
                    const QString &ATipo)
{
    const std::int64_t conta = colunaBaixa(ARow, "ID_CONTA")->AsLargeInt();
    if (ATipo == QLatin1String("R"))
        ALinha.IdContaEntrada = conta;
    else if (ATipo == QLatin1String("D"))
        ALinha.IdContaSaida = conta;
    ALinha.ListaFormaPagamento = colunaBaixa(ARow, "LISTA_FORMA_PAGAMENTO")->AsLargeInt();
    ALinha.Data = colunaBaixa(ARow, "DATA")->AsDateTime();
    ALinha.Valor = colunaBaixa(ARow, "VALOR")->AsFloat();
}

void addLinhasBaixa(TBaixaFinanceiraComplexPost &ABody,
                    TMemTable *AFormaBaixa,
                    const QString &ATipo,
                    std::initializer_list<int> ACodigos)
{
    if (!AFormaBaixa)
        return;
    const TMemTable &row = *AFormaBaixa;
    ForEachWholeRow(*AFormaBaixa, [&] {
        if (std::find(ACodigos.begin(), ACodigos.end(), codigoFormaBaixa(row)) == ACodigos.end())
            return;
        auto linha = std::make_unique<TFormaBaixaFinanceiraEntity>();
        fillLinhaBaixa(*linha, row, ATipo);
        ABody.FormaBaixaFinanceiras->push_back(std::move(linha));
    });
}

void fillRenegociacao(TTituloComplexPost &ATitulo,
                      TMemTable &ANovas,
                      const QString &ADescricao,
                      bool AGerarBoletos)
{
    const QString prefixo
        = QStringLiteral("RN-") + FormatDateTime(QStringLiteral("mmyyyy"), Date()) + u'.';
    ATitulo.GerarBoletos = AGerarBoletos;
    ATitulo.Data = Date();
    ATitulo.Descricao
        = ADescricao.isEmpty() ? QStringLiteral("RENEGOCIAÇÃO DE PARCELAS") : ADescricao;
    std::int64_t total = 0;
    int numero = 0;
    const TMemTable &row = ANovas;
    ForEachWholeRow(ANovas, [&] {
        const QString documento
            = prefixo + QString::number(colunaBaixa(row, "ID_CONTRATO")->AsLargeInt());
        // Every new instalment carries the contract and the holder: the first row's name the title.
        if (numero == 0) {
            ATitulo.IdPessoa = colunaBaixa(row, "ID_PESSOA")->AsLargeInt();
            ATitulo.NumeroDocumento = documento;
        }
        auto parcela = std::make_unique<TParcelaTituloEntity>();
        parcela->Parcela = ++numero;
        parcela->NumeroDocumento = documento + u'/' + QString::number(numero);
        parcela->Vencimento = colunaBaixa(row, "VENCIMENTO")->AsDateTime();
        parcela->Valor = colunaBaixa(row, "VALOR")->AsFloat();
        total += Centavos(parcela->Valor);
        ATitulo.ParcelaTitulos->push_back(std::move(parcela));
    });
    ATitulo.Valor = ValorDeCentavos(total);
}

} // namespace

std::unique_ptr<TBaixaFinanceiraComplexPost>
MontarBaixaFinanceira(const TBaixaFinanceiraTabelas &ATabelas,
                      std::int64_t AIdContrato,
                      const QString &ATipoTitulo,
                      const QString &ADescricaoRenegociacao,
                      const TBaixaFinanceiraRespostas &ARespostas,
                      QStringList &ALista)
{
    verificarBaixa(ATabelas, ATipoTitulo);
    auto body = std::make_unique<TBaixaFinanceiraComplexPost>();
    body->IdContrato = AIdContrato;

    // Every paid instalment is settled on the date of the first payment line.
    TDateTime data;
    if (TMemTable *linhas = ATabelas.FormaBaixa)
        ForEachWholeRow(*linhas, [&] {
            data = colunaBaixa(*linhas, "DATA")->AsDateTime();
            return false;
        });
    if (TMemTable *parcelas = ATabelas.Parcela) {
        const TMemTable &row = *parcelas;
        ForEachWholeRow(*parcelas, [&] {
            auto movimento = std::make_unique<TMovimentacaoFinanceiraEntity>();
            movimento->IdParcelaTitulo = colunaBaixa(row, "ID")->AsLargeInt();
            movimento->Data = data;
            const TMovimentoBaixa valores(row);
            movimento->Valor = valores.Valor;
            movimento->ValorJuros = valores.Juros;
            movimento->ValorMulta = valores.Multa;
            movimento->ValorDesconto = valores.Desconto;
            ALista << QString::number(movimento->IdParcelaTitulo);
            body->MovimentacaoFinanceiras->push_back(std::move(movimento));
        });
    }

    addLinhasBaixa(*body, ATabelas.FormaBaixa, ATipoTitulo, { CodigoDinheiro });
    addLinhasBaixa(*body, ATabelas.FormaBaixa, ATipoTitulo, { CodigoPix });
    addMovimentosBaixa(ATabelas.BonificacaoFinanceira, *body->BonificacaoFinanceiras, ALista);
    addMovimentosBaixa(ATabelas.CancelamentoParcela, *body->CancelamentoParcelas, ALista);
    if (hasRowsBaixa(ATabelas.RenegociacaoParcela)) {
        addMovimentosBaixa(ATabelas.RenegociacaoParcela, *body->RenegociacaoParcelas, ALista);
        fillRenegociacao(*body->RenegociacaoParcelas->front()->TituloComplexPost,
                         *ATabelas.RenegociacaoRecebimentoParcela,
                         ADescricaoRenegociacao,
                         ARespostas.GerarBoletos);
    }

    // Card lines travel without the card: the token the back end would take is not made by this
    // client, and the card's number and code never leave the payment-line table.
    if (ATipoTitulo == QLatin1String("R"))
        addLinhasBaixa(
            *body, ATabelas.FormaBaixa, ATipoTitulo, { CodigoCartaoCredito, CodigoCartaoDebito });
    TMemTable *linhas = ATabelas.FormaBaixa;
    if (linhas && ATipoTitulo != QLatin1String("R")) {
        const TMemTable &row = *linhas;
        ForEachWholeRow(*linhas, [&] {
            const QString numero = colunaBaixa(row, "NUMERO_CHEQUE_PAGAMENTO")->AsString();
            if (codigoFormaBaixa(row) != CodigoCheque || numero.isEmpty())
                return;
            auto part = std::make_unique<TChequePagamentoFormaBaixa>();
            TFormaBaixaFinanceiraEntity &linha = *part->FormaBaixaFinanceira;
            linha.IdContaSaida = colunaBaixa(row, "ID_CONTA")->AsLargeInt();
            linha.ListaFormaPagamento = colunaBaixa(row, "LISTA_FORMA_PAGAMENTO")->AsLargeInt();
            linha.Data = colunaBaixa(row, "DATA")->AsDateTime();
            linha.Valor = colunaBaixa(row, "VALOR")->AsFloat();
            TChequePagamentoEntity &cheque = *part->ChequePagamento;
            cheque.IdConta = linha.IdContaSaida;
            cheque.Numero = TUtils::StrEmptyToInteger(numero);
            cheque.Data = linha.Data;
            cheque.Valor = linha.Valor;
            cheque.Vencimento = colunaBaixa(row, "VENCIMENTO_CHEQUE_PAGAMENTO")->AsDateTime();
            body->ChequePagamentos->push_back(std::move(part));
        });
    } else if (linhas) {
        const TMemTable &row = *linhas;
        ForEachWholeRow(*linhas, [&] {
            if (codigoFormaBaixa(row) != CodigoCheque)
                return;
            auto part = std::make_unique<TChequeRecebimentoFormaBaixa>();
            fillLinhaBaixa(*part->FormaBaixaFinanceira, row, ATipoTitulo);
            TChequeRecebimentoEntity &cheque = *part->ChequeRecebimento;
            cheque.IdBanco = colunaBaixa(row, "ID_BANCO")->AsLargeInt();
            cheque.Agencia = TUtils::StrEmptyToInteger(colunaBaixa(row, "AGENCIA")->AsString());
            cheque.Conta = colunaBaixa(row, "CONTA_CHEQUE_RECEBIMENTO")->AsString();
            cheque.Numero = TUtils::StrEmptyToInteger(
                colunaBaixa(row, "NUMERO_CHEQUE_RECEBIMENTO")->AsString());
            cheque.Data = part->FormaBaixaFinanceira->Data;
            cheque.Valor = part->FormaBaixaFinanceira->Valor;
            cheque.Vencimento = colunaBaixa(row, "VENCIMENTO_CHEQUE_RECEBIMENTO")->AsDateTime();
            body->ChequeRecebimentos->push_back(std::move(part));
        });
    }
    if (linhas) {
        linhas->SetFiltered(false);
        linhas->SetFilter(QString());
    }
    body->RemoverParcelasApi = ARespostas.RemoverParcelasApi;
    return body;
}

namespace {

// The ids of every instalment the tables settle, the parts MontarBaixaFinanceira sends.
TListInt64 parcelasDaBaixa(const TBaixaFinanceiraTabelas &ATabelas)
{
    TListInt64 ids;
    for (TMemTable *table : { ATabelas.Parcela,
                              ATabelas.BonificacaoFinanceira,
                              ATabelas.CancelamentoParcela,
                              ATabelas.RenegociacaoParcela })
        if (table)
            ForEachWholeRow(*table,
                            [&] { ids.push_back(colunaBaixa(*table, "ID")->AsLargeInt()); });
    return ids;
}

// Whether a paid instalment is settled in part only: without interest, fine or discount, for
// less than its value (as MontarBaixaFinanceira sends it).
bool baixaParcial(const TBaixaFinanceiraTabelas &ATabelas)
{
    bool parcial = false;
    if (TMemTable *parcelas = ATabelas.Parcela)
        ForEachWholeRow(*parcelas, [&] {
            const TMemTable &row = *parcelas;
            const bool acrescimos = colunaBaixa(row, "VALOR_JUROS")->AsFloat() > 0
                || colunaBaixa(row, "VALOR_MULTA")->AsFloat() > 0
                || colunaBaixa(row, "VALOR_DESCONTOS")->AsFloat() > 0;
            parcial = !acrescimos
                && Centavos(colunaBaixa(row, "TOTAL_BAIXA")->AsFloat())
                    < Centavos(colunaBaixa(row, "VALOR_PARCELA")->AsFloat());
            return !parcial;
        });
    return parcial;
}

// Which of the instalments are still open: a settled one leaves the open ones, so none open tells
// that the settlement was done, and all open that it was not, unless one was settled in part
// (it may stay open for the rest). The contract's are read as the receipt screen reads them; a
// page that came back full may have left some out, and then nothing is told.
TAcaoSemResposta::TLeitura lerBaixa(const TListInt64 &AIds, std::int64_t AIdContrato, bool AParcial)
{
    TParcelaTituloService service;
    const auto abertas = AIdContrato > 0 ? service.fillParcelasBaixa(AIdContrato, false)
                                         : service.fillParcelasBaixa(AIds);
    QSet<std::int64_t> idsAbertos;
    if (abertas)
        for (const auto &row : *abertas)
            if (const auto *parcela = dynamic_cast<const TBaseDto *>(row.get()))
                idsAbertos.insert(parcela->Id);
    qsizetype emAberto = 0;
    for (const std::int64_t id : AIds)
        emAberto += idsAbertos.contains(id) ? 1 : 0;
    if (emAberto == qsizetype(AIds.size()) && !AParcial)
        return TAcaoSemResposta::TLeitura::NaoFeita;
    const bool paginaCheia
        = abertas && abertas->size() >= std::size_t(TParcelaTituloService::ParcelasBaixaLimit);
    if (emAberto == 0 && !paginaCheia)
        return TAcaoSemResposta::TLeitura::Feita;
    return TAcaoSemResposta::TLeitura::Incerta;
}

} // namespace

TBaixaFinanceiraPresenter::TBaixaFinanceiraPresenter()
    : TAcaoPresenterOf(QStringLiteral("TBaixaFinanceiraPresenter"))
{ }

TAcaoSemResposta TBaixaFinanceiraPresenter::AcaoBaixa(const TListInt64 &AIds)
{
    // Each instalment: one settled unheard is not settled again with others, or fewer, unasked.
    return TAcaoSemResposta(QStringLiteral("a(s) baixa(s) da(s) parcela(s)"), AIds);
}

bool TBaixaFinanceiraPresenter::LiberarBaixa(const TListInt64 &AIds,
                                             std::int64_t AIdContrato,
                                             bool AParcial,
                                             const std::function<void()> &AJaFeita)
{
    return AcaoBaixa(AIds).Liberar(
        [AIds, AIdContrato, AParcial] { return lerBaixa(AIds, AIdContrato, AParcial); }, AJaFeita);
}

bool TBaixaFinanceiraPresenter::LiberarBaixa(const std::function<void()> &AJaFeita)
{
    return LiberarBaixa(parcelasDaBaixa(Tabelas), IdContrato, baixaParcial(Tabelas), AJaFeita);
}

void TBaixaFinanceiraPresenter::Verificar() const
{
    verificarBaixa(Tabelas, TipoTitulo);
}

TBaixaFinanceiraRespostas TBaixaFinanceiraPresenter::Decidir()
{
    Verificar();
    TBaixaFinanceiraRespostas respostas;
    if (hasRowsBaixa(Tabelas.RenegociacaoParcela))
        respostas.GerarBoletos = TAppUtils::MessageSystem(Format(
                                     QStringLiteral("QUESTION:Confirma gerar %s?"),
                                     { QStringLiteral("os boletos de cobrança da renegociação") }))
            == mrYes;
    if (ContemIntegracao)
        respostas.RemoverParcelasApi
            = TAppUtils::MessageSystem(QStringLiteral(
                  "QUESTION:Caso as parcelas selecionadas tenham cobrança API, deseja removê-las "
                  "na API?"))
            == mrYes;
    return respostas;
}

void TBaixaFinanceiraPresenter::BaixaFinanceira(const TBaixaFinanceiraRespostas &ARespostas)
{
    ListaParcelaTitulo.clear();
    QStringList lista;
    const auto body = MontarBaixaFinanceira(
        Tabelas, IdContrato, TipoTitulo, DescricaoRenegociacao, ARespostas, lista);
    ListaParcelaTitulo = lista;
    TListInt64 ids;
    for (const QString &id : lista)
        ids.push_back(id.toLongLong());
    auto &service = static_cast<TBaixaFinanceiraService &>(*Service());
    AcaoBaixa(ids).Enviar([&service, &body] {
        runOffMainThread([&service, &body] { service.baixaFinanceira(*body); });
    });
}

namespace {

// ADatar: into a side list, whose row shows DATA (today when it has none) and whose movement
// posts it; an open instalment as read has none.
void moverParcela(TMemTable *AOrigem, TMemTable *ADestino, std::int64_t AId, bool ADatar)
{
    if (!AOrigem || !ADestino || !AOrigem->Active()
        || !AOrigem->Locate(QStringLiteral("ID"), TFieldValue(AId)))
        return;
    if (!ADestino->Active())
        ADestino->CreateDataSet();
    TUtils::CopyInfoItemDataSet(*AOrigem, *ADestino);
    if (ADatar) {
        ADestino->Edit();
        ADestino->FieldByName(QStringLiteral("DATA"))->SetAsDateTime(Date());
        ADestino->Post();
    }
    AOrigem->Delete();
}

} // namespace

void TBaixaFinanceiraPresenter::CopyDataSetToBonificacaoFinanceira(std::int64_t AIdParcelaBaixa)
{
    moverParcela(Tabelas.Parcela, Tabelas.BonificacaoFinanceira, AIdParcelaBaixa, true);
}

void TBaixaFinanceiraPresenter::CopyDataSetToCancelamentoParcela(std::int64_t AIdParcelaBaixa)
{
    moverParcela(Tabelas.Parcela, Tabelas.CancelamentoParcela, AIdParcelaBaixa, true);
}

void TBaixaFinanceiraPresenter::CopyDataSetToRenegociacaoParcela(std::int64_t AIdParcelaBaixa)
{
    moverParcela(Tabelas.Parcela, Tabelas.RenegociacaoParcela, AIdParcelaBaixa, true);
}

void TBaixaFinanceiraPresenter::CopyBonificacaoToParcelaBaixa(std::int64_t AIdParcelaBaixa)
{
    moverParcela(Tabelas.BonificacaoFinanceira, Tabelas.Parcela, AIdParcelaBaixa, false);
}

void TBaixaFinanceiraPresenter::CopyCancelamentoToParcelaBaixa(std::int64_t AIdParcelaBaixa)
{
    moverParcela(Tabelas.CancelamentoParcela, Tabelas.Parcela, AIdParcelaBaixa, false);
}

void TBaixaFinanceiraPresenter::CopyRenegociacaoToParcelaBaixa(std::int64_t AIdParcelaBaixa)
{
    moverParcela(Tabelas.RenegociacaoParcela, Tabelas.Parcela, AIdParcelaBaixa, false);
}

void TBaixaFinanceiraPresenter::PrintReportComprovanteRecebimento(bool AIsByRecebimentoContrato)
{
    const QString ids = ListaParcelaTitulo.join(u',');
    const QString porRecebimento
        = AIsByRecebimentoContrato ? QStringLiteral("-1") : QStringLiteral("0");
    ImprimirRelatorioPorRecurso(
        kReportFormComprovante,
        QStringLiteral("recibo-cobranca"),
        { { QStringLiteral("ListaParcelaTitulo"), ids + u'#' + ids },
          { QStringLiteral("IsComprovanteCobranca"), QStringLiteral("TRUE") },
          { QStringLiteral("IsReciboCobrancaByData"), porRecebimento + u'#' + porRecebimento } });
}
