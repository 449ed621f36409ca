#pragma once

#include "App.Base.Presenter.Aggregate.h"
#include "App.Service.Comissao.h"
#include "Common.ComplexPost.Comissao.h"
#include "Common.Dto.Comissao.h"

#include <QStringList>

// The commission tables: lists them (also for the commission-table lookup) and saves a table
// with its time bands and their bands as one aggregate, built from the tables of the window's
// two nested sub-forms: every time band with the bands hanging under it, every removed band in
// the first time band.
class TComissaoPresenter final
    : public TAggregatePresenterOf<TComissaoComplexPost, TComissaoDto, TComissaoService>
{
public:
    TComissaoPresenter();

    // The ids (as text) of stored time bands and of stored bands removed in the window; the
    // sub-forms' presenters add to them. Emptied when the presenter is cleared.
    QStringList ListRemoveFaixaHorarioComissao;
    QStringList ListRemoveFaixaComissao;

protected:
    // The table alone; its time bands and bands are read by the sub-forms.
    std::unique_ptr<TSerializeObject> getById(std::int64_t AId) override;
    // The time bands' presenter removes a time band's bands with it.
    void afterConnectChildren() override;
};
