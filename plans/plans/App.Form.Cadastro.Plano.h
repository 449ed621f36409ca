#pragma once

#include "App.Base.Form.Cadastro.h"
#include "App.Base.Form.Descricao.h"
#include "App.Base.Form.Of.h"
#include "App.Presenter.Plano.h"
#include "App.Adapter.Frame.Plano.h"

class TCheckBox;
class TDateEdit;
class TEdit;
class TLabel;
class TFormSubCadastroAdicionalContratoPlano;
class TFormSubCadastroCarenciaPlano;
class TFormSubCadastroConvenioPlano;
class TFormSubCadastroDependentePlano;
class TFormSubCadastroFaixaEtariaPlano;
class TFormSubCadastroServicoDependentePlano;
class TFormSubCadastroServicoPlano;
class TFormSubCadastroValorPlano;
class TFormSubCadastroVendedorPlano;

// "Cadastro de Planos": lists (optionally only the active plans), creates, edits and removes the
// plans. The record tab holds the plan's own fields and eight child lists: values, dependents
// (each with its extra services), waiting periods, included services, covered age bands,
// contract add-ons, agreements and sellers. Opening a plan loads the child lists in that order,
// the dependents' services last, linked to their dependent rows; saving posts the plan with every
// child as one aggregate.
class TFormCadastroPlano final
    : public TFormOf<TFormDescricaoOf<TFormBaseCadastro>, TPlanoPresenter, TPlanoFrameAdapter>
{
public:
    explicit TFormCadastroPlano(QWidget *AParent = nullptr);

    TLabel *LabelListaTipoPlano;
    TEdit *EditListaTipoPlano;
    TLabel *LabelQuantidadeDependentes;
    TEdit *EditQuantidadeDependentes;
    TLabel *LabelParcelas;
    TEdit *EditParcelas;
    TLabel *LabelPesoClassificacao;
    TEdit *EditPesoClassificacao;
    TLabel *LabelListaFormaCobranca;
    TEdit *EditListaFormaCobranca;
    TLabel *LabelRelatorio;
    TEdit *EditRelatorio;
    TLabel *LabelDataFinal;
    TDateEdit *DateEditDataFinal;
    TLabel *LabelMotivo;
    TEdit *EditMotivo;
    TLabel *LabelListaTipoSequenciaParcelas;
    TEdit *EditListaTipoSequenciaParcelas;

    // The filter bar.
    TCheckBox *CheckBoxFilterSomenteAtivos;

    // The sub-forms, children of the window.
    TFormSubCadastroServicoDependentePlano *FormServicoDependentePlano = nullptr;
    TFormSubCadastroCarenciaPlano *FormCarenciaPlano = nullptr;
    TFormSubCadastroDependentePlano *FormDependentePlano = nullptr;
    TFormSubCadastroServicoPlano *FormServicoPlano = nullptr;
    TFormSubCadastroValorPlano *FormValorPlano = nullptr;
    TFormSubCadastroFaixaEtariaPlano *FormFaixaEtariaPlano = nullptr;
    TFormSubCadastroAdicionalContratoPlano *FormAdicionalContratoPlano = nullptr;
    TFormSubCadastroConvenioPlano *FormConvenioPlano = nullptr;
    TFormSubCadastroVendedorPlano *FormVendedorPlano = nullptr;

    void enablePanelFilter() override;
    void fillListFilterControl() override;

protected:
    void FormCreate() override;
    void changeListMenuGrupo() override;
    void fillListControl() override;
    void fillTopText() override;

private:
    // The "Convênios" group's offer (the base makes it only to a plan being edited or new
    // without agreements, and not while a row is being edited there): every registered
    // agreement (the first 100) at once.
    void offerTodosConvenios();
};
