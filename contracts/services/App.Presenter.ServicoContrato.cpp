/*
 * Adds or removes the contract rows that a plan's add-ons bring. The constructor gives the base
 * the contract's own columns (charging type, bonus flag, plan and add-on) and the charging-type
 * lookup. adicionarServicosContrato reads the plan's add-ons on a worker and appends one row for
 * each add-on it keeps. excluirServicosComPlanoVinculado first collects the ids of the plan's rows
 * and then deletes them.
 */
#include "App.Presenter.ServicoContrato.h"

#include "App.Lib.TableWalk.h"
#include "App.Service.AdicionalContratoPlano.h"
#include "Common.Dto.AdicionalContratoPlano.h"

#include "DateTime.h"
#include "MemTable.h"

#include <vector>

ZUNTA_REGISTER_PRESENTER(TServicoContratoPresenter)

TServicoContratoPresenter::TServicoContratoPresenter()
    : TServicoAdicionalPresenterOf(
        QStringLiteral("TServicoContratoPresenter"),
        { .Leading = {},
          .AfterListas = { { "LISTA_TIPO_COBRANCA", 0, "0000000000" } },
          .AfterCobranca = { { "CODIGO_TIPO_COBRANCA", 10 },
                             { "IS_SERVICO_BONIFICADO" },
                             { "ID_ADICIONAL_CONTRATO_PLANO", 0, "0000000000" },
                             { "ID_PLANO", 0, "0000000000" },
                             { "PLANO", 100 } } },
        { { "CODIGO_TIPO_COBRANCA", "EditListaTipoCobranca", true } })
{ }

void TServicoContratoPresenter::adicionarServicosContrato(std::int64_t AIdPlano)
{
    if (AIdPlano == 0)
        return;
    TMemTable &table = DataSetInfo();
    if (!table.Active())
        table.Open();
    // Filtering is switched off so that Locate sees every row, including those the current filter
    // hides.
    const TDataSetFilterKeeper keeper(table);
    table.SetFiltered(false);
    const auto hasRow = [&table](const char *AColumn, std::int64_t AValue) {
        return table.Locate(QLatin1String(AColumn), TFieldValue(AValue));
    };
    // A single row of the plan skips the whole plan. Calling this twice with the same plan appends
    // nothing the second time.
    if (hasRow("ID_PLANO", AIdPlano))
        return;

    // Read on a worker: the step that adds the plan waits under its window's busy sign.
    decltype(TAdicionalContratoPlanoService().fillAdicionalContratoPlano(AIdPlano)) adicionais;
    runOffMainThread([&] {
        adicionais = TAdicionalContratoPlanoService().fillAdicionalContratoPlano(AIdPlano);
    });
    if (!adicionais)
        return;
    const TDateTime hoje = Date();
    const TDateTime agora = Now();
    for (const auto &adicional : *adicionais) {
        if (hasRow("ID_SERVICO", adicional->IdServico))
            continue;
        // A DataFinal of 0 or less counts as no end. With an end set, the add-on is dropped only
        // once the current moment has passed it, so one ending later today is still added.
        if (adicional->DataFinal > 0 && agora > adicional->DataFinal)
            continue;
        table.Append();
        const auto field
            = [&table](const char *AColumn) { return table.FieldByName(QLatin1String(AColumn)); };
        field("ID_SERVICO")->SetAsLargeInt(adicional->IdServico);
        field("DATA")->SetAsDateTime(hoje);
        field("INDICE")->SetAsFloat(adicional->Indice);
        field("UTILIZACAO")->SetAsInteger(adicional->Utilizacao);
        field("PARCELAS")->SetAsInteger(adicional->Parcelas);
        // TDateTime counts in days, so hoje + 30 is thirty days after today.
        field("PRIMEIRO_VENCIMENTO")->SetAsDateTime(TDateTime(hoje + 30));
        field("LISTA_TIPO_UTILIZACAO")->SetAsLargeInt(adicional->ListaTipoUtilizacao);
        field("LISTA_TIPO_COBRANCA")->SetAsLargeInt(adicional->ListaTipoCobranca);
        field("LISTA_COBRANCA_SERVICO")->SetAsLargeInt(adicional->ListaCobrancaServico);
        field("VALOR")->SetAsFloat(adicional->ValorServico);
        field("SERVICO")->SetAsString(adicional->Servico);
        field("TIPO_UTILIZACAO")->SetAsString(adicional->TipoUtilizacao);
        field("ID_ADICIONAL_CONTRATO_PLANO")->SetAsLargeInt(adicional->Id);
        field("ID_PLANO")->SetAsLargeInt(adicional->IdPlano);
        field("PLANO")->SetAsString(adicional->Plano);
        table.Post();
    }
}

void TServicoContratoPresenter::excluirServicosComPlanoVinculado(std::int64_t AIdPlano)
{
    if (AIdPlano == 0)
        return;
    TMemTable &table = DataSetInfo();
    // Ids are gathered in one pass and deleted in a second, so Delete never changes the table
    // while ForEachWholeRow walks it.
    std::vector<std::int64_t> registros;
    ForEachWholeRow(table, [&] {
        if (table.FieldByName(QStringLiteral("ID_PLANO"))->AsLargeInt() == AIdPlano)
            registros.push_back(table.FieldByName(QStringLiteral("ID_REGISTRO"))->AsLargeInt());
    });
    for (const std::int64_t registro : registros)
        Delete(registro);
}
