#pragma once

#include "Common.Base.Dto.h"

#include <cstdint>

// A device access token as the back end lists it (with the names of its user and expiry
// period), the body of a token request and the member app's token record.
class TTokenAcessoDto final : public TBaseDto
{
    ZUNTA_CLASS(TTokenAcessoDto)

    std::int64_t IdUsuario = 0;
    TDateTime DataLimite;
    QString Token;
    QString Usuario;
    std::int64_t ListaPrazoExpiracao = 0;
    bool Desabilitado = false;
    QString CodigoDispositivo;
    QString PrazoExpiracao;
    QString CodigoPrazoExpiracao;
    bool IsAppAssociado = false;
    std::int64_t IdEmpresa = 0;
    bool IsCobradorUniversal = false;
};
BOOST_DESCRIBE_STRUCT(TTokenAcessoDto,
                      (TBaseDto),
                      (IdUsuario,
                       DataLimite,
                       Token,
                       Usuario,
                       ListaPrazoExpiracao,
                       Desabilitado,
                       CodigoDispositivo,
                       PrazoExpiracao,
                       CodigoPrazoExpiracao,
                       IsAppAssociado,
                       IdEmpresa,
                       IsCobradorUniversal))
