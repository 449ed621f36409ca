#pragma once

#include "App.Base.Presenter.Of.h"
#include "App.Service.FinanceiroOrdemServico.h"
#include "Common.Dto.FinanceiroOrdemServico.h"
#include "Common.Entity.FinanceiroOrdemServico.h"

#include <vector>

// One instalment of a payment plan.
struct TParcelaPlano
{
    double Valor = 0;
    TDateTime Vencimento;
};

// The plan of ANumero instalments of ATotal from the first due date on, each due 31 days after the
// one before: each the total over the count rounded to the cent as ",0.00" rounds (halves up),
// the last what the others leave of the total (ParcelarCentavos). Empty for a total of 0 or
// less, fewer than one instalment or no first date; a total that cannot give each instalment a
// cent is refused with the split's warning.
std::vector<TParcelaPlano> GerarPlanoParcelas(double ATotal, int ANumero, TDateTime APrimeiro);

// The payment lines of a service order in the order window: read per order (IdPrincipal), kept
// in the table until the order is saved. A stored row shows the payment form's and the account's
// names the lookups showed.
class TFinanceiroOrdemServicoPresenter final
    : public TSubCadastroPresenterOf<TFinanceiroOrdemServicoEntity,
                                     TFinanceiroOrdemServicoDto,
                                     TFinanceiroOrdemServicoService>
{
public:
    TFinanceiroOrdemServicoPresenter();

    // The code of the payment form (system list "FORMA_BAIXA_FINANCEIRA") is the cheque's.
    static bool isFormaCheque(const QString &ACodigo);

    // The sum of VALOR over every line.
    double ValorPlanejado();
    // Appends the plan's instalments as lines of amount and due date only.
    void AppendParcelas(const std::vector<TParcelaPlano> &AParcelas);

protected:
    void loadRows() override;
    QString GetFieldsSearch() override;
    // The names the lookups show; a line paid otherwise than by cheque keeps no cheque data (the
    // hidden cheque controls still hold their defaults, today's date among them).
    void afterUpdateInfoRegistroFK() override;
};
