#include "App.Lib.Contrato.PrevisaoCobranca.h"

#include "App.Interf.Service.GeradorCobranca.h"
#include "App.Lib.Utils.h"

#include "App.Base.Service.h"
#include "Common.Lib.Utils.h"

TPrevisaoCobrancaContrato::TPrevisaoCobrancaContrato()
    : m_gerandoCobrancas(std::make_shared<bool>(false))
{ }

bool TPrevisaoCobrancaContrato::Gerar(std::int64_t AIdContrato)
{
    if (*m_gerandoCobrancas)
        return false;
    *m_gerandoCobrancas = true;
    std::shared_ptr<bool> gerando = m_gerandoCobrancas;
    TUtils::CustomThread(
        [] {},
        [AIdContrato] {
            std::unique_ptr<TBaseService> service
                = TBaseService::CreateService(QStringLiteral("TGeradorCobrancaService"));
            auto *gerador = dynamic_cast<IGeradorCobrancaPrevisao *>(service.get());
            if (!gerador)
                return;
            try {
                gerador->gerarCobrancasPrevisaoCalculoCarteira(AIdContrato);
            } catch (...) {
                // The forecast is the back end's bookkeeping: the clerk is not told about it.
            }
        },
        // Cleared whatever the outcome, so that one failure never stops the later forecasts.
        [gerando](bool) { *gerando = false; },
        [](const TWorkerThread &sender) {
            TAppUtils::HandleTerminateThread(sender.FatalException());
        },
        [](const QString &message) { TAppUtils::UtilsException(message); });
    return true;
}
