/*
 * Presents a plan's age bands per kinship. Each row holds a kinship and an initial and final age.
 * Rows are loaded by plan through the service, and the picked kinship's text is copied into the
 * row.
 */
#include "App.Presenter.FaixaEtariaPlano.h"

ZUNTA_REGISTER_PRESENTER(TFaixaEtariaPlanoPresenter)

TFaixaEtariaPlanoPresenter::TFaixaEtariaPlanoPresenter()
    : TSubCadastroPresenterOf(QStringLiteral("TFaixaEtariaPlanoPresenter"),
                              { { "ID_PLANO", 0, "0000000000" },
                                { "LISTA_PARENTESCO", 0, "0000000000" },
                                { "PARENTESCO", 100 },
                                { "CODIGO_PARENTESCO", 30 },
                                { "FAIXA_ETARIA_INICIAL", 0, "000" },
                                { "FAIXA_ETARIA_FINAL", 0, "000" } })
{ }

QString TFaixaEtariaPlanoPresenter::GetFieldsSearch()
{
    // Lookups search by kinship text and by both age limits.
    return QStringLiteral("PARENTESCO;FAIXA_ETARIA_INICIAL;FAIXA_ETARIA_FINAL");
}

void TFaixaEtariaPlanoPresenter::loadRows()
{
    // No list from the service becomes a null pointer for fillDataSetInfo.
    const auto rows = service().fillFaixaEtariaPlano(IdPrincipal);
    fillDataSetInfo(rows ? &*rows : nullptr);
}

void TFaixaEtariaPlanoPresenter::afterUpdateInfoRegistroFK()
{
    fillColumnFromControl(QStringLiteral("PARENTESCO"), QStringLiteral("EditListaParentesco"));
}
