#pragma once

#include "App.Base.Presenter.Report.h"

#include <QStringList>

#include <cstdint>

class TDependenteContratoFilterClass;
class TDependenteContratoServiceReport;

// The members' documents over TDependenteContratoFilterClass. No kind buttons: each print sets
// its part of the filter object (what a print does not set keeps its earlier value), downloads
// and copies the service's IsError. The ids list is handed to the filter object by reference
// and must outlive the print.
class TDependenteContratoPresenterReport final : public TBasePresenterReport
{
public:
    bool IsError = false;

    const std::vector<TReportKind> &ReportKinds() const override;

    void PrintCartaoPvc(std::int64_t AIdPlano,
                        std::int64_t AIdContrato,
                        int AQuantBranco,
                        const QStringList &AIds,
                        bool AIsModelo1,
                        bool AIsModelo2,
                        bool AIsModelo3,
                        bool AIsModelo4);
    void PrintGuiaConvenio(std::int64_t AIdPlano,
                           std::int64_t AIdContrato,
                           std::int64_t AIdConvenio,
                           std::int64_t AIdEspecialidade,
                           std::int64_t AIdServico,
                           const QStringList &AIds,
                           bool AIsGuiaConvenio);
    void PrintPropostaAdesaoCertificado(std::int64_t AIdPlano,
                                        std::int64_t AIdContrato,
                                        const QStringList &AIds,
                                        bool AIsContratoProprio,
                                        bool AIsContratoLGPD,
                                        bool AIsPropostaAdesao,
                                        bool AIsCertificadoSeguro,
                                        bool AIsFilterFaixaEtaria,
                                        bool AIsCertificadoMapfre,
                                        bool AIsPropostaOrCertificado);
    void PrintReciboCartao(const QStringList &AIds);

    TDependenteContratoFilterClass &Filter() const;

protected:
    std::unique_ptr<TBaseServiceReport> CreateServiceReport() override;
    std::unique_ptr<TBaseFilterClass> CreateFilterReport() override;
    void changeButtonsReport() override { }

private:
    TDependenteContratoServiceReport &service() const;
    void print(bool AIsCartaoPvc, bool AIsReciboCartao, bool AIsGuiaConvenio);
    void setIds(const QStringList &AIds);
};
