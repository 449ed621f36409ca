/*
 * Drives the contract window's aggregate: each child presenter is tied to the list of ids removed
 * in it, and MontarContratoComplexPost turns the children's tables and those lists into one body,
 * checks it has a holder and a period, and sends it off the main thread. The contract's total
 * price is read by the calculation simulator, either now or ahead of time: LerTotalAFrente hooks a
 * read into the plans' own read, sharing a TTotalLido under its mutex, and TotalizarValorContrato
 * takes that result once when its contract and plan still match. The remaining actions send one
 * request each, described by a TAcaoSemResposta with a short key.
 */
#include "App.Presenter.Contrato.h"

#include "App.Lib.Contrato.Titular.h"
#include "App.Lib.Utils.h"
#include "App.Presenter.AssinaturaContratoIntegracao.h"
#include "App.Presenter.BeneficiarioDependenteContrato.h"
#include "App.Presenter.Contato.h"
#include "App.Presenter.DependenteContrato.h"
#include "App.Presenter.Endereco.h"
#include "App.Presenter.PeriodoContrato.h"
#include "App.Presenter.PessoaIntegracaoApi.h"
#include "App.Presenter.PlanoDependenteContrato.h"
#include "App.Presenter.PlanoPeriodoContrato.h"
#include "App.Presenter.ServicoContrato.h"
#include "App.Presenter.ServicoDependente.h"
#include "App.Presenter.SimuladorCalculo.h"
#include "App.Service.SimuladorCalculo.h"
#include "App.Service.DependenteContrato.h"
#include "Common.Dto.AlterarMotivoEncerramentoContrato.h"
#include "Common.Dto.AtualizacaoTitularContrato.h"
#include "Common.Dto.InformacoesObitoContrato.h"
#include "Common.Dto.PlanoPeriodoContrato.h"
#include "Common.Dto.SimuladorCalculo.h"
#include "Common.FilterClass.SimuladorCalculo.h"
#include "Common.Entity.Contrato.h"

#include "DateTime.h"
#include "FormatSettings.h"
#include "MemTable.h"
#include "Common.Lib.Crypt.h"
#include "SysUtils.h"

#include <exception>
#include <mutex>
#include <utility>

ZUNTA_REGISTER_PRESENTER(TContratoPresenter)

namespace {

// Shorter searches pass only when the text is a number, a filter criterion is filled or the list
// is ordered by wallet; "ab" alone is refused.
constexpr int ContratoMinimoLetrasPesquisa = 3;

// The plan the contract's total prices among the plans read for it, as TotalizarValorContrato
// takes it from their table: the first, in the order read, still running today (without an end,
// or ending today or later); 0 for none.
std::int64_t planoDoTotal(const TObjectList<TPlanoPeriodoContratoDto> &APlanos)
{
    // Dates compare as their numeric value; a DataFinal of 0 means the plan has no end.
    const double hoje = Date().Value();
    for (const auto &plano : APlanos) {
        const double dataFinal = plano->DataFinal.Value();
        // A plan that ended yesterday is skipped; one ending today or later, or never, is taken,
        // and the loop stops at it.
        if (dataFinal == 0 || dataFinal >= hoje)
            return plano->IdPlano;
    }
    return 0;
}

} // namespace

// Shared by the main thread and the thread reading the plans; the mutex guards every field but the
// constant IdContrato, which is read without it.
struct TContratoPresenter::TTotalLido
{
    explicit TTotalLido(std::int64_t AIdContrato)
        : IdContrato(AIdContrato)
    { }

    const std::int64_t IdContrato;
    std::mutex Mutex;
    // Let go: a read not sent yet is not sent.
    bool Largado = false;
    // The read has ended, with the plan it priced and what it brought.
    bool Lido = false;
    std::int64_t IdPlano = 0;
    std::unique_ptr<TSimuladorCalculoDto> Valores;
    // The simulator's exception, kept here to be rethrown on the main thread by
    // TotalizarValorContrato.
    std::exception_ptr Falha;
};

