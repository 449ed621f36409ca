/*
 * Serves the contract window: it names the contract list's columns, fills the complex post from
 * the open tables of dependents, periods, services, addresses, contacts, integrations, card
 * signatures and plan links, and passes the other contract operations to the contract service.
 * PostComplexService reads the pending removal id lists together with those tables, checks that a
 * holder row and a period exist, and posts off the main thread. afterClear empties the removal
 * lists, the password resets and the manual occurrence text, so the next record starts without
 * them. beforeFindByFilter guards the search. TotalizarValorContrato prices the contract through a
 * simulator presenter of its own.
 */
#include "App.Presenter.Contrato.h"

#include "App.Lib.Contrato.Titular.h"
#include "App.Lib.Utils.h"
#include "App.Presenter.SimuladorCalculo.h"
#include "App.Service.DependenteContrato.h"
#include "Common.Dto.InformacoesObitoContrato.h"
#include "Common.Dto.SimuladorCalculo.h"
#include "Common.Entity.Contrato.h"

#include "DateTime.h"
#include "FormatSettings.h"
#include "MemTable.h"
#include "Common.Lib.Crypt.h"
#include "SysUtils.h"

ZUNTA_REGISTER_PRESENTER(TContratoPresenter)

namespace {

// The fewest characters of free search text beforeFindByFilter accepts when nothing else allows
// the search; its warning quotes this number, so "ab" is refused and "abc" passes.
constexpr int ContratoMinimoLetrasPesquisa = 3;

} // namespace

