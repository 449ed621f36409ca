#pragma once

#include <cstdint>

// The processing that follows an import of contracts (class TFormViewProcessamentoImportacao, a
// TFormBaseView). The contract window creates it by class name, locks it on one contract and
// hosts it in a TFormContainer.
class IFormViewProcessamentoImportacao
{
public:
    virtual ~IFormViewProcessamentoImportacao() = default;

    // The one contract the window then serves.
    virtual void SetIdContrato(std::int64_t AIdContrato) = 0;
};
