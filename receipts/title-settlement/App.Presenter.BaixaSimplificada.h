#pragma once

#include "App.Base.Presenter.Acao.h"

#include <cstdint>

// The bound controls of the quick settlement window.
class TBaixaSimplificadaPresenter final : public TAcaoPresenterOf<TBasePresenter>
{
public:
    TBaixaSimplificadaPresenter();

    // The first instalment of the title (GET /parcela-titulo/titulo/<id>); 0 when it has none.
    static std::int64_t findParcelaByTitulo(std::int64_t AIdTitulo);
    // The required-field check: raises the joined warnings of the empty fields.
    bool IsValidate();
};
