/*
 * Turns the text member ids of the card-renewal view into numbers and passes them to a member
 * service made for each call. Validity reads go straight to that service, and the renewal post
 * runs inside the action built from the same ids.
 */
#include "App.Presenter.EmissaoCartao.h"

#include "App.Service.DependenteContrato.h"
#include "Common.ComplexPost.DependenteContrato.ValidadeCartao.h"
#include "Common.Dto.DependenteContrato.ValidadeCartao.h"

#include "FormatSettings.h"

ZUNTA_REGISTER_PRESENTER(TEmissaoCartaoPresenter)

TEmissaoCartaoPresenter::TEmissaoCartaoPresenter()
    : TAcaoPresenterOf(QStringLiteral("TEmissaoCartaoPresenter"))
{ }

std::optional<TObjectList<TValidadeCartaoDependenteContratoDto>>
TEmissaoCartaoPresenter::findValidadeCartao(const QStringList &AList)
{
    // StrToInt64 raises on a text that is not a whole number, so a bad id stops the read before
    // any service is made.
    TListInt64 ids;
    for (const QString &id : AList)
        ids.push_back(StrToInt64(id));
    TDependenteContratoService service;
    return service.findValidadeCartao(ids);
}

TAcaoSemResposta TEmissaoCartaoPresenter::AcaoValidadeCartao(
    const TValidadeCartaoDependenteContratoComplexPost &AComplexPost)
{
    // toLongLong gives 0 for a text that is not a number, so here such a text becomes an id of 0
    // instead of raising.
    TListInt64 ids;
    for (const QString &id : *AComplexPost.ListDependenteContrato)
        ids.push_back(id.toLongLong());
    return TAcaoSemResposta(QStringLiteral("as novas validades de cartões dos dependentes"),
                            TAcaoSemResposta::SujeitoDeIds(ids));
}

void TEmissaoCartaoPresenter::postValidadeCartao(
    const TValidadeCartaoDependenteContratoComplexPost &AComplexPost)
{
    AcaoValidadeCartao(AComplexPost).Enviar([&AComplexPost] {
        TDependenteContratoService service;
        service.postValidadeCartao(AComplexPost);
    });
}
