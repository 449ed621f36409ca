#pragma once

#include "App.Base.Form.FilterReport.Of.h"
#include "App.Presenter.Report.OrdemServico.h"

class TCheckBox;
class TDateEdit;
class TEdit;
class TLabel;

// "ORDEM DE SERVIÇO": the clinical service authorisation, the service contract and the lists of
// deaths and services. The service-order window prints one order's authorisation and contract by
// resource through it.
class TFormOrdemServicoFilterReport final : public TFilterReportOf<TOrdemServicoPresenterReport>
{
public:
    explicit TFormOrdemServicoFilterReport(QWidget *AParent = nullptr);

    TLabel *LabelOrdemServico;
    TEdit *EditOrdemServico;
    TLabel *LabelListaStatus;
    TEdit *EditListaStatus;
    TLabel *LabelFalecido;
    TEdit *EditFalecido;
    TLabel *LabelContratante;
    TEdit *EditContratante;
    TLabel *LabelPeriodoDataInicial;
    TDateEdit *DateEditPeriodoDataInicial;
    TLabel *LabelPeriodoDataFinal;
    TDateEdit *DateEditPeriodoDataFinal;
    TCheckBox *CheckBoxMostrarServicos;

protected:
    void CreateFilterControls() override;
};
