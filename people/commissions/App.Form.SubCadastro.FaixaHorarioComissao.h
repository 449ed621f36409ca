#pragma once

#include "App.Base.Form.SubCadastro.h"
#include "App.Base.Form.Of.h"
#include "App.Presenter.FaixaHorarioComissao.h"
#include "App.Adapter.Frame.FaixaHorarioComissao.h"

class TEdit;
class TFormSubCadastroFaixaComissao;
class TLabel;

// "Faixa Horário de Comissão": the time bands of the commission table being edited, each a start
// and an end hour ("hh:mm") with its commission bands in a sub-form of its own.
class TFormSubCadastroFaixaHorarioComissao final : public TFormOf<TFormBaseSubCadastro,
                                                                  TFaixaHorarioComissaoPresenter,
                                                                  TFaixaHorarioComissaoFrameAdapter>
{
public:
    explicit TFormSubCadastroFaixaHorarioComissao(QWidget *AParent = nullptr);

    TLabel *LabelHoraInicial;
    TEdit *EditHoraInicial;
    TLabel *LabelHoraFinal;
    TEdit *EditHoraFinal;

    // The bands of the open time band, a child of this window.
    TFormSubCadastroFaixaComissao *FormFaixaComissao = nullptr;

protected:
    void FormCreate() override;
    void changeListMenuGrupo() override;
    void fillListControl() override;
    void fillTopText() override;
};
