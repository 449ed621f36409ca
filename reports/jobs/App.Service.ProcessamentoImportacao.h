#pragma once

#include "App.Base.Service.h"

class TProcessamentoImportacaoDto;

// The import processing (/processamento-importacao): one request that returns when the back end
// has processed everything, which may take hours.
class TProcessamentoImportacaoService final : public TBaseService
{
public:
    static constexpr int ProcessamentoTimeOut = 360000000;

    TProcessamentoImportacaoService();

    // POST of the request; status 200 is done (the reply is not read). Any other status raises
    // the reply's text, or "ERROR:Houve um problema e não foi possível retornar a requisição
    // solicitada." for an empty reply.
    void executarProcessamento(const TProcessamentoImportacaoDto &AProcessamento);
};