TContratoPresenter::TContratoPresenter()
    : TAggregatePresenterOf(QStringLiteral("TContratoPresenter"),
                            { { "ID_TITULAR", 0, "0000000000" },
                              { "ID_PLANO_SEGURADORA", 0, "0000000000" },
                              { "LISTA_FORMA_RECEBIMENTO", 0, "0000000000" },
                              { "TIPO_PLANO_SEGURADORA", 10 },
                              { "TITULAR", 100 },
                              { "CODIGO", 0, "0000000000" },
                              { "DIA_VENCIMENTO", 0, "00" },
                              { "HORARIO_COBRANCA", 0, "hh:mm" },
                              { "PLANO", 100 },
                              { "CARTEIRA", 100 },
                              { "FORMA_RECEBIMENTO", 100 },
                              { "DATA_CONTRATO", 0, "dd/mm/yyyy" },
                              { "DATA_FINAL_CONTRATO", 0, "dd/mm/yyyy" },
                              { "TELEFONE", 20 },
                              { "AVISO", 1000 },
                              { "QUANTIDADE_DEPENDENTE_ATIVO", 0, "000" },
                              { "IS_QUITADO" },
                              { "IS_SUSPENSO" },
                              { "IS_CANCELADO" },
                              { "CONTEM_INTEGRACAO" },
                              { "IS_EM_CARENCIA" },
                              { "IS_TITULAR_FALECIDO" },
                              { "DIAS_PARCELAS_EM_ABERTO" },
                              { "ID_PLANO_PERIODO_CONTRATO", 0, "0000000000" },
                              { "ID_CARTEIRA", 0, "0000000000" },
                              { "ID_EMPRESA", 0, "0000000000" },
                              { "OBSERVACAO", 100 },
                              { "VENDEDOR", 100 },
                              { "ULTIMA_DATA_RECEBIDA", 0, "dd/mm/yyyy" },
                              { "ORDEM_COLABORADOR", 0, "000" },
                              { "ORDEM_COBRANCA", 0, "000" },
                              { "LOGRADOURO", 100 },
                              { "NUMERO", 50 },
                              { "BAIRRO", 100 },
                              { "MUNICIPIO", 100 },
                              { "UF", 100 } })
{
    // The body is built by MontarContratoComplexPost from the children's tables and lists.
    Child<TEnderecoPresenter>(ListRemoveEndereco);
    // Each child is tied to the list that gathers the ids removed in it, which
    // MontarContratoComplexPost sends with the body.
    Child<TContatoPresenter>(ListRemoveContato);
    Child<TPessoaIntegracaoApiPresenter>(ListRemovePessoaIntegracaoApi);
    Child<TDependenteContratoPresenter>(ListRemoveDependenteContrato);
    Child<TServicoDependentePresenter>(ListRemoveServicoDependente);
    Child<TBeneficiarioDependenteContratoPresenter>(ListRemoveBeneficiarioDependenteContrato);
    Child<TPeriodoContratoPresenter>(ListRemovePeriodoContrato);
    Child<TPlanoPeriodoContratoPresenter>(ListRemovePlanoPeriodoContrato);
    Child<TServicoContratoPresenter>(ListRemoveServicoContrato);
    Child<TAssinaturaContratoIntegracaoPresenter>(ListRemoveAssinaturaContratoIntegracao);
    // The member-plan links are no sub-form's: the window hands their table (SetChildDataSet).
    Child<TPlanoDependenteContratoPresenter>(ListRemovePlanoDependenteContrato);
}

TMemTable *TContratoPresenter::DataSetDependenteContrato() const
{
    // Each of these gives a child's table, which can be null or closed; the callers in this code
    // check for both.
    return ChildDataSet<TDependenteContratoPresenter>();
}

TMemTable *TContratoPresenter::DataSetPeriodoContrato() const
{
    return ChildDataSet<TPeriodoContratoPresenter>();
}

TMemTable *TContratoPresenter::DataSetServicoContrato() const
{
    return ChildDataSet<TServicoContratoPresenter>();
}

TMemTable *TContratoPresenter::DataSetPlanoPeriodoContrato() const
{
    return ChildDataSet<TPlanoPeriodoContratoPresenter>();
}

