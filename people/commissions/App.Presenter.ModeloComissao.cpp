/*
 * Builds the commission-model presenter by chaining three nested sub-forms as children: functions,
 * their types, and the types' instalment bands. Each is tied to a remove list of this presenter
 * and to the aggregate members that carry its rows and removals. After the children connect, the
 * grandchild tables are wired so that a delete cascades down.
 */
#include "App.Presenter.ModeloComissao.h"

#include "App.Presenter.ComissaoFuncao.h"
#include "App.Presenter.FaixaParcelaTipoComissao.h"
#include "App.Presenter.TipoComissaoFuncao.h"

ZUNTA_REGISTER_PRESENTER(TModeloComissaoPresenter)

TModeloComissaoPresenter::TModeloComissaoPresenter()
    : TAggregatePresenterOf(QStringLiteral("TModeloComissaoPresenter"), { { "DESCRICAO", 100 } })
{
    // Each .Child nests under the one before it, types under functions and bands under types,
    // matching the ComplexPost member pointers it is given.
    Child<TComissaoFuncaoPresenter>(ListRemoveComissaoFuncao,
                                    &TModeloComissaoComplexPost::ComissaoFuncaos,
                                    &TModeloComissaoComplexPost::RemoveComissaoFuncaos)
        .Child<TTipoComissaoFuncaoPresenter>(ListRemoveTipoComissaoFuncao,
                                             &TComissaoFuncaoComplexPost::TipoComissaoFuncaos,
                                             &TComissaoFuncaoComplexPost::RemoveTipoComissaoFuncaos)
        .Child<TFaixaParcelaTipoComissaoPresenter>(
            ListRemoveFaixaParcelaTipoComissao,
            &TTipoComissaoFuncaoComplexPost::FaixaParcelaTipoComissaos,
            &TTipoComissaoFuncaoComplexPost::RemoveFaixaParcelaTipoComissaos);
}

std::unique_ptr<TSerializeObject> TModeloComissaoPresenter::getById(std::int64_t AId)
{
    return service().findById<TModeloComissaoEntity>(AId);
}

void TModeloComissaoPresenter::afterConnectChildren()
{
    TMemTable *tipos = ChildDataSet<TTipoComissaoFuncaoPresenter>();
    TMemTable *faixas = ChildDataSet<TFaixaParcelaTipoComissaoPresenter>();
    if (auto *funcoes = ChildPresenter<TComissaoFuncaoPresenter>()) {
        funcoes->SetGrandchildTable(tipos, &ListRemoveTipoComissaoFuncao);
        // The function presenter also gets the bands table, two levels down, since a deleted
        // function's types take their bands with them.
        funcoes->SetFaixaParcelaTable(faixas, &ListRemoveFaixaParcelaTipoComissao);
    }
    if (auto *tiposPresenter = ChildPresenter<TTipoComissaoFuncaoPresenter>())
        tiposPresenter->SetGrandchildTable(faixas, &ListRemoveFaixaParcelaTipoComissao);
}
