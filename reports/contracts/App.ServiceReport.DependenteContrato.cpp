/*
 * Chooses the members' document resource from three flags and downloads it through the base
 * service, off the main thread. Exceptions are caught and passed to the shared handler, and the
 * request is marked in IsError, so nothing reaches the caller.
 */
#include "App.ServiceReport.DependenteContrato.h"

#include "App.Base.Presenter.h"
#include "App.Lib.Exception.h"

TDependenteContratoServiceReport::TDependenteContratoServiceReport()
    : TBaseServiceReport(QStringLiteral("TDependenteContratoServiceReport"))
{ }

QString TDependenteContratoServiceReport::ResourceOf(bool AIsCartaoPvc,
                                                     bool AIsReciboCartao,
                                                     bool AIsGuiaConvenio)
{
    // The receipt takes priority over the card, and the card over the guide. With all flags false,
    // the result is the proposal or certificate.
    if (AIsReciboCartao)
        return QStringLiteral("recibo-cartao");
    if (AIsCartaoPvc)
        return QStringLiteral("cartao-pvc");
    if (AIsGuiaConvenio)
        return QStringLiteral("guia-convenio");
    return QStringLiteral("proposta-adesao-certificado");
}

void TDependenteContratoServiceReport::PrintReport(const TBaseFilterClass &AFilter,
                                                   bool AIsCartaoPvc,
                                                   bool AIsReciboCartao,
                                                   bool AIsGuiaConvenio)
{
    // The flag is reset first, so IsError reports only this request.
    IsError = false;
    const QString resource = ResourceOf(AIsCartaoPvc, AIsReciboCartao, AIsGuiaConvenio);
    try {
        // The lambda captures resource and AFilter by reference, so both must stay alive for as
        // long as ChangeReport runs.
        TBasePresenter::runOffMainThread(
            [this, &resource, &AFilter] { ChangeReport(resource, &AFilter); });
    } catch (...) {
        // The window waiting closed meanwhile: no failure, and the step ends.
        TDravikHandleException::PassStepOfClosedWindow();
        IsError = true;
        TDravikHandleException::Handle(std::current_exception());
    }
}
