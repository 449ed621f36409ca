#include "App.Presenter.BaixaFinanceira.h"

#include "App.Base.Form.h"
#include "App.Base.Presenter.Of.h"
#include "App.Interf.Form.CobrancaFilterReport.h"
#include "App.Lib.CreateView.h"
#include "App.Lib.Message.Form.h"
#include "App.Lib.Utils.h"
#include "Common.Base.ClassInfo.h"
#include "Common.Base.FilterClass.h"
#include "Common.ComplexPost.BaixaFinanceira.h"
#include "Common.Lib.Utils.h"

#include "FormatSettings.h"
#include "MemTable.h"
#include "SysUtils.h"

#include <functional>

ZUNTA_REGISTER_PRESENTER(TBaixaFinanceiraPresenter)

namespace {

// Payment methods by their code, as the payment-line table stores it (a number: "01" is 1).
enum TCodigoFormaBaixa { Dinheiro = 1, Cheque = 2, CartaoCredito = 3, CartaoDebito = 4, Pix = 5 };

const QString kReportForm = QStringLiteral("TFormCobrancaFilterReport");

// Every row of a table, its filter switched off; an absent or closed table has none.
void eachRow(TMemTable *ATable, const std::function<void(const TMemTable &)> &AEach)
{
    if (!ATable || !ATable->Active())
        return;
    const TDataSetFilterKeeper keeper(*ATable);
    ATable->SetFiltered(false);
    for (ATable->First(); !ATable->Eof(); ATable->Next())
        AEach(*ATable);
}

bool hasRows(TMemTable *ATable)
{
    bool any = false;
    eachRow(ATable, [&any](const TMemTable &) { any = true; });
    return any;
}

const TField *col(const TMemTable &ATable, const char *AName)
{
    return ATable.FieldByName(QLatin1String(AName));
}

int codigoOf(const TMemTable &ALinha)
{
    return int(col(ALinha, "CODIGO_FORMA_PAGAMENTO")->AsLargeInt());
}

QString semDadosDe(const QString &AQue)
{
    return Format(QStringLiteral("WARNING:Para gravar o registro, é necessário que exista\r\npelo "
                                 "menos uma informação de %s."),
                  { AQue });
}

// What can never be settled: refused before anything is asked or sent.
void verificarBaixa(const TBaixaFinanceiraTabelas &ATabelas, const QString &ATipoTitulo)
{
    // Instalments settled without money would have no settlement date and no payment.
    if (hasRows(ATabelas.Parcela) && !hasRows(ATabelas.FormaBaixa))
        throw Exception(semDadosDe(QStringLiteral("forma de baixa")));
    if (ATipoTitulo == QLatin1String("D")) {
        // A payable title sends issued cheques with their number and no card lines: such a line
        // would be dropped while its instalments are settled.
        eachRow(ATabelas.FormaBaixa, [](const TMemTable &ALinha) {
            const int codigo = codigoOf(ALinha);
            if (codigo == Cheque
                && col(ALinha, "NUMERO_CHEQUE_PAGAMENTO")->AsString().trimmed().isEmpty())
                throw Exception(QStringLiteral(
                    "WARNING:Campo Número Cheque não está preenchido corretamente."));
            if (codigo == CartaoCredito || codigo == CartaoDebito)
                throw Exception(QStringLiteral("WARNING:Preencha corretamente as informações."));
        });
    }
    if (hasRows(ATabelas.RenegociacaoParcela) && !hasRows(ATabelas.RenegociacaoRecebimentoParcela))
        throw Exception(semDadosDe(QStringLiteral("renegociação de parcelas")));
}

template<class TPart>
void addMovimentos(TMemTable *ATable, TObjectList<TPart> &AParts, QStringList &ALista)
{
    eachRow(ATable, [&](const TMemTable &ARow) {
        auto part = std::make_unique<TPart>();
        TMovimentacaoFinanceiraEntity &movimento = *part->MovimentacaoFinanceira;
        movimento.IdParcelaTitulo = col(ARow, "ID")->AsLargeInt();
        movimento.Data = col(ARow, "DATA")->AsDateTime();
        movimento.Valor = col(ARow, "VALOR_PARCELA")->AsFloat();
        ALista << QString::number(movimento.IdParcelaTitulo);
        AParts.push_back(std::move(part));
    });
}

// A payment line without a cheque: the account goes in or out by the title's kind.
void fillLinha(TFormaBaixaFinanceiraEntity &ALinha, const TMemTable &ARow, const QString &ATipo)
{
    const std::int64_t conta = col(ARow, "ID_CONTA")->AsLargeInt();
    if (ATipo == QLatin1String("R"))
        ALinha.IdContaEntrada = conta;
    else if (ATipo == QLatin1String("D"))
        ALinha.IdContaSaida = conta;
    ALinha.ListaFormaPagamento = col(ARow, "LISTA_FORMA_PAGAMENTO")->AsLargeInt();
    ALinha.Data = col(ARow, "DATA")->AsDateTime();
    ALinha.Valor = col(ARow, "VALOR")->AsFloat();
}

void addLinhas(TBaixaFinanceiraComplexPost &ABody,
               TMemTable *AFormaBaixa,
               const QString &ATipo,
               std::initializer_list<int> ACodigos)
{
    eachRow(AFormaBaixa, [&](const TMemTable &ARow) {
        if (std::find(ACodigos.begin(), ACodigos.end(), codigoOf(ARow)) == ACodigos.end())
            return;
        auto linha = std::make_unique<TFormaBaixaFinanceiraEntity>();
        fillLinha(*linha, ARow, ATipo);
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
    double total = 0;
    int numero = 0;
    eachRow(&ANovas, [&](const TMemTable &ARow) {
        const QString documento = prefixo + QString::number(col(ARow, "ID_CONTRATO")->AsLargeInt());
        // Every new instalment carries the contract and the holder: the first row's name the title.
        if (numero == 0) {
            ATitulo.IdPessoa = col(ARow, "ID_PESSOA")->AsLargeInt();
            ATitulo.NumeroDocumento = documento;
        }
        auto parcela = std::make_unique<TParcelaTituloEntity>();
        parcela->Parcela = ++numero;
        parcela->NumeroDocumento = documento + u'/' + QString::number(numero);
        parcela->Vencimento = col(ARow, "VENCIMENTO")->AsDateTime();
        parcela->Valor = col(ARow, "VALOR")->AsFloat();
        total += parcela->Valor;
        ATitulo.ParcelaTitulos->push_back(std::move(parcela));
    });
    ATitulo.Valor = TUtils::FormatDouble(total, 2);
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
    bool primeira = true;
    eachRow(ATabelas.FormaBaixa, [&](const TMemTable &ARow) {
        if (primeira)
            data = col(ARow, "DATA")->AsDateTime();
        primeira = false;
    });
    eachRow(ATabelas.Parcela, [&](const TMemTable &ARow) {
        auto movimento = std::make_unique<TMovimentacaoFinanceiraEntity>();
        movimento->IdParcelaTitulo = col(ARow, "ID")->AsLargeInt();
        movimento->Data = data;
        movimento->ValorJuros = col(ARow, "VALOR_JUROS")->AsFloat();
        movimento->ValorMulta = col(ARow, "VALOR_MULTA")->AsFloat();
        movimento->ValorDesconto = col(ARow, "VALOR_DESCONTOS")->AsFloat();
        // With interest, fine or discount the whole instalment is paid; without, the settled
        // amount may be a part of it.
        const bool acrescimos = movimento->ValorJuros > 0 || movimento->ValorMulta > 0
            || movimento->ValorDesconto > 0;
        movimento->Valor = col(ARow, acrescimos ? "VALOR_PARCELA" : "TOTAL_BAIXA")->AsFloat();
        ALista << QString::number(movimento->IdParcelaTitulo);
        body->MovimentacaoFinanceiras->push_back(std::move(movimento));
    });

    addLinhas(*body, ATabelas.FormaBaixa, ATipoTitulo, { Dinheiro });
    addLinhas(*body, ATabelas.FormaBaixa, ATipoTitulo, { Pix });
    addMovimentos(ATabelas.BonificacaoFinanceira, *body->BonificacaoFinanceiras, ALista);
    addMovimentos(ATabelas.CancelamentoParcela, *body->CancelamentoParcelas, ALista);
    if (hasRows(ATabelas.RenegociacaoParcela)) {
        addMovimentos(ATabelas.RenegociacaoParcela, *body->RenegociacaoParcelas, ALista);
        fillRenegociacao(*body->RenegociacaoParcelas->front()->TituloComplexPost,
                         *ATabelas.RenegociacaoRecebimentoParcela,
                         ADescricaoRenegociacao,
                         ARespostas.GerarBoletos);
    }

    if (ATipoTitulo != QLatin1String("R")) {
        eachRow(ATabelas.FormaBaixa, [&](const TMemTable &ARow) {
            const QString numero = col(ARow, "NUMERO_CHEQUE_PAGAMENTO")->AsString();
            if (codigoOf(ARow) != Cheque || numero.isEmpty())
                return;
            auto part = std::make_unique<TChequePagamentoFormaBaixa>();
            TFormaBaixaFinanceiraEntity &linha = *part->FormaBaixaFinanceira;
            linha.IdContaSaida = col(ARow, "ID_CONTA")->AsLargeInt();
            linha.ListaFormaPagamento = col(ARow, "LISTA_FORMA_PAGAMENTO")->AsLargeInt();
            linha.Data = col(ARow, "DATA")->AsDateTime();
            linha.Valor = col(ARow, "VALOR")->AsFloat();
            TChequePagamentoEntity &cheque = *part->ChequePagamento;
            cheque.IdConta = linha.IdContaSaida;
            cheque.Numero = TUtils::StrEmptyToInteger(numero);
            cheque.Data = linha.Data;
            cheque.Valor = linha.Valor;
            cheque.Vencimento = col(ARow, "VENCIMENTO_CHEQUE_PAGAMENTO")->AsDateTime();
            body->ChequePagamentos->push_back(std::move(part));
        });
    } else {
        // Card lines travel without the card: the token the back end would take is not made by
        // this client, and the card's number and code never leave the payment-line table.
        addLinhas(*body, ATabelas.FormaBaixa, ATipoTitulo, { CartaoCredito, CartaoDebito });
        eachRow(ATabelas.FormaBaixa, [&](const TMemTable &ARow) {
            if (codigoOf(ARow) != Cheque)
                return;
            auto part = std::make_unique<TChequeRecebimentoFormaBaixa>();
            fillLinha(*part->FormaBaixaFinanceira, ARow, ATipoTitulo);
            TChequeRecebimentoEntity &cheque = *part->ChequeRecebimento;
            cheque.IdBanco = col(ARow, "ID_BANCO")->AsLargeInt();
            cheque.Agencia = TUtils::StrEmptyToInteger(col(ARow, "AGENCIA")->AsString());
            cheque.Conta = col(ARow, "CONTA_CHEQUE_RECEBIMENTO")->AsString();
            cheque.Numero
                = TUtils::StrEmptyToInteger(col(ARow, "NUMERO_CHEQUE_RECEBIMENTO")->AsString());
            cheque.Data = part->FormaBaixaFinanceira->Data;
            cheque.Valor = part->FormaBaixaFinanceira->Valor;
            cheque.Vencimento = col(ARow, "VENCIMENTO_CHEQUE_RECEBIMENTO")->AsDateTime();
            body->ChequeRecebimentos->push_back(std::move(part));
        });
    }
    if (ATabelas.FormaBaixa) {
        ATabelas.FormaBaixa->SetFiltered(false);
        ATabelas.FormaBaixa->SetFilter(QString());
    }
    body->RemoverParcelasApi = ARespostas.RemoverParcelasApi;
    return body;
}

TBaixaFinanceiraPresenter::TBaixaFinanceiraPresenter()
    : TAcaoPresenterOf(QStringLiteral("TBaixaFinanceiraPresenter"))
{ }

TBaixaFinanceiraRespostas TBaixaFinanceiraPresenter::Decidir()
{
    verificarBaixa(Tabelas, TipoTitulo);
    TBaixaFinanceiraRespostas respostas;
    if (hasRows(Tabelas.RenegociacaoParcela))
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
    auto &service = static_cast<TBaixaFinanceiraService &>(*Service());
    runOffMainThread([&service, &body] { service.baixaFinanceira(*body); });
}

namespace {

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
    moverParcela(Tabelas.Parcela, Tabelas.RenegociacaoParcela, AIdParcelaBaixa, false);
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
    const auto report = CreateViewByClassName<IFormCobrancaFilterReport>(kReportForm, false);
    TBaseFilterClass &filter = report->ReportFilter();
    const auto set = [&filter](const char *AProperty, const QString &AValue) {
        const TMemberInfo *property
            = filter.ClassInfo().FindProperty(QString::fromLatin1(AProperty));
        if (!property)
            throw Exception(Format(QStringLiteral("ERROR:O filtro do relatório não possui %s."),
                                   { QLatin1String(AProperty) }));
        property->SetValue(filter, TValue(AValue));
    };
    set("ListaParcelaTitulo", ids + u'#' + ids);
    set("IsComprovanteCobranca", QStringLiteral("TRUE"));
    set("IsReciboCobrancaByData", porRecebimento + u'#' + porRecebimento);
    report->PrintReportByResource(QStringLiteral("recibo-cobranca"));
}
