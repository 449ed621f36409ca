#pragma once

#include <QString>

#include <cstdint>

// The members print window (class TFormReportFilterDependenteContrato, a TFormBaseView): the
// contract's documents printed from its members (own contract, adhesion proposal, discount
// cards, insurance certificate, agreement guide). The contract window creates it by class name,
// names the contract, sets the kind of print through the flags, prepares it with the print title
// and hosts it in a TFormContainer; the caller frees it once it is closed.
class IFormReportFilterDependenteContrato
{
public:
    virtual ~IFormReportFilterDependenteContrato() = default;

    virtual IFormReportFilterDependenteContrato &SetIdContrato(std::int64_t AIdContrato) = 0;
    virtual IFormReportFilterDependenteContrato &SetIsContratoProprio(bool AValue) = 0;
    virtual IFormReportFilterDependenteContrato &SetIsPropostaAdesao(bool AValue) = 0;
    virtual IFormReportFilterDependenteContrato &SetIsContratoLGPD(bool AValue) = 0;
    virtual IFormReportFilterDependenteContrato &SetIsCartaoPvcModelo1(bool AValue) = 0;
    virtual IFormReportFilterDependenteContrato &SetIsCartaoPvcModelo2(bool AValue) = 0;
    virtual IFormReportFilterDependenteContrato &SetIsCartaoPvcModelo3(bool AValue) = 0;
    virtual IFormReportFilterDependenteContrato &SetIsCartaoPvcModelo4(bool AValue) = 0;
    virtual IFormReportFilterDependenteContrato &SetCertificadoSeguro(bool AValue) = 0;
    virtual IFormReportFilterDependenteContrato &SetIsCertificadoMapfre(bool AValue) = 0;
    virtual IFormReportFilterDependenteContrato &SetIsPropostaOrCertificado(bool AValue) = 0;
    virtual IFormReportFilterDependenteContrato &SetIsFilterFaixaEtaria(bool AValue) = 0;
    virtual IFormReportFilterDependenteContrato &SetIsGuiaConvenio(bool AValue) = 0;
    virtual IFormReportFilterDependenteContrato &SetIsAlteracaoDependentes(bool AValue) = 0;
    // Prepares the window under the print title without showing it. Failures raise.
    virtual void Execute(const QString &ATitulo) = 0;
};
