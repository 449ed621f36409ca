#pragma once

#include "Common.Base.Entity.h"

#include <cstdint>

// The body of a device access token: the user it acts for, its limit date, the token the back
// end issued, the expiry period (a row of "PRAZO_EXPIRACAO"), whether it is disabled, the device
// bound to it and its two kinds.
class TTokenAcessoEntity final : public TBaseEntity
{
    ZUNTA_CLASS(TTokenAcessoEntity)

    std::int64_t IdUsuario = 0;
    TDateTime DataLimite;
    QString Token;
    std::int64_t ListaPrazoExpiracao = 0;
    bool Desabilitado = false;
    QString CodigoDispositivo;
    bool IsAppAssociado = false;
    bool IsCobradorUniversal = false;
};
BOOST_DESCRIBE_STRUCT(TTokenAcessoEntity,
                      (TBaseEntity),
                      (IdUsuario,
                       DataLimite,
                       Token,
                       ListaPrazoExpiracao,
                       Desabilitado,
                       CodigoDispositivo,
                       IsAppAssociado,
                       IsCobradorUniversal))
