#pragma once

#include "App.Base.Presenter.Report.h"

#include <QString>

class TTituloFilterClass;

// The financial-title reports: titles due and settled, statements, cancellations, movements and
// expenses, over TTituloFilterClass. Before each download the settled-only flag follows the
// kind, and only a statement asks for the reversals.
class TTituloPresenterReport final : public TBasePresenterReport
{
public:
    const std::vector<TReportKind> &ReportKinds() const override;
    TTituloFilterClass &Filter() const;

    // Notes the kind being requested (main thread).
    void BeforeChangeReport() override;
    // Every kind sends both flags: ApenasBaixado true except for "pagar-receber" and
    // "movimentacao-financeira"; MostrarEstornos true only for "extrato-financeiro".
    void BeforeRequestReport() override;

protected:
    std::unique_ptr<TBaseServiceReport> CreateServiceReport() override;
    std::unique_ptr<TBaseFilterClass> CreateFilterReport() override;

private:
    QString m_resource;
};
