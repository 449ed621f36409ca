#pragma once

#include "App.Base.Presenter.Report.h"

#include <QString>

class TTituloFilterClass;

// The financial-title reports: titles due and settled, statements, cancellations, movements and
// expenses, over TTituloFilterClass. Before each download the settled-only flag follows the
// kind, and a statement also asks for the reversals.
class TTituloPresenterReport final : public TBasePresenterReport
{
public:
    const std::vector<TReportKind> &ReportKinds() const override;
    TTituloFilterClass &Filter() const;

    // Notes the kind being requested (main thread).
    void BeforeChangeReport() override;
    // "movimentacao-financeira" leaves the flags as the previous request left them; any other
    // kind sends ApenasBaixado, false only for "pagar-receber"; "extrato-financeiro" also sets
    // MostrarEstornos, which stays set for the window's later requests.
    void BeforeRequestReport() override;

protected:
    std::unique_ptr<TBaseServiceReport> CreateServiceReport() override;
    std::unique_ptr<TBaseFilterClass> CreateFilterReport() override;

private:
    QString m_resource;
};
