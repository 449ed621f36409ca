#pragma once

#include <cstdint>
#include <memory>

// The charge forecast the contract window asks for after each save, one at a time per window.
// The window keeps one of these; the request runs on a worker and its end only clears the
// running mark, which outlives the window when the window goes first.
class TPrevisaoCobrancaContrato final
{
public:
    TPrevisaoCobrancaContrato();

    // Starts the forecast for the contract unless one of this window is running; true when it
    // started. Failures of the request are not reported; without a charge-generation service
    // nothing is asked. Main thread.
    bool Gerar(std::int64_t AIdContrato);
    // A forecast of this window is running (set before the worker starts, cleared when it ends
    // whatever its outcome). Main thread.
    bool IsGerandoCobrancas() const { return *m_gerandoCobrancas; }

private:
    std::shared_ptr<bool> m_gerandoCobrancas;
};
