#pragma once

#include "App.Base.Form.Cadastro.h"
#include "App.Base.Form.Of.h"
#include "App.Presenter.Convenio.h"
#include "App.Adapter.Frame.Convenio.h"

class TEdit;
class TLabel;
class TMemo;
class TFormSubCadastroEspecialidadeProfissionalConvenio;
class TFormSubCadastroProfissionalConvenio;
class TFormSubCadastroServicoConvenio;

// "Cadastro de Convênios": lists, filters (segment, specialty, professional), creates, edits and
// removes the agreements. The record tab holds the agreement's own fields, its professionals
// (each with a sub-form of his or her specialties) and its services. Opening an agreement loads
// its professionals, services and specialties in that order and links each specialty to its
// professional; saving posts the agreement with every child as one aggregate.
class TFormCadastroConvenio final
    : public TFormOf<TFormBaseCadastro, TConvenioPresenter, TConvenioFrameAdapter>
{
public:
    explicit TFormCadastroConvenio(QWidget *AParent = nullptr);

    TLabel *LabelPessoa;
    TEdit *EditPessoa;
    TLabel *LabelDesconto;
    TEdit *EditDesconto;
    TLabel *LabelListaSegmento;
    TEdit *EditListaSegmento;
    TLabel *LabelAnotacoes;
    TMemo *MemoAnotacoes;

    // The filter bar.
    TLabel *LabelFilterListaSegmento;
    TEdit *EditFilterListaSegmento;
    TLabel *LabelFilterEspecialidade;
    TEdit *EditFilterEspecialidade;
    TLabel *LabelFilterProfissional;
    TEdit *EditFilterProfissional;

    // The sub-forms, children of the window.
    TFormSubCadastroEspecialidadeProfissionalConvenio *FormEspecialidade = nullptr;
    TFormSubCadastroProfissionalConvenio *FormProfissional = nullptr;
    TFormSubCadastroServicoConvenio *FormServico = nullptr;

    void afterSave() override;
    void enablePanelFilter() override;
    void fillListFilterControl() override;

protected:
    void FormCreate() override;
    void changeListMenuGrupo() override;
    void fillListControl() override;
    void fillTopText() override;
    void afterClearForm() override;
};
