#include "App.View.Sub.OcorrenciaManual.h"

#include "App.Lib.Exception.h"
#include "App.Lib.FormContainer.h"
#include "App.Lib.Message.Form.h"
#include "App.Lib.Utils.h"
#include "App.Presenter.Ocorrencia.h"

#include "Common.Lib.Utils.h"

#include "Align.h"
#include "AniIndicator.h"
#include "Label.h"
#include "Layouts.h"
#include "Memo.h"
#include "Shapes.h"
#include "SpeedButton.h"
#include "SysUtils.h"

#include <QPointer>

#include <memory>
#include <optional>

ZUNTA_REGISTER_FORM(TFormSubViewOcorrenciaManual)

namespace {

const QString OcorrenciaManualSuccessMessage
    = QStringLiteral("SUCCESSOperação realizada com sucesso.");
const QString OcorrenciaManualNotFoundMessage
    = QStringLiteral("WARNING:Informações não localizadas.");

} // namespace

TFormSubViewOcorrenciaManual::TFormSubViewOcorrenciaManual(QWidget *AParent)
    : TFormBaseView(QStringLiteral("TFormSubViewOcorrenciaManual"), AParent)
{
    setWindowTitle(QStringLiteral("OCORRÊNCIA"));
    resize(761, 460);

    LabelTitleOcorrencia = new TLabel(LayoutControlsForm, QStringLiteral("LabelTitleOcorrencia"));
    LabelTitleOcorrencia->setAlign(TAlignLayout::Top);
    LabelTitleOcorrencia->setHeight(40);
    LabelTitleOcorrencia->setMargins(16, 8, 16, 0);
    LabelTitleOcorrencia->setFontSize(20);
    LabelTitleOcorrencia->setText(QStringLiteral("OCORRÊNCIA"));

    // The save button's strip, so that the memo takes all the room above it.
    RectangleGravar = AddGravarButton(LabelGravar, [this] { RectangleGravarClick(); });

    MemoOcorrencia = new TMemo(LayoutControlsForm, QStringLiteral("MemoOcorrencia"));
    MemoOcorrencia->setAlign(TAlignLayout::Client);
    MemoOcorrencia->setMargins(16, 8, 16, 0);
    MemoOcorrencia->setMinimumSize(QSize(320, 160));
    MemoOcorrencia->resize(729, 309);

    AniIndicatorLoading->raise();
    AniIndicatorLoading->setVisible(false);
}

void TFormSubViewOcorrenciaManual::ApplyThemeApp()
{
    TFormBaseView::ApplyThemeApp();
    // The save button follows the Movimentar permission of this window class.
    AddPermissionMovimentar(RectangleGravar);
}

void TFormSubViewOcorrenciaManual::SetSomenteLeitura(bool Value)
{
    FSomenteLeitura = Value;
    MemoOcorrencia->setReadOnly(Value);
    RectangleGravar->setVisible(!Value);
    LabelTitleOcorrencia->setText(Value ? QStringLiteral("OCORRÊNCIAS")
                                        : QStringLiteral("OCORRÊNCIA MANUAL"));
}

void TFormSubViewOcorrenciaManual::RectangleGravarClick()
{
    const QString text = MemoOcorrencia->text();
    // A reason of blanks only says nothing, so it is refused like an empty one.
    TOcorrenciaPresenter::validarOcorrenciaManual(text);

    if (FProcSalvar) {
        // A failure of the caller's action leaves the view open with its text.
        FProcSalvar();
        if (!FNaoMostrarMensagem)
            TAppUtils::MessageSystem(OcorrenciaManualSuccessMessage);
        SpeedButtonClose->OnClick(SpeedButtonClose);
        return;
    }

    if (TAppUtils::MessageSystem(Format(QStringLiteral("QUESTION:Confirma gerar %s?"),
                                        { QStringLiteral("a ocorrência manual") }))
        != mrYes)
        return;
    // The same occurrence whose reply never came is asked about before it goes again.
    if (!TOcorrenciaPresenter::AcaoOcorrenciaManual(FIdObjeto, text, FNomeClasse).Liberar())
        return;

    // The worker reads only these copies, never the view.
    struct TPost
    {
        std::int64_t IdObjeto;
        QString NomeClasse;
        QString Texto;
    };
    auto post = std::make_shared<TPost>(TPost { FIdObjeto, FNomeClasse, text });
    const QPointer<TFormSubViewOcorrenciaManual> self(this);
    // A refusal is shown by the long action, which then skips the success step.
    RunLongAction(
        [post] {
            TBasePresenter::Create<TOcorrenciaPresenter>()->gravarOcorrenciaManual(
                post->IdObjeto, post->Texto, post->NomeClasse);
        },
        [self] {
            TAppUtils::MessageSystem(OcorrenciaManualSuccessMessage);
            if (self)
                self->SpeedButtonClose->OnClick(self->SpeedButtonClose);
        });
}

void TFormSubViewOcorrenciaManual::pesquisarOcorrencias()
{
    if (FIdObjeto <= 0 || FNomeClasse.isEmpty()) {
        TAppUtils::MessageSystem(OcorrenciaManualNotFoundMessage);
        return;
    }
    // Read once the view shows, under its busy sign and with its close taken; the worker reads
    // only these copies, never the view.
    auto texto = std::make_shared<QString>();
    ReadOnOpening(
        { .Read =
              [texto, idObjeto = FIdObjeto, nomeClasse = FNomeClasse] {
                  *texto = TBasePresenter::Create<TOcorrenciaPresenter>()->pesquisarOcorrencias(
                      idObjeto, nomeClasse);
              },
          .Apply =
              [this, texto](std::exception_ptr AFailure) {
                  // A failed read leaves the memo as it was.
                  if (AFailure)
                      TAppUtils::MessageSystem(
                          ExceptionMessage(AFailure, OcorrenciaManualNotFoundMessage));
                  else
                      MemoOcorrencia->setText(*texto);
              } });
}

std::optional<QString> TFormSubViewOcorrenciaManual::PedirMotivo(const QString &AInstrucao)
{
    std::unique_ptr<TFormSubViewOcorrenciaManual> view(
        TFormBase::Create<TFormSubViewOcorrenciaManual>());
    view->SetSomenteLeitura(false);
    view->SetNaoMostrarMensagem(true);
    view->LabelTitleOcorrencia->setText(AInstrucao);
    // The instruction is longer than the view is wide.
    view->LabelTitleOcorrencia->setWordWrap(true);
    view->LabelTitleOcorrencia->setFontSize(15);
    view->LabelTitleOcorrencia->setHeight(56);
    std::optional<QString> motivo;
    TFormSubViewOcorrenciaManual *shown = view.get();
    view->SetProcSalvar([shown, &motivo] { motivo = shown->MemoOcorrencia->linesText(); });
    auto container = TFormContainer::New();
    container->SetModifyBackgroundApoio(false);
    container->SetFormView(view.get(), false);
    container->Execute();
    return motivo;
}
