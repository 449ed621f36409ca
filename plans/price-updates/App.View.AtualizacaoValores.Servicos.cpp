/*
 * Fits the bulk update window to services: it swaps in the service presenter, the service lookup
 * for the description edit and the service frame, and leaves the header and columns as the base
 * builds them.
 */
#include "App.View.AtualizacaoValores.Servicos.h"

#include "App.Adapter.Frame.AtualizacaoValores.Servicos.h"
#include "App.Presenter.AtualizacaoValores.Servicos.h"

#include "App.Lib.ManagerControls.h"

#include "Edit.h"
#include "ScrollBox.h"

ZUNTA_REGISTER_FORM(TFormViewAtualizacaoValoresServicos)

TFormViewAtualizacaoValoresServicos::TFormViewAtualizacaoValoresServicos(QWidget *AParent)
    : TFormViewAtualizacaoValores(QStringLiteral("TFormViewAtualizacaoValoresServicos"), AParent)
{
    setWindowTitle(QStringLiteral("ATUALIZAÇÃO DE VALORES DE SERVIÇOS"));
}

void TFormViewAtualizacaoValoresServicos::SetInfoPresenter()
{
    // Set before the base SetInfoPresenter, which uses FPresenter at once.
    SetPresenter(TBasePresenter::Create<TServicosAtualizacaoValoresPresenter>());
    TFormViewAtualizacaoValores::SetInfoPresenter();
}

void TFormViewAtualizacaoValoresServicos::fillListControl()
{
    FPresenter->ManagerControls()
        .Bind(EditDescricao, QStringLiteral("Serviço"))
        .Upper()
        .IgnoreSave()
        .Caption(LabelDescricao)
        .Lookup(QStringLiteral("TPesquisaServico"))
        .OnPesquisa([this](TBaseDto *ARecord, TTypeEventProc AEvent) {
            // Only a search event lists the picked record; other lookup events do nothing.
            if (AEvent == TTypeEventProc::epSearch)
                pesquisaRegistro(ARecord);
        });
    // Called after the description binding, whose item control the base looks up.
    TFormViewAtualizacaoValores::fillListControl();
}

TAtualizacaoValoresFrameAdapter *TFormViewAtualizacaoValoresServicos::newFrame()
{
    return new TServicosAtualizacaoValoresFrameAdapter(VertScrollBoxDados);
}