// Each entry names a column, with a number and a mask text where given; the flag entries such as
// IS_QUITADO carry only a name.
TContratoPresenter::TContratoPresenter()
    : TCadastroPresenterOf(QStringLiteral("TContratoPresenter"),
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
{ }

void TContratoPresenter::SetFiltrarApenasAtivo(bool AValue)
{
    // False does not undo an earlier true: the filter keeps the value it already has.
    if (!AValue)
        return;
    // The filter object is made on first use, so filter() has one to write to.
    if (!FilterClass())
        SetFilterClass(CreateFilterClass());
    filter()->ApenasContratosAtivos = QStringLiteral("-1#SIM");
}

std::unique_ptr<TSerializeObject> TContratoPresenter::getById(std::int64_t AId)
{
    return service().findById<TContratoEntity>(AId);
}

std::unique_ptr<TSerializeObject> TContratoPresenter::PostService()
{
    return service().postObject(TContratoEntity::StaticClassInfo(), *entity(), false);
}

namespace {

// A row of kinship code "01" exists, whatever its leaving date.
bool contemTitular(TMemTable *ADependentes)
{
    // A missing or closed table counts as no holder, so PostComplexService raises its warning.
    if (!ADependentes || !ADependentes->Active())
        return false;
    // The keeper is built before the filter is switched off and lives until the function returns.
    const TDataSetFilterKeeper keeper(*ADependentes);
    ADependentes->SetFiltered(false);
    // The field is looked up once and read on every row of the scan.
    const TField *parentesco = ADependentes->FieldByName(QStringLiteral("CODIGO_PARENTESCO"));
    for (ADependentes->First(); !ADependentes->Eof(); ADependentes->Next()) {
        if (parentesco->AsString() == QStringLiteral("01"))
            return true;
    }
    return false;
}

// True when the open table has any row, even rows the current filter hides: a filter that hides
// every row still gives true.
bool contemLinhas(TMemTable *ADataSet)
{
    if (!ADataSet || !ADataSet->Active())
        return false;
    const TDataSetFilterKeeper keeper(*ADataSet);
    ADataSet->SetFiltered(false);
    return !ADataSet->IsEmpty();
}

} // namespace

std::unique_ptr<TSerializeObject> TContratoPresenter::PostComplexService()
{
    TContratoComplexPost &body = *entity();
    body.AfterClear();

    // Ids marked for removal since the last afterClear go on the contract level of the body.
    AppendRemoveIds(ListRemoveDependenteContrato, *body.RemoveDependenteContratos);
    AppendRemoveIds(ListRemovePeriodoContrato, *body.RemovePeriodoContratos);
    AppendRemoveIds(ListRemoveServicoContrato, *body.RemoveServicoContratos);
    AppendRemoveIds(ListRemoveEndereco, *body.RemoveEnderecos);
    AppendRemoveIds(ListRemoveContato, *body.RemoveContatos);
    AppendRemoveIds(ListRemovePessoaIntegracaoApi, *body.RemovePessoaIntegracaoApis);
    AppendRemoveIds(ListRemoveAssinaturaContratoIntegracao,
                    *body.RemoveAssinaturaContratoIntegracaos);
    // The password resets are copied as they are, after any already in the body.
    body.ResetarSenhaWebContatos->insert(body.ResetarSenhaWebContatos->end(),
                                         ListResetarSenhasWebContatos.begin(),
                                         ListResetarSenhasWebContatos.end());
    AppendRemoveIds(ListRemovePlanoDependenteContrato, *body.RemovePlanoDependenteContratos);

    // Dependents have no parent id; for each dependent appended, the callback gets that row's id
    // and hangs its services and beneficiaries under it.
    AppendDataSetRowsOf<TDependenteContratoComplexPost>(
        m_dataSetDependenteContrato,
        std::nullopt,
        *body.DependenteContratos,
        [this, &body](TDependenteContratoComplexPost &dependente, std::int64_t idRegistro) {
            // The size is 1 in at most one callback, so the dependent-level removal ids are sent
            // once, not once per dependent. With no dependent rows they go nowhere, but
            // contemTitular then raises anyway.
            if (body.DependenteContratos->size() == 1) {
                AppendRemoveIds(ListRemoveServicoDependente, *dependente.RemoveServicoDependentes);
                AppendRemoveIds(ListRemoveBeneficiarioDependenteContrato,
                                *dependente.RemoveBeneficiarioDependenteContratos);
            }
            // Rows are taken with the dependent's idRegistro as parent, so each dependent gets
            // only its own services and beneficiaries.
            AppendDataSetRowsOf(m_dataSetServicoDependente, idRegistro,
                                *dependente.ServicoDependentes);
            AppendDataSetRowsOf(m_dataSetBeneficiarioDependenteContrato, idRegistro,
                                *dependente.BeneficiarioDependenteContratos);
        });
    AppendDataSetRowsOf<TPeriodoContratoComplexPost>(
        m_dataSetPeriodoContrato,
        std::nullopt,
        *body.PeriodoContratos,
        [this, &body](TPeriodoContratoComplexPost &periodo, std::int64_t idRegistro) {
            // Same rule as for dependents: the plan removal ids ride on at most one period.
            if (body.PeriodoContratos->size() == 1)
                AppendRemoveIds(ListRemovePlanoPeriodoContrato,
                                *periodo.RemovePlanoPeriodoContratos);
            AppendDataSetRowsOf(m_dataSetPlanoPeriodoContrato, idRegistro,
                                *periodo.PlanoPeriodoContratos);
        });
    // Contract services are appended with no parent id.
    AppendDataSetRows(m_dataSetServicoContrato, *body.ServicoContratos);

    // The holder's id is read once; every address, contact and integration row below is given it,
    // replacing whatever IdPessoa the row carried.
    const std::int64_t idTitular = IdPessoaTitularContrato(m_dataSetDependenteContrato);
    AppendDataSetRows(m_dataSetEndereco, *body.Enderecos);
    for (const auto &endereco : *body.Enderecos)
        endereco->IdPessoa = idTitular;
    AppendDataSetRows(m_dataSetContato, *body.Contatos);
    for (const auto &contato : *body.Contatos)
        contato->IdPessoa = idTitular;
    AppendDataSetRows(m_dataSetPessoaIntegracaoApi, *body.PessoaIntegracaoApis);
    for (const auto &integracao : *body.PessoaIntegracaoApis)
        integracao->IdPessoa = idTitular;

    // A missing or closed signature table sends no signature and shows no warning.
    if (TMemTable *assinaturas = m_dataSetAssinaturaContratoIntegracao;
        assinaturas && assinaturas->Active()) {
        // An active status only warns: the save continues after the message.
        if (assinaturas->Locate(QStringLiteral("CODIGO_STATUS_GERAL"),
                                TFieldValue(QStringLiteral("A"))))
            TAppUtils::MessageSystem(QStringLiteral(
                "WARNING:Verificamos que há uma assinatura de cartão de crédito ativa.\r\nCaso "
                "haja serviços adicionais com forma de pagamento na adesão será gerado uma "
                "cobrança referente a adesão."));
        // Rows must be appended before the loop below, which rewrites the body's copies, not the
        // table.
        AppendDataSetRows(assinaturas, *body.AssinaturaContratoIntegracaos);
        // The card travels encoded only; the table keeps the typed text for a retry.
        for (const auto &assinatura : *body.AssinaturaContratoIntegracaos) {
            for (QString *campo : { &assinatura->NomeImpressoCartao,
                                    &assinatura->NumeroCartao,
                                    &assinatura->MesExpiracaoCartao,
                                    &assinatura->AnoExpiracaoCartao,
                                    &assinatura->CodigoSegurancaCartao })
                *campo = EncodeText(*campo);
        }
    }

    // Plan links are built row by row rather than with AppendDataSetRows, so deactivated rows can
    // be skipped.
    if (TMemTable *planos = m_dataSetPlanoDependenteContrato; planos && planos->Active()) {
        // A deactivated link is not sent.
        const TDataSetFilterKeeper keeper(*planos);
        // With the filter off, rows the current filter hides are sent too.
        planos->SetFiltered(false);
        const TField *desativado = planos->FieldByName(QStringLiteral("IS_DESATIVADO"));
        for (planos->First(); !planos->Eof(); planos->Next()) {
            if (desativado->AsBoolean())
                continue;
            auto plano = std::make_unique<TPlanoDependenteContratoComplexPost>();
            TUtils::fillDataSetToObject(*planos, *plano);
            body.PlanoDependenteContratos->push_back(std::move(plano));
        }
    }

    // The checks run after the body is built; either one raises a warning naming what is missing,
    // and nothing is posted.
    if (!contemTitular(m_dataSetDependenteContrato))
        throw Exception(Format(
            QStringLiteral("WARNING:Preencha as informações de %s para concluir a gravação."),
            { QStringLiteral("dependentes do contrato com algum titular") }));
    // Any row counts, whatever the current filter of the period table shows.
    if (!contemLinhas(m_dataSetPeriodoContrato))
        throw Exception(Format(
            QStringLiteral("WARNING:Preencha as informações de %s para concluir a gravação."),
            { QStringLiteral("período de vigência") }));

    // The update flags, final date and manual text are taken from the presenter at the moment of
    // posting.
    body.IsAtualizaValoresContrato = m_isAtualizaValoresContrato;
    body.IsAtualizaDataFinalDependentes = m_isAtualizaDataFinalDependentes;
    body.DataFinalAtualizada = m_dataFinalAtualizada;
    body.OcorrenciaManual = OcorrenciaManual;
    body.IsAlteracaoFinanceiroCarteira = m_isAlteracaoFinanceiroCarteira;

    std::unique_ptr<TSerializeObject> saved;
    // The body and saved are captured by reference, so the call has to be finished before saved is
    // returned.
    runOffMainThread([this, &body, &saved] { saved = service().postComplex(body); });
    return saved;
}

// Eleven removal lists are emptied; the update flags and final date copied into each post are left
// as they are.
void TContratoPresenter::afterClear()
{
    for (QStringList *list : { &ListRemoveEndereco,
                               &ListRemoveContato,
                               &ListRemovePessoaIntegracaoApi,
                               &ListRemoveDependenteContrato,
                               &ListRemoveServicoContrato,
                               &ListRemovePeriodoContrato,
                               &ListRemovePlanoPeriodoContrato,
                               &ListRemoveServicoDependente,
                               &ListRemoveBeneficiarioDependenteContrato,
                               &ListRemoveAssinaturaContratoIntegracao,
                               &ListRemovePlanoDependenteContrato })
        list->clear();
    ListResetarSenhasWebContatos.clear();
    OcorrenciaManual.clear();
}

// Every row of the given table becomes a DTO; the service's answer is returned as it comes.
bool TContratoPresenter::AtualizarOrdemContratos(TMemTable &ADataSet)
{
    TObjectList<TContratoDto> contratos;
    AppendDataSetRows(&ADataSet, contratos);
    return service().AtualizarOrdemContratos(contratos);
}

// No filter object means false. Eleven text criteria count; ApenasContratosAtivos is not one of
// them, so SetFiltrarApenasAtivo alone does not allow a short search.
bool TContratoPresenter::filtroPreenchido() const
{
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

// Short text is allowed when it parses as a whole number, a criterion is filled or wallet ordering
// is on. "ab" with none of these raises; "12" passes as a number.
void TContratoPresenter::beforeFindByFilter()
{
    int numero = 0;
    const bool numerico = TryStrToInt(TextSearch, numero);
    if (TextSearch.size() < ContratoMinimoLetrasPesquisa && !numerico && !filtroPreenchido()
        && !OrdenacaoCarteira)
        throw Exception(
            Format(QStringLiteral("WARNING:Para realizar a pesquisa é necessário %s letras no "
                                  "mínimo."),
                   { QString::number(ContratoMinimoLetrasPesquisa) }));
}

// Joins one line per death found, "name - kinship: ... open service order id", with CRLF between
// lines. Two deaths give two lines and no trailing CRLF. An empty reply gives an empty string.
QString TContratoPresenter::findInformacoesObito(std::int64_t AIdContrato)
{
    try {
        std::optional<TObjectList<TInformacoesObitoContratoDto>> obitos;
        runOffMainThread(
            [this, AIdContrato, &obitos] { obitos = service().findInformacoesObito(AIdContrato); });
        QString informacoes;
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
    } catch (const std::exception &) {
        // The death information only completes what the window shows; without it the window
        // shows nothing more.
        return QString();
    }
}

// Passes the change to the contract service and returns its answer.
bool TContratoPresenter::AlterarMotivoEncerramento(
    const TAlterarMotivoEncerramentoContratoDto &ADto)
{
    return service().AlterarMotivoEncerramento(ADto);
}

bool TContratoPresenter::AtualizarTitular(const TAtualizacaoTitularContratoDto &AAtualizacao)
{
    return service().AtualizarTitular(AAtualizacao);
}

// Runs through a dependent service of its own, not through this presenter's contract service.
bool TContratoPresenter::AtualizarNumerosSorteioFaltantes()
{
    TDependenteContratoService dependentes;
    return dependentes.AtualizarNumerosSorteioFaltantes();
}

// The contract and plan are set on the simulator's filter, then the price is asked off the main
// thread.
double TContratoPresenter::TotalizarValorContrato()
{
    const auto simulador = TBasePresenter::Create<TSimuladorCalculoPresenter>();
    TSimuladorCalculoFilterClass &calculo = simulador->SimuladorCalculoFilterClass();
    // With no plan table the plan id keeps the new filter's own value.
    if (TMemTable *planos = m_dataSetPlanoPeriodoContrato) {
        // Only the plans still running today: without an end or ending today or later.
        const TDataSetFilterKeeper keeper(*planos);
        planos->SetFiltered(false);
        // The date is written as DateToStr gives it, between quotes; a zero end date is taken as
        // no end.
        planos->SetFilter(QStringLiteral("DATA_FINAL >= ") + u'\'' + DateToStr(Date()) + u'\''
                          + QStringLiteral(" OR DATA_FINAL = 0 "));
        planos->SetFiltered(true);
        // The first running plan (a closed table fails here); none prices the contract
        // without a plan.
        planos->First();
        calculo.IdPlano
            = planos->IsEmpty() ? 0 : planos->FieldByName(QStringLiteral("ID_PLANO"))->AsLargeInt();
    }
    // The contract priced is the record this presenter holds.
    calculo.IdContrato = IdRegistro;

    std::unique_ptr<TSimuladorCalculoDto> valores;
    try {
        runOffMainThread([&simulador, &valores] { valores = simulador->GetValoresContrato(); });
    } catch (const std::exception &) {
        // A contract the back end does not price counts 0: the window compares and shows it.
        return 0;
    }
    // A null reply counts 0, the same as a failed request.
    return valores ? valores->ValorTotal() : 0;
}

std::int64_t
TContratoPresenter::findIdPlanoPeriodoContratoVigenteByContrato(std::int64_t AIdContrato)
{
    return service().findIdPlanoPeriodoContratoVigenteByContrato(AIdContrato);
}

// Returns the plan row of the period row Locate finds for the contract. A missing or closed table,
// or no matching period or plan, gives 0.
std::int64_t TContratoPresenter::getLastIdPlanoPeriodoContrato(std::int64_t AIdContrato) const
{
    TMemTable *periodos = m_dataSetPeriodoContrato;
    TMemTable *planos = m_dataSetPlanoPeriodoContrato;
    if (!periodos || !planos || !periodos->Active() || !planos->Active())
        return 0;
    if (!periodos->Locate(QStringLiteral("ID_CONTRATO"), TFieldValue(AIdContrato)))
        return 0;
    const std::int64_t idPeriodo = periodos->FieldByName(QStringLiteral("ID"))->AsLargeInt();
    if (!planos->Locate(QStringLiteral("ID_PERIODO_CONTRATO"), TFieldValue(idPeriodo)))
        return 0;
    return planos->FieldByName(QStringLiteral("ID"))->AsLargeInt();
}