TMemTable *TContratoPresenter::DataSetServicoDependente() const
{
    return ChildDataSet<TServicoDependentePresenter>();
}

TMemTable *TContratoPresenter::DataSetBeneficiarioDependenteContrato() const
{
    return ChildDataSet<TBeneficiarioDependenteContratoPresenter>();
}

TMemTable *TContratoPresenter::DataSetEndereco() const
{
    return ChildDataSet<TEnderecoPresenter>();
}

TMemTable *TContratoPresenter::DataSetContato() const
{
    return ChildDataSet<TContatoPresenter>();
}

TMemTable *TContratoPresenter::DataSetPessoaIntegracaoApi() const
{
    return ChildDataSet<TPessoaIntegracaoApiPresenter>();
}

TMemTable *TContratoPresenter::DataSetAssinaturaContratoIntegracao() const
{
    return ChildDataSet<TAssinaturaContratoIntegracaoPresenter>();
}

TMemTable *TContratoPresenter::DataSetPlanoDependenteContrato() const
{
    return ChildDataSet<TPlanoDependenteContratoPresenter>();
}

void TContratoPresenter::SetFiltrarApenasAtivo(bool AValue)
{
    // Only turning the option on acts: false leaves a criterion set earlier as it is.
    if (!AValue)
        return;
    // The filter object is made on first need.
    if (!FilterClass())
        SetFilterClass(CreateFilterClass());
    filter()->ApenasContratosAtivos = QStringLiteral("-1#SIM");
}

std::unique_ptr<TSerializeObject> TContratoPresenter::getById(std::int64_t AId)
{
    // The callback runs on the main thread, and only for a contract found with an id above 0.
    std::unique_ptr<TContratoEntity> contrato = service().findById<TContratoEntity>(AId);
    // Set once, with the window, before any read.
    if (contrato && contrato->Id > 0 && ProcContratoLido)
        runOnMainThread([this, AId] { ProcContratoLido(AId); });
    return contrato;
}

std::unique_ptr<TSerializeObject> TContratoPresenter::PostService()
{
    // A plain post of the entity, without the children's rows that PostComplexService gathers.
    return service().postObject(TContratoEntity::StaticClassInfo(), *entity(), false);
}

namespace {

// Format puts what is missing in place of %s, for example "período de vigência".
const QString PreenchaParaGravar
    = QStringLiteral("WARNING:Preencha as informações de %s para concluir a gravação.");

// A row of kinship code "01" exists, whatever its leaving date.
bool contemTitular(TMemTable *ADependentes)
{
    // A missing or closed table counts as no holder, which makes the save refuse.
    if (!ADependentes || !ADependentes->Active())
        return false;
    // The filter is lifted so rows hidden in the window still count, and put back when the keeper
    // goes.
    const TDataSetFilterKeeper keeper(*ADependentes);
    ADependentes->SetFiltered(false);
    const TField *parentesco = ADependentes->FieldByName(QStringLiteral("CODIGO_PARENTESCO"));
    for (ADependentes->First(); !ADependentes->Eof(); ADependentes->Next()) {
        if (parentesco->AsString() == QStringLiteral("01"))
            return true;
    }
    return false;
}

// Any row counts, filtered out or not; a missing or closed table has none.
bool contemLinhas(TMemTable *ADataSet)
{
    if (!ADataSet || !ADataSet->Active())
        return false;
    const TDataSetFilterKeeper keeper(*ADataSet);
    ADataSet->SetFiltered(false);
    return !ADataSet->IsEmpty();
}

// The holder's rows of a contract (addresses, contacts, payment-API links), each given the
// holder's person.
template<class TChild>
void AppendLinhasTitular(TMemTable *ADataSet, std::int64_t AIdTitular, TObjectList<TChild> &AList)
{
    // IdPessoa is overwritten with the holder's person, 0 when none was found; the holder check in
    // MontarContratoComplexPost refuses that case.
    AppendDataSetRows(ADataSet, AList);
    for (const auto &child : AList)
        child->IdPessoa = AIdTitular;
}

} // namespace

