/*
 * Lists the commission bands of a commission table in its sub-form. Rows come from the band
 * service by the table id. The search covers the type's description and code, and choosing a type
 * in the lookup copies both into the row.
 */
#include "App.Presenter.FaixaComissao.h"

ZUNTA_REGISTER_PRESENTER(TFaixaComissaoPresenter)

TFaixaComissaoPresenter::TFaixaComissaoPresenter()
    : TSubCadastroPresenterOf(QStringLiteral("TFaixaComissaoPresenter"),
                              { { "ID_FAIXA_HORARIO_COMISSAO", 0, "0000000000" },
                                { "LISTA_TIPO_COMISSAO", 0, "0000000000" },
                                { "QUANTIDADE", 0, ",0.00" },
                                { "PERCENTUAL", 0, ",0.0000" },
                                { "VALOR", 0, ",0.00" },
                                { "TIPO_COMISSAO", 100 },
                                { "CODIGO_TIPO_COMISSAO", 10 } })
{ }

QString TFaixaComissaoPresenter::GetFieldsSearch()
{
    return QStringLiteral("TIPO_COMISSAO;CODIGO_TIPO_COMISSAO");
}

void TFaixaComissaoPresenter::loadRows()
{
    const auto rows = service().fillFaixaComissao(IdPrincipal);
    // An empty optional (a 304 or a reply without JSON) passes null, not an empty list.
    fillDataSetInfo(rows ? &*rows : nullptr);
}

void TFaixaComissaoPresenter::afterUpdateInfoRegistroFK()
{
    fillColumnFromControl(QStringLiteral("TIPO_COMISSAO"), QStringLiteral("EditListaTipoComissao"));
    // This call uses the same control as the one above, and the true flag makes it write the code
    // column.
    fillColumnFromControl(
        QStringLiteral("CODIGO_TIPO_COMISSAO"), QStringLiteral("EditListaTipoComissao"), true);
}
