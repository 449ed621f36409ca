/*
 * Builds the cancellation-reason window: a large notice, a caption, the "Gravar" strip and a memo
 * that fills the remaining space. "Gravar" runs the caller's ProcInserirJustificativa and then
 * closes the window through the close button's own handler.
 */
#include "App.View.Sub.OrdemServico.JustificativaCancelamento.h"

#include "Align.h"
#include "Label.h"
#include "Memo.h"
#include "Shapes.h"
#include "SpeedButton.h"

ZUNTA_REGISTER_FORM(TFormSubViewJustificativaCancelamentoOrdemServico)

TFormSubViewJustificativaCancelamentoOrdemServico::
    TFormSubViewJustificativaCancelamentoOrdemServico(QWidget *AParent)
    : TFormBaseView(QStringLiteral("TFormSubViewJustificativaCancelamentoOrdemServico"), AParent)
{
    setWindowTitle(QStringLiteral("JUSTIFICATIVA"));
    // Initial size only; the memo's minimum size below sets the lower limit for its area.
    resize(761, 460);

    LabelInformacao = new TLabel(LayoutControlsForm, QStringLiteral("LabelInformacao"));
    LabelInformacao->setAlign(TAlignLayout::Top);
    LabelInformacao->setHeight(40);
    LabelInformacao->setMargins(16, 8, 16, 0);
    LabelInformacao->setFontSize(18);
    LabelInformacao->setText(
        QStringLiteral("PARA PROSSEGUIR É NECESSÁRIO INFORMAR UMA JUSTIFICATIVA"));

    LabelJustificativa = new TLabel(LayoutControlsForm, QStringLiteral("LabelJustificativa"));
    LabelJustificativa->setAlign(TAlignLayout::Top);
    LabelJustificativa->setHeight(24);
    LabelJustificativa->setMargins(16, 8, 16, 0);
    LabelJustificativa->setText(QStringLiteral("Justificativa"));

    // The button's strip first, so that the memo takes all the room above it.
    RectangleGravar = AddGravarButton(LabelGravar, [this] { RectangleGravarClick(); });

    MemoJustificativa = new TMemo(LayoutControlsForm, QStringLiteral("MemoJustificativa"));
    MemoJustificativa->setAlign(TAlignLayout::Client);
    MemoJustificativa->setMargins(16, 4, 16, 0);
    MemoJustificativa->setMinimumSize(QSize(320, 160));
}

void TFormSubViewJustificativaCancelamentoOrdemServico::ApplyThemeApp()
{
    TFormBaseView::ApplyThemeApp();
    // The move permission is applied after the base theme, so it acts on the "Gravar" strip as
    // themed.
    AddPermissionMovimentar(RectangleGravar);
}

void TFormSubViewJustificativaCancelamentoOrdemServico::SetFocusedPrincipalComponent()
{
    // The memo receives focus so the user can type the reason at once.
    MemoJustificativa->setFocus();
}

void TFormSubViewJustificativaCancelamentoOrdemServico::RectangleGravarClick()
{
    // With no callback set, nothing is saved, but the window still closes.
    if (ProcInserirJustificativa)
        ProcInserirJustificativa();
    // Closing goes through the close button's handler, so "Gravar" ends the window the same way
    // that button does.
    SpeedButtonClose->OnClick(SpeedButtonClose);
}