void MontarContratoComplexPost(const TContratoPresenter &APresenter, TContratoComplexPost &ABody)
{
    const TContratoPresenter &p = APresenter;
    ABody.AfterClear();

    AppendRemoveIds(p.ListRemoveDependenteContrato, *ABody.RemoveDependenteContratos);
    AppendRemoveIds(p.ListRemovePeriodoContrato, *ABody.RemovePeriodoContratos);
    AppendRemoveIds(p.ListRemoveServicoContrato, *ABody.RemoveServicoContratos);
    AppendRemoveIds(p.ListRemoveEndereco, *ABody.RemoveEnderecos);
    AppendRemoveIds(p.ListRemoveContato, *ABody.RemoveContatos);
    AppendRemoveIds(p.ListRemovePessoaIntegracaoApi, *ABody.RemovePessoaIntegracaoApis);
    AppendRemoveIds(p.ListRemoveAssinaturaContratoIntegracao,
                    *ABody.RemoveAssinaturaContratoIntegracaos);
    // These contact ids are appended as they are, not through AppendRemoveIds.
    ABody.ResetarSenhaWebContatos->insert(ABody.ResetarSenhaWebContatos->end(),
                                          p.ListResetarSenhasWebContatos.begin(),
                                          p.ListResetarSenhasWebContatos.end());
    AppendRemoveIds(p.ListRemovePlanoDependenteContrato, *ABody.RemovePlanoDependenteContratos);

    // Removed member services, beneficiaries and plans of a period travel in the first member
    // or period body, whichever member or period they belonged to.
    AppendDataSetRowsOf<TDependenteContratoComplexPost>(
        p.DataSetDependenteContrato(),
        std::nullopt,
        *ABody.DependenteContratos,
        [&p, &ABody](TDependenteContratoComplexPost &dependente, std::int64_t idRegistro) {
            // Size 1 means this is the first member body appended, so with three members only the
            // first carries the removals and they are sent once.
            if (ABody.DependenteContratos->size() == 1) {
                AppendRemoveIds(p.ListRemoveServicoDependente,
                                *dependente.RemoveServicoDependentes);
                AppendRemoveIds(p.ListRemoveBeneficiarioDependenteContrato,
                                *dependente.RemoveBeneficiarioDependenteContratos);
            }
            // A member's services and beneficiaries are the rows whose link matches this member
            // row's own key, idRegistro.
            AppendDataSetRowsOf(
                p.DataSetServicoDependente(), idRegistro, *dependente.ServicoDependentes);
            AppendDataSetRowsOf(p.DataSetBeneficiarioDependenteContrato(),
                                idRegistro,
                                *dependente.BeneficiarioDependenteContratos);
        });
    AppendDataSetRowsOf<TPeriodoContratoComplexPost>(
        p.DataSetPeriodoContrato(),
        std::nullopt,
        *ABody.PeriodoContratos,
        [&p, &ABody](TPeriodoContratoComplexPost &periodo, std::int64_t idRegistro) {
            if (ABody.PeriodoContratos->size() == 1)
                AppendRemoveIds(p.ListRemovePlanoPeriodoContrato,
                                *periodo.RemovePlanoPeriodoContratos);
            AppendDataSetRowsOf(
                p.DataSetPlanoPeriodoContrato(), idRegistro, *periodo.PlanoPeriodoContratos);
        });
    AppendDataSetRows(p.DataSetServicoContrato(), *ABody.ServicoContratos);

    // Worked out once; it gives the person of the holder's addresses, contacts and links and is
    // checked below.
    const std::int64_t idTitular = IdPessoaTitularContrato(p.DataSetDependenteContrato());
    AppendLinhasTitular(p.DataSetEndereco(), idTitular, *ABody.Enderecos);
    AppendLinhasTitular(p.DataSetContato(), idTitular, *ABody.Contatos);
    AppendLinhasTitular(p.DataSetPessoaIntegracaoApi(), idTitular, *ABody.PessoaIntegracaoApis);

    // A missing or closed signatures table sends no signatures and shows no warning.
    if (TMemTable *assinaturas = p.DataSetAssinaturaContratoIntegracao();
        assinaturas && assinaturas->Active()) {
        bool ativa = false;
        {
            const TDataSetFilterKeeper keeper(*assinaturas);
            assinaturas->SetFiltered(false);
            // Searched without the filter, so a hidden signature with status "A" still brings the
            // warning, which is shown while the body is built, before the checks below can refuse
            // the save.
            ativa = assinaturas->Locate(QStringLiteral("CODIGO_STATUS_GERAL"),
                                        TFieldValue(QStringLiteral("A")));
        }
        if (ativa)
            TAppUtils::MessageSystem(QStringLiteral(
                "WARNING:Verificamos que há uma assinatura de cartão de crédito ativa.\r\nCaso "
                "haja serviços adicionais com forma de pagamento na adesão será gerado uma "
                "cobrança referente a adesão."));
        // The rows are copied first, so only the body's copies are encoded.
        AppendDataSetRows(assinaturas, *ABody.AssinaturaContratoIntegracaos);
        // The card travels encoded only; the table keeps the typed text for a retry.
        for (const auto &assinatura : *ABody.AssinaturaContratoIntegracaos) {
            for (QString *campo : { &assinatura->NomeImpressoCartao,
                                    &assinatura->NumeroCartao,
                                    &assinatura->MesExpiracaoCartao,
                                    &assinatura->AnoExpiracaoCartao,
                                    &assinatura->CodigoSegurancaCartao })
                *campo = EncodeText(*campo);
        }
    }

    if (TMemTable *planos = p.DataSetPlanoDependenteContrato(); planos && planos->Active()) {
        // A link switched off in the window is not sent.
        const TDataSetFilterKeeper keeper(*planos);
        planos->SetFiltered(false);
        const TField *desativado = planos->FieldByName(QStringLiteral("IS_DESATIVADO"));
        // The column-to-field map is built once and used for every row.
        const TRecordToObjectMap colunas(*planos,
                                         TPlanoDependenteContratoComplexPost::StaticClassInfo());
        for (planos->First(); !planos->Eof(); planos->Next()) {
            // The same unfiltered walk: a switched-off link is left out even when the window shows
            // it.
            if (desativado->AsBoolean())
                continue;
            auto plano = std::make_unique<TPlanoDependenteContratoComplexPost>();
            colunas.copyRecord(*plano);
            ABody.PlanoDependenteContratos->push_back(std::move(plano));
        }
    }

    // The checks come after the body is filled; a refusal leaves the body built but nothing sent.
    if (!contemTitular(p.DataSetDependenteContrato()))
        throw Exception(Format(PreenchaParaGravar,
                               { QStringLiteral("dependentes do contrato com algum titular") }));
    if (!contemLinhas(p.DataSetPeriodoContrato()))
        throw Exception(Format(PreenchaParaGravar, { QStringLiteral("período de vigência") }));
    // A holder row without joining date gives no person: the holder's addresses, contacts and
    // links would be stored under no one.
    if (idTitular == 0
        && !(ABody.Enderecos->empty() && ABody.Contatos->empty()
             && ABody.PessoaIntegracaoApis->empty()))
        throw Exception(
            Format(PreenchaParaGravar, { QStringLiteral("data de filiação do titular") }));

    // The window's save options are copied last, after every check passed.
    ABody.IsAtualizaValoresContrato = p.IsAtualizaValoresContrato();
    ABody.IsAtualizaDataFinalDependentes = p.IsAtualizaDataFinalDependentes();
    ABody.DataFinalAtualizada = p.DataFinalAtualizada();
    ABody.OcorrenciaManual = p.OcorrenciaManual;
    ABody.IsAlteracaoFinanceiroCarteira = p.IsAlteracaoFinanceiroCarteira();
}

