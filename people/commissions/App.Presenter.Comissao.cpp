/*
 * Presenter for commission tables, saved as one aggregate. The constructor declares the DESCRICAO
 * field and a two-level chain of child presenters. getById loads only the table itself, and
 * afterConnectChildren links the time-band presenter to the band table.
 */
#include "App.Presenter.Comissao.h"

#include "App.Presenter.FaixaComissao.h"
#include "App.Presenter.FaixaHorarioComissao.h"

ZUNTA_REGISTER_PRESENTER(TComissaoPresenter)

TComissaoPresenter::TComissaoPresenter()
    : TAggregatePresenterOf(QStringLiteral("TComissaoPresenter"), { { "DESCRICAO", 100 } })
{
    // Each child names its remove list and the complex-post members it fills and removes: time
    // bands under the table, and bands under each time band.
    Child<TFaixaHorarioComissaoPresenter>(ListRemoveFaixaHorarioComissao,
                                          &TComissaoComplexPost::FaixaHorarioComissaos,
                                          &TComissaoComplexPost::RemoveFaixaHorarioComissaos)
        .Child<TFaixaComissaoPresenter>(ListRemoveFaixaComissao,
                                        &TFaixaHorarioComissaoComplexPost::FaixaComissaos,
                                        &TFaixaHorarioComissaoComplexPost::RemoveFaixaComissaos);
}

std::unique_ptr<TSerializeObject> TComissaoPresenter::getById(std::int64_t AId)
{
    return service().findById<TComissaoEntity>(AId);
}

void TComissaoPresenter::afterConnectChildren()
{
    if (auto *horarios = ChildPresenter<TFaixaHorarioComissaoPresenter>())
        horarios->SetGrandchildTable(ChildDataSet<TFaixaComissaoPresenter>(),
                                     &ListRemoveFaixaComissao);
}
