/*
 * Presents a plan's contract add-on rows in the plan window. The constructor defines the grid's
 * columns and their sizes or display masks. loadRows fills the window's table with the plan's
 * add-ons from the service. After a service is picked, afterUpdateInfoRegistroFK copies its name
 * and its price, taken from the lookup's other information, into the current row.
 */
#include "App.Presenter.AdicionalContratoPlano.h"

#include "App.Lib.Plano.Calculo.h"

#include "App.Lib.ItemControl.h"

#include "MemTable.h"

ZUNTA_REGISTER_PRESENTER(TAdicionalContratoPlanoPresenter)

TAdicionalContratoPlanoPresenter::TAdicionalContratoPlanoPresenter()
    : TSubCadastroPresenterOf(QStringLiteral("TAdicionalContratoPlanoPresenter"),
                              { { "ID_SERVICO", 0, "0000000000" },
                                { "SERVICO", 100 },
                                { "ID_PLANO", 0, "0000000000" },
                                { "PLANO", 100 },
                                { "LISTA_TIPO_UTILIZACAO", 0, "0000000000" },
                                { "LISTA_COBRANCA_SERVICO", 0, "0000000000" },
                                { "LISTA_TIPO_COBRANCA", 0, "0000000000" },
                                { "TIPO_UTILIZACAO", 100 },
                                { "COBRANCA_SERVICO", 100 },
                                { "TIPO_COBRANCA", 100 },
                                { "VALOR_SERVICO", 0, ",0.00" },
                                { "INDICE", 0, ",0.0000" },
                                { "UTILIZACAO", 0, "000" },
                                { "PARCELAS", 0, "000" },
                                { "LISTA_BAIXA_ADICIONAL", 0, "0000000000" },
                                { "BAIXA_ADICIONAL", 100 },
                                { "DATA_FINAL", 0, "dd/mm/yyyy" } })
{ }

QString TAdicionalContratoPlanoPresenter::GetFieldsSearch()
{
    // Search fields are one string separated by ';': the plan id, then the service name.
    return QStringLiteral("ID_PLANO;SERVICO");
}

void TAdicionalContratoPlanoPresenter::loadRows()
{
    // When the service returns no list, fillDataSetInfo gets a null pointer instead of rows.
    const auto rows = service().fillAdicionalContratoPlano(IdPrincipal);
    fillDataSetInfo(rows ? &*rows : nullptr);
}

void TAdicionalContratoPlanoPresenter::afterUpdateInfoRegistroFK()
{
    fillColumnFromControl(QStringLiteral("SERVICO"), QStringLiteral("EditServico"));
    // If there is no EditServico control, VALOR_SERVICO is left alone. Index 1 is the second ';'
    // part, so other information "Consulta;1.250,50" gives 1250.5. A missing part gives 0.
    if (const TItemControl *servico = FindItemControl(QStringLiteral("EditServico")))
        DataSetInfo()
            .FieldByName(QStringLiteral("VALOR_SERVICO"))
            ->SetAsFloat(PlanoCalculo::OtherInfoNumber(servico->OtherInfo, 1));
}
