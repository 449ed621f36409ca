#pragma once

#include "App.Base.Presenter.Of.h"
#include "App.Service.LoteEnvioSeguradora.h"
#include "Common.ComplexPost.LoteEnvioSeguradora.h"
#include "Common.Dto.LoteEnvioSeguradora.h"

#include <cstdint>
#include <memory>

// The send batches. A batch is saved as an aggregate: a NEW batch carries its one draw-number
// request (the loaded request's id, so editing updates it rather than adding another); the
// window sets the three values below before every save.
class TLoteEnvioSeguradoraPresenter final
    : public TCadastroPresenterOf<TLoteEnvioSeguradoraComplexPost,
                                  TLoteEnvioSeguradoraDto,
                                  TLoteEnvioSeguradoraService>
{
public:
    TLoteEnvioSeguradoraPresenter();

    // The code of the batch's type ("NEW", "PAG"); compared exactly.
    QString TipoLoteEnvio;
    std::int64_t IdRequisicaoNumeroSorteio = 0;
    int QuantidadeNumeroSorte = 0;

    // The batch's list row (GET …/pesquisa/<id>), read off the main thread; a reply without JSON
    // raises its text.
    std::unique_ptr<TLoteEnvioSeguradoraDto> getLoteEnvioDto(std::int64_t ID);

protected:
    std::unique_ptr<TSerializeObject> PostComplexService() override;
};