std::unique_ptr<TSerializeObject> TContratoPresenter::PostComplexService()
{
    // The body is the presenter's own entity, built on the calling thread before the request
    // leaves the main thread; saved stays null when postComplex gives nothing.
    TContratoComplexPost &body = *entity();
    MontarContratoComplexPost(*this, body);
    std::unique_ptr<TSerializeObject> saved;
    runOffMainThread([this, &body, &saved] { saved = service().postComplex(body); });
    return saved;
}

void TContratoPresenter::SaveSources(TSaveSources &ASources) const
{
    TAggregatePresenterOf::SaveSources(ASources);
    // The reset-password contact ids join the lists the base class gives as save sources.
    ASources.Ids.push_back(&ListResetarSenhasWebContatos);
}

void TContratoPresenter::afterClearAggregate()
{
    // These two are not among the children's remove lists, so they are cleared here.
    ListResetarSenhasWebContatos.clear();
    OcorrenciaManual.clear();
}

bool TContratoPresenter::AtualizarOrdemContratos(TMemTable &ADataSet)
{
    // Every row copied from the table goes in one request, and the service's answer is returned as
    // is.
    TObjectList<TContratoDto> contratos;
    AppendDataSetRows(&ADataSet, contratos);
    return service().AtualizarOrdemContratos(contratos);
}

