#pragma once

#include "App.Base.Presenter.Of.h"
#include "App.Service.ParcelaBaixaSimplificada.h"
#include "Common.Dto.ParcelaBaixaSimplificada.h"

#include "DateTime.h"

#include <cstdint>

// The instalments of the quick settlement's lookup, and the settlement of one of them.
class TParcelaBaixaSimplificadaPresenter final
    : public TListPresenterOf<TParcelaBaixaSimplificadaDto, TParcelaBaixaSimplificadaService>
{
public:
    TParcelaBaixaSimplificadaPresenter();

    // What the settlement below would refuse, raised without sending anything: run before the
    // clerk is asked to confirm it.
    static void verificarParcela(std::int64_t AIdParcelaTitulo,
                                 std::int64_t AIdConta,
                                 std::int64_t AFormaPagamento,
                                 const QString &ATipoTitulo,
                                 double AValor,
                                 TDateTime ADataParcela);
    // Settles the instalment with one payment line of the whole value on that date, through the
    // settlement builder: the line's code is "01" whatever the method, which travels as its list
    // id alone. Raises what the settlement raises. Any thread: it touches no widget.
    static void baixarParcela(std::int64_t AIdParcelaTitulo,
                              std::int64_t AIdConta,
                              std::int64_t AFormaPagamento,
                              const QString &ATipoTitulo,
                              double AValor,
                              TDateTime ADataParcela);
};
