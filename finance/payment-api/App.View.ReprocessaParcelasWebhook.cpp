/*
 * Lists webhook logs through TStatusLogWebhookPresenter and wires each row frame to two callbacks:
 * viewing a log's suggested solution and cancelling its reprocessing. The New button starts the
 * reprocessing, and an extra toolbar button shows the job's state. Slow work runs through
 * RunLongAction as a pair: a worker lambda that captures only copied values or a shared holder,
 * and a completion lambda. The completion reaches the form through a QPointer, so a window closed
 * in the meantime is skipped. Both sending actions first pass an Acao…Liberar check and stop if it
 * refuses.
 */
#include "App.View.ReprocessaParcelasWebhook.h"

#include "App.Lib.Exception.h"
#include "App.Lib.FormContainer.h"
#include "App.Lib.FrameList.h"
#include "App.Lib.Message.Form.h"
#include "App.Lib.Utils.h"
#include "App.View.Sub.OcorrenciaManual.h"
#include "Common.Lib.Utils.h"

#include "Align.h"
#include "Edit.h"
#include "Label.h"
#include "Layouts.h"
#include "Memo.h"
#include "SpeedButton.h"
#include "SysUtils.h"

#include <QPointer>

#include <memory>
#include <optional>

ZUNTA_REGISTER_FORM(TFormViewReprocessaParcelasWebhook)

namespace {

// Heading shown above the reason memo when a reprocessing is cancelled.
const QString ReprocessamentoOcorrenciaTitulo = QStringLiteral(
    "PARA PROSSEGUIR É NECESSÁRIO INCLUIR A OCORRÊNCIA MANUAL DO MOTIVO DE CANCELAMENTO DO "
    "REPROCESSAMENTO SELECIONADO");

} // namespace

TFormViewReprocessaParcelasWebhook::TFormViewReprocessaParcelasWebhook(QWidget *AParent)
    : TFormOf(QStringLiteral("TFormViewReprocessaParcelasWebhook"), AParent)
{
    setWindowTitle(QStringLiteral("REPROCESSAMENTO WEBHOOK"));
    // The New button is restyled as a refresh button; executeNovo gives it the reprocessing
    // action.
    SpeedButtonNovo->setStyleLookup(QStringLiteral("refreshtoolbuttonbordered"));
    SpeedButtonStatusReprocessamento
        = new TSpeedButton(ToolBarPesquisa, QStringLiteral("SpeedButtonStatusReprocessamento"));
    SpeedButtonStatusReprocessamento->setSize(40, 40);
    SpeedButtonStatusReprocessamento->setAlign(TAlignLayout::Right);
    SpeedButtonStatusReprocessamento->setStyleLookup(QStringLiteral("infotoolbutton"));
    SpeedButtonStatusReprocessamento->OnClick = [this](QObject *) { StatusReprocessamento(); };
    SetControlFocus(EditPesquisar);
}

void TFormViewReprocessaParcelasWebhook::ApplyThemeApp()
{
    TFormBaseMetodoCadastro::ApplyThemeApp();
    // The reprocessing button is tied to the AddPermissionMovimentar permission.
    AddPermissionMovimentar(SpeedButtonNovo);
}

void TFormViewReprocessaParcelasWebhook::SetFocusedPrincipalComponent()
{
    EditPesquisar->setFocus();
}

void TFormViewReprocessaParcelasWebhook::fillPaginate()
{
    fillPaginateOfPresenter();
}

void TFormViewReprocessaParcelasWebhook::reloadDados()
{
    reloadListRows();
}

void TFormViewReprocessaParcelasWebhook::connectRow(TStatusLogWebhookFrameAdapter &ARow,
                                                    TMemTable &)
{

    // Each row holds callbacks that capture this form.
    ARow.ProcVisualizarPossivelSolucao
        = [this](TFrameBaseAdapter *AItem) { VisualizarPossivelSolucao(AItem); };
    ARow.ProcExclusao = [this](TFrameBaseAdapter *AItem) { ExclusaoFrame(AItem); };
}

void TFormViewReprocessaParcelasWebhook::VisualizarPossivelSolucao(TFrameBaseAdapter *AFrame)
{
    // Frames of any other type are ignored.
    auto *frame = qobject_cast<TStatusLogWebhookFrameAdapter *>(AFrame);
    if (!frame)
        return;
    const QString titulo = QStringLiteral("POSSÍVEL SOLUÇÃO");
    std::unique_ptr<TFormSubViewOcorrenciaManual> view(
        TFormBase::Create<TFormSubViewOcorrenciaManual>());
    // The same sub-view used to type reasons is made read-only here, so it only displays the
    // stored suggestion.
    view->SetSomenteLeitura(true);
    view->setWindowTitle(titulo);
    view->LabelTitleForm->setText(titulo);
    view->LabelTitleOcorrencia->setText(titulo);
    view->MemoOcorrencia->setText(frame->PossivelSolucao);
    auto container = TFormContainer::New();
    // The unique_ptr keeps ownership of the view, so the view is destroyed when this method
    // returns.
    container->SetFormView(view.get(), false);
    container->Execute();
}

