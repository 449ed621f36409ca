/*
 * Sets up the presenter for the trips of an order's service items. The constructor declares the
 * rows table's columns with their masks. The rows are every trip read for the order in
 * IdPrincipal. The search looks in the date, driver and place columns. The names shown are copied
 * from the lookup edits whenever a row's keys are filled.
 */
#include "App.Presenter.DeslocamentoOrdemServico.h"

ZUNTA_REGISTER_PRESENTER(TDeslocamentoOrdemServicoPresenter)

TDeslocamentoOrdemServicoPresenter::TDeslocamentoOrdemServicoPresenter()
    : TSubCadastroPresenterOf(QStringLiteral("TDeslocamentoOrdemServicoPresenter"),
                              { { "ID_ITEM_ORDEM_SERVICO", 0, "0000000000" },
                                { "ID_COLABORADOR", 0, "0000000000" },
                                { "ID_PESSOA_ORIGEM", 0, "0000000000" },
                                { "ID_PESSOA_DESTINO", 0, "0000000000" },
                                { "DATA", 0, "dd/mm/yyyy" },
                                { "HORARIO_SAIDA", 0, "hh:mm" },
                                { "VELOCIMETRO_SAIDA", 0, ",0.000" },
                                { "HORARIO_RETORNO", 0, "hh:mm" },
                                { "VELOCIMETRO_RETORNO", 0, ",0.000" },
                                { "QUILOMETRAGEM_RODADA", 0, ",0.000" },
                                { "COLABORADOR", 100 },
                                { "LOCAL_ORIGEM", 100 },
                                { "LOCAL_DESTINO", 100 },
                                { "DATA_SAIDA", 0, "dd/mm/yyyy" },
                                { "DATA_RETORNO", 0, "dd/mm/yyyy" },
                                { "ID_PESSOA_ACOMPANHANTE", 0, "0000000000" },
                                { "ACOMPANHANTE", 100 },
                                { "ID_VEICULO", 0, "0000000000" },
                                { "VEICULO", 100 } })
{ }

// A failed read gives no list, and fillDataSetInfo is still called, with a null pointer in place
// of the rows. A list that was read is passed by address.
void TDeslocamentoOrdemServicoPresenter::loadRows()
{
    const std::optional<TObjectList<TDeslocamentoOrdemServicoDto>> rows
        = service().fillDeslocamentoOrdemServico(IdPrincipal);
    fillDataSetInfo(rows ? &*rows : nullptr);
}

// The search column names are separated by semicolons. Each of the four is a column declared in
// the constructor.
QString TDeslocamentoOrdemServicoPresenter::GetFieldsSearch()
{
    return QStringLiteral("DATA;COLABORADOR;LOCAL_ORIGEM;LOCAL_DESTINO");
}

void TDeslocamentoOrdemServicoPresenter::afterUpdateInfoRegistroFK()
{
    // Each name column takes the text its lookup edit shows, so the row lists names beside the ids
    // held in its ID_ columns.
    fillColumnFromControl(QStringLiteral("COLABORADOR"), QStringLiteral("EditColaborador"));
    fillColumnFromControl(QStringLiteral("LOCAL_ORIGEM"), QStringLiteral("EditPessoaOrigem"));
    fillColumnFromControl(QStringLiteral("LOCAL_DESTINO"), QStringLiteral("EditPessoaDestino"));
    // The order's summary lists the companion and the vehicle too: a trip typed or changed here
    // shows the ones chosen, not none or the former ones.
    fillColumnFromControl(QStringLiteral("ACOMPANHANTE"), QStringLiteral("EditPessoaAcompanhante"));
    fillColumnFromControl(QStringLiteral("VEICULO"), QStringLiteral("EditVeiculo"));
}
