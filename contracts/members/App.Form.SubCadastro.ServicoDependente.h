#pragma once

#include "App.Base.Form.SubCadastro.ServicoAdicional.h"
#include "App.Base.Form.Of.h"
#include "App.Presenter.ServicoDependente.h"
#include "App.Adapter.Frame.ServicoDependente.h"

// "ADICIONAIS DE SERVIÇOS": services added to the coverage of one member of the contract, shown
// in the member window's group "Adicionais de Serviços"; the rows hang under the member row and
// travel in the member's body when the contract is saved.
class TFormSubCadastroServicoDependente final : public TFormOf<TFormBaseSubCadastroServicoAdicional,
                                                               TServicoDependentePresenter,
                                                               TServicoDependenteFrameAdapter>
{
public:
    explicit TFormSubCadastroServicoDependente(QWidget *AParent = nullptr);

protected:
    void fillListControl() override;
    void connectRow(TServicoDependenteFrameAdapter &ARow, TMemTable &ADataSet) override;
};
