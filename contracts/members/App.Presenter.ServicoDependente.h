#pragma once

#include "App.Base.Presenter.ServicoAdicional.h"
#include "App.Service.ServicoDependente.h"
#include "Common.Dto.ServicoDependente.h"
#include "Common.Entity.ServicoDependente.h"

// The members' additional services of the contract (IdPrincipal), each row under its member row
// (ID_REGISTRO_FK), kept in the table until the contract is saved; only the index is sent.
class TServicoDependentePresenter final
    : public TServicoAdicionalPresenterOf<TServicoDependenteEntity,
                                          TServicoDependenteDto,
                                          TServicoDependenteService,
                                          &TServicoDependenteService::fillServicoDependente>
{
public:
    TServicoDependentePresenter();
};
