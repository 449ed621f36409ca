/*
 * Asks for the current holder's previous kinship during a cancellation and hands it to the
 * caller's record. The kinship lookup's search event keeps the picked row's id, but only once
 * SetCancelamentoDto has been called, so the caller must set the record before the view is used.
 * Gravar then copies that id into the record and closes the view through the close button.
 */
#include "App.View.Sub.AtualizarParentescoTitular.h"

#include "App.Lib.ItemControl.h"
#include "App.Lib.ManagerControls.h"
#include "App.Lib.Membro.Lookup.h"
#include "App.Lib.Placement.h"
#include "App.Presenter.ListaSistema.h"
#include "Common.Dto.CancelamentoOrdemServico.h"
#include "Common.Entity.Pessoa.h"

#include "Edit.h"
#include "Label.h"
#include "SpeedButton.h"

ZUNTA_REGISTER_FORM(TFormSubViewAtualizarParentescoTitular)

TFormSubViewAtualizarParentescoTitular::TFormSubViewAtualizarParentescoTitular(QWidget *AParent)
    : TFormBaseViewOperacaoContrato(QStringLiteral("TFormSubViewAtualizarParentescoTitular"),
                                    AParent)
{
    setWindowTitle(QStringLiteral("ATUALIZAR PARENTESCO DO TITULAR ATUAL"));
    // Room for each banner on two lines: a long name takes them.
    resize(761, 360);
    LabelTrocaParentesco = addBanner(QStringLiteral("LabelTrocaParentesco"));
    LabelNomePessoa = addBanner(QStringLiteral("LabelNomePessoa"));
    const TPlacement place(LayoutCampos, 18, 30);
    place.Field(LabelListaParentesco,
                EditListaParentesco,
                u"ListaParentesco",
                16,
                20,
                500,
                QStringLiteral("Novo Parentesco"));
}

std::unique_ptr<TBasePresenter> TFormSubViewAtualizarParentescoTitular::createPresenter()
{
    return TBasePresenter::Create<TListaSistemaPresenter>();
}

void TFormSubViewAtualizarParentescoTitular::fillListControl()
{
    BindParentesco(FPresenter->ManagerControls(),
                   EditListaParentesco,
                   LabelListaParentesco,
                   QStringLiteral("Novo Parentesco"))
        .OnPesquisa([this](TBaseDto *ARecord, TTypeEventProc AEvent) {
            // Example: a search that returns row 7 keeps 7; any other event, or a search with no
            // record, keeps 0, which Gravar writes as the empty choice the caller judges.
            if (FCancelamentoDto)
                FNovoParentesco = AEvent == TTypeEventProc::epSearch && ARecord ? ARecord->Id : 0;
        });
}

void TFormSubViewAtualizarParentescoTitular::SetPessoa(const TPessoaEntity &APessoa)
{
    LabelTrocaParentesco->setText(
        QStringLiteral("PARA PROSSEGUIR É NECESSÁRIO ALTERAR O PARENTESCO DO TITULAR ATUAL"));
    LabelNomePessoa->setText(APessoa.Nome + QStringLiteral(" - CPF: ") + APessoa.CpfCnpj);
}

void TFormSubViewAtualizarParentescoTitular::conferir()
{
    FPresenter->ManagerControls().ConfirmPesquisas();
}

void TFormSubViewAtualizarParentescoTitular::RectangleGravarClick()
{
    if (FCancelamentoDto)
        FCancelamentoDto->ListaParentesco = FNovoParentesco;
    // Closes through the close button's own handler, so Gravar leaves the view the same way the
    // close button does.
    SpeedButtonClose->OnClick(SpeedButtonClose);
}
