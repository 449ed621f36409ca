/*
 * Reads and saves companies through TEmpresaService and translates the two pictures between the
 * entity's wire fields and the held texts the window uses. getById decodes each picture a record
 * has into Logo or LayoutCartaoDesconto. PostService encodes the held texts back into the entity
 * before posting it.
 */
#include "App.Presenter.Empresa.h"

#include "Common.Lib.PictureText.h"

ZUNTA_REGISTER_PRESENTER(TEmpresaPresenter)

TEmpresaPresenter::TEmpresaPresenter()
    : TCadastroPresenterOf(QStringLiteral("TEmpresaPresenter"),
                           { { "EMPRESA", 100 },
                             { "LOGO", 0 },
                             { "LAYOUT_CARTAO_DESCONTO", 0 },
                             { "CPF_CNPJ", 50 },
                             { "COR_TELA_INICIAL", 50 },
                             { "COR_BARRA", 50 } })
{ }

std::unique_ptr<TSerializeObject> TEmpresaPresenter::getById(std::int64_t AId)
{
    std::unique_ptr<TEmpresaEntity> found = service().findById<TEmpresaEntity>(AId);
    if (found && !found->Logo.isEmpty())
        Logo = TPictureText::Decode(found->Logo);
    if (found && !found->LayoutCartaoDesconto.isEmpty())
        LayoutCartaoDesconto = TPictureText::Decode(found->LayoutCartaoDesconto);
    return found;
}

std::unique_ptr<TSerializeObject> TEmpresaPresenter::PostService()
{
    TEmpresaEntity &empresa = *entity();
    // The body starts from the company as read: a picture removed must not travel back.
    const auto picture = [](TSString &AWire, const QString &AHeld, bool ARemoved) {
        // Three cases. A held text replaces the wire picture, and an empty text with the flag set
        // sends the picture empty. An empty text without the flag leaves the picture as the record
        // was read.
        if (!AHeld.isEmpty())
            AWire = TPictureText::Encode(AHeld);
        else if (ARemoved)
            AWire = TSString();
    };
    picture(empresa.Logo, Logo, RemoverLogo);
    picture(empresa.LayoutCartaoDesconto, LayoutCartaoDesconto, RemoverLayoutCartaoDesconto);
    return service().post(empresa);
}
