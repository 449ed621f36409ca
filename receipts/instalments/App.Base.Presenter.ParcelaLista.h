#pragma once

#include "App.Base.Presenter.ListaCliente.h"

#include "DateTime.h"

#include <cstdint>

// A list of instalments moved out of the open instalments of the receipt screen, to be waived,
// cancelled or renegotiated. It has the open-instalment columns, so rows move back and forth
// column for column.
class TParcelaListaPresenter : public TListaClientePresenter
{
public:
    // The date of the instalment's row (DATA); an instalment the table does not hold changes
    // nothing.
    void PostDataSet(std::int64_t AIdParcela, TDateTime AData);

protected:
    using TListaClientePresenter::TListaClientePresenter;

    // The sum of VALOR_PARCELA over every row, added in cents; 0 for a closed table.
    double totalValorParcela();

    void createColumns() override;
};
