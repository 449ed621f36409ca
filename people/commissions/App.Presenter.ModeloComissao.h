#pragma once

#include "App.Base.Presenter.Aggregate.h"
#include "App.Service.ModeloComissao.h"
#include "Common.ComplexPost.ModeloComissao.h"
#include "Common.Dto.ModeloComissao.h"

#include <QStringList>

// The commission models: lists them and saves a model with its functions, their commission types
// and the types' instalment bands as one aggregate, built from the tables of the window's three
// nested sub-forms. Every removed type travels in the first function, every removed instalment
// band in the first type of the body, whatever function holds it.
class TModeloComissaoPresenter final : public TAggregatePresenterOf<TModeloComissaoComplexPost,
                                                                    TModeloComissaoDto,
                                                                    TModeloComissaoService>
{
public:
    TModeloComissaoPresenter();

    // The ids (as text) of stored functions, types and instalment bands removed in the window;
    // the sub-forms' presenters add to them. Emptied when the presenter is cleared.
    QStringList ListRemoveComissaoFuncao;
    QStringList ListRemoveTipoComissaoFuncao;
    QStringList ListRemoveFaixaParcelaTipoComissao;

protected:
    // The model alone; its functions, types and instalment bands are read by the sub-forms.
    std::unique_ptr<TSerializeObject> getById(std::int64_t AId) override;
    // The function and type presenters remove a row's nested rows with it.
    void afterConnectChildren() override;
};
