#pragma once

#include <QString>

#include <cstdint>

// The receipt history of a contract (class TFormSubViewHistoricoRecebimento, a TFormBaseView).
// The contract window creates it by class name, names the contract and its holder, starts it and
// then hosts it in a TFormContainer; the caller frees it once it is closed.
class IFormSubViewHistoricoRecebimento
{
public:
    virtual ~IFormSubViewHistoricoRecebimento() = default;

    virtual void SetIdContrato(std::int64_t AIdContrato) = 0;
    // The holder text shown above the rows ("number - holder name").
    virtual void SetNomeTitular(const QString &ANomeTitular) = 0;
    // Names the first page as what the view reads once it shows (under its busy sign, its close
    // taken); a read that fails or finds nothing is told and the view closes.
    virtual void Execute() = 0;
};

// The receipt history the earlier system left for a contract (class
// TFormSubViewHistoricoRecebimentoSelbra), used as the one above; its contract is called the
// client there.
class IFormSubViewHistoricoRecebimentoSelbra
{
public:
    virtual ~IFormSubViewHistoricoRecebimentoSelbra() = default;

    virtual void SetIdCliente(std::int64_t AIdContrato) = 0;
    virtual void SetNomeTitular(const QString &ANomeTitular) = 0;
    virtual void Execute() = 0;
};
