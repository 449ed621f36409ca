/*
 * Builds the vehicle presenter on the generic cadastro presenter from its own name and the ten
 * vehicle columns in order. Each column carries a number, and the purchase date, initial km and
 * value also carry a format pattern.
 */
#include "App.Presenter.Veiculo.h"

ZUNTA_REGISTER_PRESENTER(TVeiculoPresenter)

TVeiculoPresenter::TVeiculoPresenter()
    : TCadastroPresenterOf(QStringLiteral("TVeiculoPresenter"),
                           { { "MARCA", 100 },
                             { "MODELO", 100 },
                             { "COR", 50 },
                             { "PLACA", 50 },
                             { "CHASSI", 50 },
                             { "RENAVAM", 50 },
                             { "DATA_COMPRA", 0, "dd/mm/yyyy" },
                             { "KM_INICIAL", 0, ",0.000" },
                             { "VALOR", 0, ",0.00" },
                             { "OBSERVACAO", 200 } })
{ }
