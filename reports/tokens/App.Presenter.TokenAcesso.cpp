/*
 * Lists and saves device access tokens through the generic record presenter, whose column list
 * gives each column a size and, for ids and the date, a mask. The two token requests pass straight
 * to the service. getTokenUser accepts only a TTokenAcessoDto and raises an ERROR message for any
 * other record before the service is called.
 */
#include "App.Presenter.TokenAcesso.h"

#include "SysUtils.h"

// Registered so other windows can create the presenter by its class name.
ZUNTA_REGISTER_PRESENTER(TTokenAcessoPresenter)

TTokenAcessoPresenter::TTokenAcessoPresenter()
    : TCadastroPresenterOf(QStringLiteral("TTokenAcessoPresenter"),
                           { { "ID_USUARIO", 0, "0000000000" },
                             { "USUARIO", 100 },
                             { "DATA_LIMITE", 0, "dd/mm/yyyy" },
                             { "TOKEN", 1000 },
                             { "LISTA_PRAZO_EXPIRACAO", 0, "0000000000" },
                             { "PRAZO_EXPIRACAO", 100 },
                             { "CODIGO_DISPOSITIVO", 100 },
                             { "DESABILITADO" },
                             { "IS_APP_ASSOCIADO" },
                             { "IS_COBRADOR_UNIVERSAL" } })
{ }

std::unique_ptr<TSerializeObject> TTokenAcessoPresenter::getAppAssociado()
{
    return service().getAppAssociado();
}

QString TTokenAcessoPresenter::getTokenUser(const TSerializeObject &ATokenAcesso)
{
    const auto *dto = dynamic_cast<const TTokenAcessoDto *>(&ATokenAcesso);
    if (!dto)
        throw Exception(QStringLiteral("ERROR:O pedido do token não é um TTokenAcessoDto."));
    return service().getTokenUser(*dto);
}
