#pragma once

#include "App.Base.Form.Cadastro.h"
#include "App.Base.Form.Of.h"
#include "App.Presenter.CemiterioLocal.h"
#include "App.Adapter.Frame.CemiterioLocal.h"

class TDateEdit;
class TEdit;
class TFormSubCadastroCemiterioLocalUso;
class TLabel;

// "Local de Sepultamento / Guarda ": the cemetery plots, listed with a bar coloured by status and
// filtered by block, deceased, type, contractor, contract and status. A plot is saved as one
// aggregate with its uses, edited in the embedded use window (group "Utilizações"); a use still
// open there is stored with the plot's save. Opened from a menu by class name.
class TFormCadastroCemiterioLocal final
    : public TFormOf<TFormBaseCadastro, TCemiterioLocalPresenter, TCemiterioLocalFrameAdapter>
{
public:
    explicit TFormCadastroCemiterioLocal(QWidget *AParent = nullptr);

    TLabel *LabelDescricao;
    TEdit *EditDescricao;
    TLabel *LabelCemiterioBloco;
    TEdit *EditCemiterioBloco;
    TLabel *LabelCemiterioRua;
    TLabel *LabelListaCemiterioTipo;
    TEdit *EditListaCemiterioTipo;
    TLabel *LabelCemiterioLocalTamanho;
    TEdit *EditCemiterioLocalTamanho;
    TLabel *LabelCemiterioTamanhoQuantidade;
    TLabel *LabelListaCemiterioStatus;
    TEdit *EditListaCemiterioStatus;
    TLabel *LabelContratante;
    TEdit *EditContratante;
    TLabel *LabelContrato;
    TEdit *EditContrato;
    TLabel *LabelDataContrato;
    TDateEdit *DateEditDataContrato;

    TLabel *LabelFilterCemiterioBloco;
    TEdit *EditFilterCemiterioBloco;
    TLabel *LabelFilterPessoa;
    TEdit *EditFilterPessoa;
    TLabel *LabelFilterListaCemiterioTipo;
    TEdit *EditFilterListaCemiterioTipo;
    TLabel *LabelFilterContratante;
    TEdit *EditFilterContratante;
    TLabel *LabelFilterContrato;
    TEdit *EditFilterContrato;
    TLabel *LabelFilterListaCemiterioStatus;
    TEdit *EditFilterListaCemiterioStatus;

    TFormSubCadastroCemiterioLocalUso *FormSubCadastroCemiterioLocalUso() const { return m_uso; }

    void enablePanelFilter() override;
    void fillListFilterControl() override;

protected:
    void FormCreate() override;
    void fillListControl() override;
    void fillTopText() override;
    void changeListMenuGrupo() override;

private:
    // A child of this window, created in FormCreate.
    TFormSubCadastroCemiterioLocalUso *m_uso = nullptr;
};
