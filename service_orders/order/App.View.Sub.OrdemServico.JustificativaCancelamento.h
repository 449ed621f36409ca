#pragma once

#include "App.Base.Form.View.h"

#include <functional>

class TLabel;
class TMemo;
class TRectangle;

// "JUSTIFICATIVA": the reason asked before a service order is cancelled. The caller creates it,
// sets ProcInserirJustificativa (which reads MemoJustificativa itself), hosts it modally in a
// TFormContainer and frees it. "Gravar" runs ProcInserirJustificativa and closes the view;
// closing it any other way runs nothing. The text is not checked here: the caller decides what a
// usable reason is. It asks for the clerk's permissions on its own class: "Gravar" needs the move
// permission.
class TFormSubViewJustificativaCancelamentoOrdemServico final : public TFormBaseView
{
public:
    explicit TFormSubViewJustificativaCancelamentoOrdemServico(QWidget *AParent = nullptr);

    TLabel *LabelInformacao;
    TLabel *LabelJustificativa;
    TMemo *MemoJustificativa;
    TRectangle *RectangleGravar;
    TLabel *LabelGravar;

    std::function<void()> ProcInserirJustificativa;

    void RectangleGravarClick();

    void ApplyThemeApp() override;
    void SetFocusedPrincipalComponent() override;
};
