/*
 * Presents send batches. It registers itself, defines the list columns, reads one batch's list
 * row, and on save adds a draw-number request to the body for NEW batches before posting the
 * aggregate.
 */
#include "App.Presenter.LoteEnvioSeguradora.h"

ZUNTA_REGISTER_PRESENTER(TLoteEnvioSeguradoraPresenter)

TLoteEnvioSeguradoraPresenter::TLoteEnvioSeguradoraPresenter()
    : TCadastroPresenterOf(QStringLiteral("TLoteEnvioSeguradoraPresenter"),
                           { { "DATA", 0, "dd/mm/yyyy" },
                             { "ANO", 0, "0000" },
                             { "SEQUENCIAL", 0, "000000" },
                             { "SEGURADORA", 100 },
                             { "CODIGO_TIPO_LOTE_ENVIO", 10 },
                             { "TIPO_LOTE_ENVIO", 100 },
                             { "GERADO" } })
{ }

std::unique_ptr<TLoteEnvioSeguradoraDto>
TLoteEnvioSeguradoraPresenter::getLoteEnvioDto(std::int64_t ID)
{
    std::unique_ptr<TLoteEnvioSeguradoraDto> lote;
    runOffMainThread([this, ID, &lote] {
        // An empty filter string goes with the id; the lambda writes the result through the
        // captured reference.
        lote = service().findPesquisaById<TLoteEnvioSeguradoraDto>(ID, QString());
    });
    return lote;
}

std::unique_ptr<TSerializeObject> TLoteEnvioSeguradoraPresenter::PostComplexService()
{
    // The base has put the controls' values into a fresh body.
    TLoteEnvioSeguradoraComplexPost &body = *entity();
    // The case matters: "new" does not match, and such a batch is saved without a request.
    if (TipoLoteEnvio == u"NEW") {
        auto requisicao = std::make_unique<TRequisicaoNumeroSorteioEntity>();
        // Reusing the stored request's id makes the back end update that request rather than
        // create a second one.
        requisicao->Id = IdRequisicaoNumeroSorteio;
        requisicao->Quantidade = QuantidadeNumeroSorte;
        body.RequisicaoNumeroSorteios->push_back(std::move(requisicao));
    }

    std::unique_ptr<TSerializeObject> saved;
    runOffMainThread([this, &body, &saved] { saved = service().postComplex(body); });
    return saved;
}
