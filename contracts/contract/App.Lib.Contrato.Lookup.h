#pragma once

#include "App.Lib.ManagerControls.h"

#include <cstdint>
#include <optional>

class TEdit;
class TItemControl;
class TLabel;

// A contract chosen by lookup in a view (a job, a holder change, a charge window), typed by the
// code the company gives it, in upper case. The binding is returned for what a window adds (a
// required contract, a length, the lookup's answer).
TItemControlBuilder BindContratoLookup(TManagerControl &AManager, TEdit *AEdit, TLabel *ACaption);

// The contract a view was opened for (IViewContrato::ExecuteAndDisableControl): looked up in the
// view's disabled contract lookup, and held against that lookup when the view acts. A read that
// failed leaves the lookup empty (or with an id it does not show): acting then would reach every
// contract, or one the clerk does not see.
class TContratoDaView final
{
public:
    // Looks the contract up (by id) in the lookup and remembers it.
    void Fixar(TItemControl &AContrato, std::int64_t AIdContrato);
    // Raises the lookup's invalid-value message when the view was opened for a contract that the
    // lookup does not hold; a view opened for no contract passes.
    void Verificar(const TItemControl &AContrato) const;

private:
    std::optional<std::int64_t> m_idContrato;
};