void TFormViewReprocessaParcelasWebhook::ExclusaoFrame(TFrameBaseAdapter *AFrame)
{
    // The row's log id is read from its TagString.
    const std::int64_t id = TUtils::StrEmptyToInt64(AFrame->TagString);
    if (TAppUtils::MessageSystem(
            Format(QStringLiteral("QUESTION:Confirma gerar %s?"),
                   { QStringLiteral("o cancelamento do reprocessamento selecionado") }))
        != mrYes)
        return;

    // This stays empty unless the sub-view's save callback runs. Closing without saving leaves it
    // empty, which stops the cancellation further down.
    std::optional<QString> justificativa;
    {
        std::unique_ptr<TFormSubViewOcorrenciaManual> view(
            TFormBase::Create<TFormSubViewOcorrenciaManual>());
        view->SetSomenteLeitura(false);
        view->SetNaoMostrarMensagem(true);
        view->LabelTitleOcorrencia->setText(ReprocessamentoOcorrenciaTitulo);
        // A raw pointer for the lambda. It stays valid while view lives in this block.
        TFormSubViewOcorrenciaManual *memo = view.get();
        view->SetProcSalvar(
            [memo, &justificativa] { justificativa = memo->MemoOcorrencia->linesText(); });
        auto container = TFormContainer::New();
        container->SetModifyBackgroundApoio(false);
        container->SetFormView(view.get(), false);
        container->Execute();
    }
    // A memo that was saved blank still counts as given. Only closing without saving triggers the
    // warning.
    if (!justificativa) {
        TAppUtils::MessageSystem(
            Format(QStringLiteral("WARNING:É necessário preencher o campo %s para prosseguir."),
                   { QStringLiteral("justificativa") }));
        return;
    }

    // The same cancellation whose reply never came is asked about before it goes again.
    if (!TStatusLogWebhookPresenter::AcaoCancelamento(id).Liberar())
        return;

    // The QPointer becomes null if the window is closed while the worker runs, so the completion
    // then skips the refresh.
    const QPointer<TFormViewReprocessaParcelasWebhook> self(this);
    // The reason is copied out of the optional, so the worker lambda holds its own value.
    const QString motivo = *justificativa;
    RunLongAction(
        [id, motivo] {
            // The worker creates its own presenter and captures no part of the form, so nothing of
            // the form is touched off the main thread.
            TBasePresenter::Create<TStatusLogWebhookPresenter>()->cancelamentoReprocessamento(
                id, motivo);
        },
        [self] {
            // The message is shown even if the window has closed; only the refresh needs the form.
            TAppUtils::MessageSystem(QStringLiteral("SUCCESSOperação realizada com sucesso."));
            if (self)
                self->SpeedButtonFirstClick(nullptr);
        });
}

void TFormViewReprocessaParcelasWebhook::executeNovo(QObject *Sender)
{
    (void)Sender;
    if (TAppUtils::MessageSystem(Format(QStringLiteral("QUESTION:Confirma gerar %s?"),
                                        { QStringLiteral("o reprocessamento") })
                                 + QStringLiteral("\r\nATENÇÃO: ESSE PROCESSO PODE DEMORAR"))
        != mrYes)
        return;
    // A reprocessing whose reply never came may still be running: asked about before another.
    if (!TStatusLogWebhookPresenter::AcaoReprocessamento().Liberar())
        return;
    const QPointer<TFormViewReprocessaParcelasWebhook> self(this);
    RunLongAction(
        [] { TBasePresenter::Create<TStatusLogWebhookPresenter>()->reprocessarParcelas(); },
        [self] {
            if (self)
                self->executePesquisa();
        });
}

void TFormViewReprocessaParcelasWebhook::StatusReprocessamento()
{
    // Shared so that the worker can write the text and the completion, which runs later, can read
    // it without either one holding a reference to this stack frame.
    auto mensagem = std::make_shared<QString>();
    RunLongAction(
        [mensagem] { *mensagem = TStatusLogWebhookPresenter::getMensagemStatusReprocessamento(); },
        [mensagem] { TAppUtils::MessageSystem(*mensagem); });
}