bool TContratoPresenter::filtroPreenchido() const
{
    // True when any listed criterion is non-empty; ApenasContratosAtivos is not among them, so the
    // active-only option alone does not count.
    const TContratoFilterClass *criterios = filter();
    if (!criterios)
        return false;
    for (const QString *value : { &criterios->ListaFormaRecebimento,
                                  &criterios->IdPlano,
                                  &criterios->IdCarteira,
                                  &criterios->IdMotivo,
                                  &criterios->DiaVencimentoInicial,
                                  &criterios->DiaVencimentoFinal,
                                  &criterios->IdContrato,
                                  &criterios->PeriodoDataCadastroInicial,
                                  &criterios->PeriodoDataCadastroFinal,
                                  &criterios->IdEmpresa,
                                  &criterios->IdVendedor }) {
        if (!value->isEmpty())
            return true;
    }
    return false;
}

void TContratoPresenter::beforeFindByFilter()
{
    int numero = 0;
    const bool numerico = TryStrToInt(TextSearch, numero);
    // "ab" with nothing else is refused, "12" passes as a number, "abc" passes by length.
    if (TextSearch.size() < ContratoMinimoLetrasPesquisa && !numerico && !filtroPreenchido()
        && !OrdenacaoCarteira)
        throw Exception(
            Format(QStringLiteral("WARNING:Para realizar a pesquisa é necessário %s letras no "
                                  "mínimo."),
                   { QString::number(ContratoMinimoLetrasPesquisa) }));
}

QString TContratoPresenter::findInformacoesObito(std::int64_t AIdContrato)
{
    QString informacoes;
    // The read runs off the main thread and the text is built by InformacoesObito.
    runOffMainThread([this, AIdContrato, &informacoes] {
        informacoes = InformacoesObito(service(), AIdContrato);
    });
    return informacoes;
}

QString TContratoPresenter::InformacoesObito(TContratoService &AService, std::int64_t AIdContrato)
{
    const std::optional<TObjectList<TInformacoesObitoContratoDto>> obitos
        = AService.findInformacoesObito(AIdContrato);
    QString informacoes;
    // No answer gives an empty text; each death becomes one line, joined by CR LF, as "name -
    // kinship: está como falecido ... : 57".
    if (!obitos)
        return informacoes;
    for (const auto &obito : *obitos) {
        if (!informacoes.isEmpty())
            informacoes += QStringLiteral("\r\n");
        informacoes += obito->PessoaFalecido + QStringLiteral(" - ") + obito->Parentesco
            + QStringLiteral(": está como falecido na ordem de serviço em aberto: ")
            + QString::number(obito->IdOrdemServico);
    }
    return informacoes;
}

bool TContratoPresenter::AlterarMotivoEncerramento(
    const TAlterarMotivoEncerramentoContratoDto &ADto)
{
    // The request goes through EnviarAceita, which gets the service call's answer from the lambda.
    return AcaoAlterarMotivoEncerramento(ADto).EnviarAceita(
        [this, &ADto] { return service().AlterarMotivoEncerramento(ADto); });
}

