#pragma once

#include "App.Base.Form.SubCadastro.h"
#include "App.Base.Form.Of.h"
#include "App.Presenter.ServicoConvenio.h"
#include "App.Adapter.Frame.ServicoConvenio.h"
#include "App.Lib.ItemControl.h"

class TEdit;
class TLabel;

// "Serviços": the services of the agreement being edited. "Valor" only shows the chosen
// service's current value and is never saved.
class TFormSubCadastroServicoConvenio final
    : public TFormOf<TFormBaseSubCadastro, TServicoConvenioPresenter, TServicoConvenioFrameAdapter>
{
public:
    explicit TFormSubCadastroServicoConvenio(QWidget *AParent = nullptr);

    TLabel *LabelServico;
    TEdit *EditServico;
    TLabel *LabelValorServico;
    TEdit *EditValorServico;

    void afterSave() override;

protected:
    void fillListControl() override;

private:
    // The service lookup found a service (its value shows) or was cleared (0,00 shows).
    void ProcPesquisaServico(TBaseDto *ARecord, TTypeEventProc AEvent);
    void showValorServico(double AValue);
};
