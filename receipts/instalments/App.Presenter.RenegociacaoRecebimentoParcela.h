#pragma once

#include "App.Base.Presenter.ListaCliente.h"

#include "DateTime.h"

#include <cstdint>
#include <vector>

// One new instalment of a renegotiation: its value and due date.
struct TParcelaRenegociada
{
    double Valor = 0;
    TDateTime Vencimento;
};

// The new instalments of ANumero months for the total AValor, split by ParcelarCentavos: each
// instalment the total over the count rounded to the cent (halves to the even cent) and the last
// one what is left, so they always add up to the total and none is below a cent; a total too
// small for the count is refused with the split's warning. A total of 0 or less gives no
// instalment. The first due date is
// AVencimento (its day then replaces ADia), or, without one, day ADia of the month of the date 33
// days after AHoje; each next one falls on day ADia of the next month, or on that month's last
// day when it has no such day. A first due date whose day the month lacks raises the date
// conversion error and gives no instalment. ANumero above 0.
std::vector<TParcelaRenegociada> GerarParcelasRenegociacao(
    int ANumero, int ADia, TDateTime AVencimento, double AValor, TDateTime AHoje);

// The new instalments of the receipt screen's renegotiation, kept only in the client until the
// settlement builds the new title from them (ID_CONTRATO, ID_PESSOA, VALOR, VENCIMENTO); a row is
// known by its ID_REGISTRO and the list is shown by due date.
class TRenegociacaoRecebimentoParcelaPresenter final : public TListaClientePresenter
{
public:
    TRenegociacaoRecebimentoParcelaPresenter();

    // Appends one instalment.
    void Adicionar(std::int64_t AIdContrato,
                   std::int64_t AIdPessoa,
                   double AValor,
                   TDateTime AVencimento);
    // The sum of VALOR over every row, added in cents; 0 for a closed table.
    double GetTotalValor();

protected:
    void createColumns() override;
};
