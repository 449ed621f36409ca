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
// usable reason is.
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

    bool IgnorePermission() override { return true; }
    void ApplyThemeApp() override;
    void SetFocusedPrincipalComponent() override;
};