TAcaoSemResposta
TContratoPresenter::AcaoAlterarMotivoEncerramento(const TAlterarMotivoEncerramentoContratoDto &ADto)
{
    // The key joins the contract id, the reason id and the end date as text with ';'.
    return TAcaoSemResposta(QStringLiteral("a alteração do motivo de encerramento do contrato"),
                            QStringList { QString::number(ADto.Id),
                                          QString::number(ADto.IdMotivo),
                                          DateToStr(ADto.DataFinal) }
                                .join(u';'));
}

bool TContratoPresenter::AtualizarTitular(const TAtualizacaoTitularContratoDto &AAtualizacao)
{
    return AcaoAtualizarTitular(AAtualizacao).EnviarAceita([this, &AAtualizacao] {
        return service().AtualizarTitular(AAtualizacao);
    });
}

TAcaoSemResposta
TContratoPresenter::AcaoAtualizarTitular(const TAtualizacaoTitularContratoDto &AAtualizacao)
{
    return TAcaoSemResposta(QStringLiteral("a atualização do titular"),
                            QString::number(AAtualizacao.IdPessoaAtual) + u'>'
                                + QString::number(AAtualizacao.IdPessoaNovo));
}

bool TContratoPresenter::AtualizarNumerosSorteioFaltantes()
{
    return AcaoNumerosSorteioFaltantes().EnviarAceita(
        [] { return TDependenteContratoService().AtualizarNumerosSorteioFaltantes(); });
}

TAcaoSemResposta TContratoPresenter::AcaoNumerosSorteioFaltantes()
{
    // This action has no key: it is not about one contract.
    return TAcaoSemResposta(QStringLiteral("a geração de números de sorteio"), QString());
}

std::int64_t TContratoPresenter::IdPlanoDoTotal()
{
    // The same rule as planoDoTotal, taken from the window's table by a filter; the keeper puts
    // back the filter the table had.
    TMemTable *planos = DataSetPlanoPeriodoContrato();
    if (!planos)
        return 0;
    // Only the plans still running today: without an end or ending today or later.
    const TDataSetFilterKeeper keeper(*planos);
    planos->SetFiltered(false);
    // The filter reads DATA_FINAL >= 'today as DateToStr gives it' OR DATA_FINAL = 0, replacing
    // the table's own until the keeper restores it.
    planos->SetFilter(QStringLiteral("DATA_FINAL >= ") + u'\'' + DateToStr(Date()) + u'\''
                      + QStringLiteral(" OR DATA_FINAL = 0 "));
    planos->SetFiltered(true);
    // The first running plan (a closed table fails here); none prices the contract without a
    // plan.
    planos->First();
    // The cursor is moved to the first running row before its ID_PLANO is read; an empty result
    // gives plan 0.
    return planos->IsEmpty() ? 0 : planos->FieldByName(QStringLiteral("ID_PLANO"))->AsLargeInt();
}

double TContratoPresenter::TotalizarValorContrato()
{
    // The plan is taken from the table now, since the clerk may have changed the plans after the
    // read ahead priced them.
    const std::int64_t idPlano = IdPlanoDoTotal();
    // The read ahead is used at most once: later calls compute anew.
    if (const std::shared_ptr<TTotalLido> lido = std::exchange(m_totalLido, nullptr)) {
        // Taken once the plans' read has ended, which waited for it.
        const std::lock_guard lock(lido->Mutex);
        // A read still running, or one for another contract or plan, is dropped and the total
        // computed now; for example plan 7 read ahead but plan 9 running today computes for 9.
        if (lido->Lido && lido->IdContrato == IdRegistro && lido->IdPlano == idPlano) {
            if (lido->Falha)
                std::rethrow_exception(lido->Falha);
            // A read that brought no values gives 0.
            return lido->Valores ? lido->Valores->ValorTotal() : 0;
        }
    }
    return ValorContratoComPlano(idPlano);
}

