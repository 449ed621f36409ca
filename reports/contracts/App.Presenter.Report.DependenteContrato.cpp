/*
 * Fills the members' filter object and asks the members' document service for a single document.
 * Each public print writes the ids and only the fields its document reads. The private print then
 * picks the resource from three flags and copies the service's IsError, so the caller should check
 * IsError after every print. Fields that a print does not write keep whatever an earlier print
 * left in the shared filter object.
 */
#include "App.Presenter.Report.DependenteContrato.h"

#include "App.ServiceReport.DependenteContrato.h"
#include "Common.FilterClass.DependenteContrato.h"

namespace {

// Ids and counts are put into the filter object as text in the filter's own format.
// PrintCartaoPvc's blank count also passes through here, with its int widened to std::int64_t.
QString dependenteIdText(std::int64_t AId)
{
    return TDependenteContratoFilterClass::FilterText(QString::number(AId));
}

// Booleans are written in the filter class's own text form for true and false.
QString dependenteFlagText(bool AValue)
{
    return TDependenteContratoFilterClass::FilterTextOfBoolean(AValue);
}

} // namespace

// The list is empty, so this window gets no kind buttons. Each document is chosen by which Print
// method is called.
const std::vector<TReportKind> &TDependenteContratoPresenterReport::ReportKinds() const
{
    static const std::vector<TReportKind> none;
    return none;
}

std::unique_ptr<TBaseServiceReport> TDependenteContratoPresenterReport::CreateServiceReport()
{
    return std::make_unique<TDependenteContratoServiceReport>();
}

std::unique_ptr<TBaseFilterClass> TDependenteContratoPresenterReport::CreateFilterReport()
{
    return std::make_unique<TDependenteContratoFilterClass>();
}

// Both static_casts hold only because CreateFilterReport and CreateServiceReport below create
// exactly these two types.
TDependenteContratoFilterClass &TDependenteContratoPresenterReport::Filter() const
{
    return static_cast<TDependenteContratoFilterClass &>(FilterReport());
}

TDependenteContratoServiceReport &TDependenteContratoPresenterReport::service() const
{
    return static_cast<TDependenteContratoServiceReport &>(ServiceReport());
}

// The assignment goes through ListaIds, so the ids land in whichever list it points at, not in a
// copy held by the filter object.
void TDependenteContratoPresenterReport::setIds(const QStringList &AIds)
{
    *Filter().ListaIds = AIds;
}

// Each caller passes at most one true flag. ResourceOf checks the receipt first, then the card,
// then the guide.
void TDependenteContratoPresenterReport::print(bool AIsCartaoPvc,
                                               bool AIsReciboCartao,
                                               bool AIsGuiaConvenio)
{
    service().PrintReport(Filter(), AIsCartaoPvc, AIsReciboCartao, AIsGuiaConvenio);
    // IsError is copied after the request, so it describes this print alone; the service clears
    // its own flag when each request starts.
    IsError = service().IsError;
}

void TDependenteContratoPresenterReport::PrintCartaoPvc(std::int64_t AIdPlano,
                                                        std::int64_t AIdContrato,
                                                        int AQuantBranco,
                                                        const QStringList &AIds,
                                                        bool AIsModelo1,
                                                        bool AIsModelo2,
                                                        bool AIsModelo3,
                                                        bool AIsModelo4)
{
    TDependenteContratoFilterClass &filter = Filter();
    // Ids go in first, then the plan, the contract, the four model flags and the blank count. For
    // example, AQuantBranco 3 puts the filter text of 3 into quantEmBranco. The guide and proposal
    // fields keep their earlier values.
    setIds(AIds);
    filter.IdPlano = dependenteIdText(AIdPlano);
    filter.IdContrato = dependenteIdText(AIdContrato);
    filter.IsCartaoPvcModelo1 = dependenteFlagText(AIsModelo1);
    filter.IsCartaoPvcModelo2 = dependenteFlagText(AIsModelo2);
    filter.IsCartaoPvcModelo3 = dependenteFlagText(AIsModelo3);
    filter.IsCartaoPvcModelo4 = dependenteFlagText(AIsModelo4);
    filter.quantEmBranco = dependenteIdText(AQuantBranco);
    // The card flag alone selects the "cartao-pvc" resource.
    print(true, false, false);
}

void TDependenteContratoPresenterReport::PrintGuiaConvenio(std::int64_t AIdPlano,
                                                           std::int64_t AIdContrato,
                                                           std::int64_t AIdConvenio,
                                                           std::int64_t AIdEspecialidade,
                                                           std::int64_t AIdServico,
                                                           const QStringList &AIds,
                                                           bool AIsGuiaConvenio)
{
    TDependenteContratoFilterClass &filter = Filter();
    setIds(AIds);
    filter.IdPlano = dependenteIdText(AIdPlano);
    filter.IdContrato = dependenteIdText(AIdContrato);
    filter.IdConvenio = dependenteIdText(AIdConvenio);
    filter.IdEspecialidade = dependenteIdText(AIdEspecialidade);
    filter.IdServico = dependenteIdText(AIdServico);
    filter.IsGuiaConvenio = dependenteFlagText(AIsGuiaConvenio);
    // The guide flag alone selects "guia-convenio". IsGuiaConvenio inside the filter object is a
    // separate value, taken from AIsGuiaConvenio.
    print(false, false, true);
}

void TDependenteContratoPresenterReport::PrintPropostaAdesaoCertificado(
    std::int64_t AIdPlano,
    std::int64_t AIdContrato,
    const QStringList &AIds,
    bool AIsContratoProprio,
    bool AIsContratoLGPD,
    bool AIsPropostaAdesao,
    bool AIsCertificadoSeguro,
    bool AIsFilterFaixaEtaria,
    bool AIsCertificadoMapfre,
    bool AIsPropostaOrCertificado)
{
    TDependenteContratoFilterClass &filter = Filter();
    setIds(AIds);
    filter.IdPlano = dependenteIdText(AIdPlano);
    filter.IdContrato = dependenteIdText(AIdContrato);
    filter.IsContratoProprio = dependenteFlagText(AIsContratoProprio);
    filter.IsContratoLGPD = dependenteFlagText(AIsContratoLGPD);
    filter.IsPropostaAdesao = dependenteFlagText(AIsPropostaAdesao);
    filter.IsCertificadoSeguro = dependenteFlagText(AIsCertificadoSeguro);
    filter.IsFilterFaixaEtaria = dependenteFlagText(AIsFilterFaixaEtaria);
    filter.IsCertificadoMapfre = dependenteFlagText(AIsCertificadoMapfre);
    filter.IsPropostaOrCertificado = dependenteFlagText(AIsPropostaOrCertificado);
    // With all three flags false, the resource is "proposta-adesao-certificado"; the seven flags
    // written above tell that resource which document to build.
    print(false, false, false);
}

// Only the ids change here. The plan, the contract and every flag keep what the latest print set.
// print(false, true, false) selects "recibo-cartao".
void TDependenteContratoPresenterReport::PrintReciboCartao(const QStringList &AIds)
{
    setIds(AIds);
    print(false, true, false);
}
