/*
 * Lists the commission types in the commission-model window. Rows come from the service by the
 * model id, covering every function's types. The search runs over the four classification
 * descriptions, and choosing any of the four lookups copies its description and code into the row.
 */
#include "App.Presenter.TipoComissaoFuncao.h"

#include <utility>

ZUNTA_REGISTER_PRESENTER(TTipoComissaoFuncaoPresenter)

TTipoComissaoFuncaoPresenter::TTipoComissaoFuncaoPresenter()
    : TSubCadastroPresenterWithGrandchildOf(QStringLiteral("TTipoComissaoFuncaoPresenter"),
                                            { { "ID_COMISSAO_FUNCAO", 0, "0000000000" },
                                              { "CODIGO_CATEGORIA_REALIZACAO", 10 },
                                              { "LISTA_CATEGORIA_REALIZACAO", 0, "0000000000" },
                                              { "CATEGORIA_REALIZACAO", 100 },
                                              { "CODIGO_ORIGEM_CALCULO_COMISSAO", 10 },
                                              { "LISTA_ORIGEM_CALCULO_COMISSAO", 0, "0000000000" },
                                              { "ORIGEM_CALCULO_COMISSAO", 100 },
                                              { "CODIGO_BASE_COMISSAO", 10 },
                                              { "LISTA_BASE_COMISSAO", 0, "0000000000" },
                                              { "BASE_COMISSAO", 100 },
                                              { "TIPO_COMISSAO", 100 },
                                              { "CODIGO_TIPO_COMISSAO", 10 },
                                              { "LISTA_TIPO_COMISSAO", 0, "0000000000" } })
{ }

QString TTipoComissaoFuncaoPresenter::GetFieldsSearch()
{
    return QStringLiteral(
        "TIPO_COMISSAO;CATEGORIA_REALIZACAO;ORIGEM_CALCULO_COMISSAO;BASE_COMISSAO");
}

void TTipoComissaoFuncaoPresenter::loadRows()
{
    const auto rows = service().fillTipoComissaoFuncao(IdPrincipal);
    fillDataSetInfo(rows ? &*rows : nullptr);
}

void TTipoComissaoFuncaoPresenter::afterUpdateInfoRegistroFK()
{
    // The pairs all deduce to std::pair<const char*, const char*>, so the braced list forms one
    // initializer_list, and each column named here must be one declared in the constructor.
    for (const auto &[control, column] :
         { std::pair { "EditListaTipoComissao", "TIPO_COMISSAO" },
           std::pair { "EditListaCategoriaRealizacao", "CATEGORIA_REALIZACAO" },
           std::pair { "EditListaOrigemCalculoComissao", "ORIGEM_CALCULO_COMISSAO" },
           std::pair { "EditListaBaseComissao", "BASE_COMISSAO" } }) {
        fillColumnFromControl(QLatin1String(column), QLatin1String(control));
        // The code column is the description column with CODIGO_ in front. For example,
        // EditListaBaseComissao fills BASE_COMISSAO and then CODIGO_BASE_COMISSAO, and all four
        // prefixed names are declared in the constructor.
        fillColumnFromControl(
            QStringLiteral("CODIGO_") + QLatin1String(column), QLatin1String(control), true);
    }
}