double TContratoPresenter::ValorContratoComPlano(std::int64_t AIdPlano)
{
    // Only the case of no contract and no plan is cached, and for as long as this presenter lives.
    const bool semContratoNemPlano = IdRegistro == 0 && AIdPlano == 0;
    if (semContratoNemPlano && m_valorSemContratoNemPlano)
        return *m_valorSemContratoNemPlano;
    const auto simulador = TBasePresenter::Create<TSimuladorCalculoPresenter>();
    TSimuladorCalculoFilterClass &calculo = simulador->SimuladorCalculoFilterClass();
    calculo.IdPlano = AIdPlano;
    calculo.IdContrato = IdRegistro;
    std::unique_ptr<TSimuladorCalculoDto> valores;
    // The simulator runs off the main thread; a null answer gives 0.
    runOffMainThread([&simulador, &valores] { valores = simulador->GetValoresContrato(); });
    const double valor = valores ? valores->ValorTotal() : 0;
    if (semContratoNemPlano)
        m_valorSemContratoNemPlano = valor;
    return valor;
}

void TContratoPresenter::LerTotalAFrente(std::int64_t AIdContrato,
                                         TPlanoPeriodoContratoPresenter &APlanos)
{
    // A read ahead of an earlier contract is let go so it sends nothing.
    DropTotalLidoAFrente();
    auto lido = std::make_shared<TTotalLido>(AIdContrato);
    m_totalLido = lido;
    // On the thread that reads the plans, as soon as they are in: their table is filled at its
    // turn, after this read has ended.
    APlanos.SetProcPlanosLidos(
        [lido](std::int64_t AIdContrato, const TObjectList<TPlanoPeriodoContratoDto> &APlanos) {
            // Plans read for another contract do not trigger the read.
            if (AIdContrato != lido->IdContrato)
                return;
            TSimuladorCalculoFilterClass calculo;
            calculo.IdContrato = AIdContrato;
            // The plan is picked before taking the lock; the lock only guards the shared state.
            calculo.IdPlano = planoDoTotal(APlanos);
            {
                const std::lock_guard lock(lido->Mutex);
                // Let go before sending: no request is made. A drop after this point still lets
                // the request run, but its result is never taken, since the presenter no longer
                // holds this object.
                if (lido->Largado)
                    return;
            }
            std::unique_ptr<TSimuladorCalculoDto> valores;
            std::exception_ptr falha;
            try {
                // A failure is kept rather than thrown, so the plans' thread goes on and the main
                // thread sees it later.
                TSimuladorCalculoService simulador;
                valores = simulador.GetValoresContrato(calculo);
            } catch (...) {
                falha = std::current_exception();
            }
            // All results and Lido are set under one lock, so the main thread sees either none or
            // all of them.
            const std::lock_guard lock(lido->Mutex);
            lido->IdPlano = calculo.IdPlano;
            lido->Valores = std::move(valores);
            lido->Falha = falha;
            lido->Lido = true;
        });
}

void TContratoPresenter::DropTotalLidoAFrente()
{
    // The presenter lets go of it; the plans' callback still holds its own share and finds Largado
    // set.
    if (const std::shared_ptr<TTotalLido> lido = std::exchange(m_totalLido, nullptr)) {
        const std::lock_guard lock(lido->Mutex);
        lido->Largado = true;
    }
}

std::int64_t
TContratoPresenter::findIdPlanoPeriodoContratoVigenteByContrato(std::int64_t AIdContrato)
{
    return service().findIdPlanoPeriodoContratoVigenteByContrato(AIdContrato);
}

// Locate gives the first matching row in table order: the first period of the contract, then the
// first plan of that period; 0 when a table is missing, closed or has no match.
std::int64_t TContratoPresenter::getLastIdPlanoPeriodoContrato(std::int64_t AIdContrato) const
{
    TMemTable *periodos = DataSetPeriodoContrato();
    TMemTable *planos = DataSetPlanoPeriodoContrato();
    // Each check returns 0 before any search is made.
    if (!periodos || !planos || !periodos->Active() || !planos->Active())
        return 0;
    if (!periodos->Locate(QStringLiteral("ID_CONTRATO"), TFieldValue(AIdContrato)))
        return 0;
    const std::int64_t idPeriodo = periodos->FieldByName(QStringLiteral("ID"))->AsLargeInt();
    if (!planos->Locate(QStringLiteral("ID_PERIODO_CONTRATO"), TFieldValue(idPeriodo)))
        return 0;
    return planos->FieldByName(QStringLiteral("ID"))->AsLargeInt();
}
