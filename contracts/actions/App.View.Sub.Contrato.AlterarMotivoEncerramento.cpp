/*
 * Lays out and binds the closing-reason change form, then sends the change. The constructor places
 * a reason lookup, a closing date and a manual-occurrence memo in LayoutCampos, and
 * fillListControl gives them their rules. RectangleGravarClick runs after the base's field checks.
 * It requires the occurrence and asks for confirmation. It then copies the values into a DTO and
 * checks for an earlier send still unanswered. Finally it runs the change on a worker and closes
 * only if the back end accepted it.
 */
#include "App.View.Sub.Contrato.AlterarMotivoEncerramento.h"

#include "App.Lib.ManagerControls.h"
#include "App.Lib.Placement.h"
#include "App.Presenter.Contrato.AlterarMotivoEncerramento.h"
#include "App.Presenter.Contrato.h"
#include "Common.Dto.AlterarMotivoEncerramentoContrato.h"

#include "DateEdit.h"
#include "DateTime.h"
#include "Edit.h"
#include "FormatSettings.h"
#include "Label.h"
#include "Memo.h"
#include "SpeedButton.h"
#include "SysUtils.h"

ZUNTA_REGISTER_FORM(TFormSubViewContratoAlterarMotivoEncerramento)

TFormSubViewContratoAlterarMotivoEncerramento::TFormSubViewContratoAlterarMotivoEncerramento(
    QWidget *AParent)
    : TFormBaseViewOperacaoContrato(QStringLiteral("TFormSubViewContratoAlterarMotivoEncerramento"),
                                    AParent)
{
    setWindowTitle(QStringLiteral("ALTERAR MOTIVO DE ENCERRAMENTO DO CONTRATO"));
    resize(761, 420);
    const TPlacement place(LayoutCampos, 18, 30);
    // The reason spans x 16 to 516 and the date 532 to 712, so both end at the memo's right edge
    // (16 + 696 = 712).
    place.Field(LabelMotivo, EditMotivo, u"Motivo", 16, 12, 500);
    place.Field(LabelDataFinal, DateEditDataFinal, u"DataFinal", 532, 12, 180);
    // The memo's caption is placed on its own at y 72, 18 pixels above the memo at y 90.
    LabelOcorrenciaManual = place.Caption(QStringLiteral("LabelOcorrenciaManual"), 16, 72);
    place.Control(MemoOcorrencia, u"Ocorrencia", 16, 90, 696, 180);
}

std::unique_ptr<TBasePresenter> TFormSubViewContratoAlterarMotivoEncerramento::createPresenter()
{
    return TBasePresenter::Create<TAlterarMotivoEncerramentoContratoPresenter>();
}

void TFormSubViewContratoAlterarMotivoEncerramento::fillListControl()
{
    TManagerControl &manager = FPresenter->ManagerControls();
    // Typed text is upper-cased and capped at 100 characters; the record the lookup finds is the
    // one whose Id the save reads through ItemControl("EditMotivo").
    manager.Bind(EditMotivo, QStringLiteral("Motivo do Encerramento"))
        .Upper()
        .MaxLength(100)
        .Caption(LabelMotivo)
        .Lookup(QStringLiteral("TPesquisaMotivo"), QStringLiteral("09"));
    // Because FormCreate clears the bound controls on opening, this default shows today's date
    // each time the view opens.
    manager.Bind(DateEditDataFinal, QStringLiteral("Data Encerramento"))
        .MaxLength(10)
        .Default(TValueDefault::Today())
        .Caption(LabelDataFinal);
    manager.Bind(MemoOcorrencia, QStringLiteral("Ocorrência Manual"))
        .Upper()
        .MaxLength(255)
        .Caption(LabelOcorrenciaManual);
}

void TFormSubViewContratoAlterarMotivoEncerramento::RectangleGravarClick()
{
    // QString::isEmpty is true only for zero length, so a memo holding only spaces passes; an
    // empty one raises a WARNING-prefixed exception before any question.
    const QString ocorrencia = MemoOcorrencia->linesText();
    if (ocorrencia.isEmpty())
        throw Exception(
            Format(QStringLiteral("WARNING:É necessário preencher o campo %s para prosseguir."),
                   { QStringLiteral("ocorrência manual") }));
    // A date typed in part is refused before the question.
    const TDateTime dataFinal = DateEditDataFinal->date();
    // Any answer other than yes leaves the view as typed and sends nothing.
    if (!confirmar(QStringLiteral("a alteração do motivo de encerramento do contrato")))
        return;

    // The worker reads only this copy, never the view.
    auto alteracao = std::make_shared<TAlterarMotivoEncerramentoContratoDto>();
    // Comes from SetIdContrato and is 0 if the host never called it.
    alteracao->Id = FIdContrato;
    // The Id of the record the lookup resolved; the base's conferir has already refused a typed
    // reason left without a record.
    alteracao->IdMotivo = FPresenter->ItemControl(QStringLiteral("EditMotivo"))->Id;
    alteracao->DataFinal = dataFinal;
    alteracao->OcorrenciaManual = ocorrencia;
    // The same change whose reply never came is asked about before it goes again: its manual
    // occurrence would be recorded twice.
    if (!TContratoPresenter::AcaoAlterarMotivoEncerramento(*alteracao).Liberar())
        return;
    // Shared so that the flag set by the worker outlives that lambda and is still readable in the
    // completion handler.
    auto aceita = std::make_shared<bool>(false);
    // The work reads only what was copied from the controls.
    RunLongActionThen(
        [alteracao, aceita] {
            // The contract presenter's action shows the outcome itself.
            *aceita = TBasePresenter::Create<TContratoPresenter>()->AlterarMotivoEncerramento(
                *alteracao);
        },
        [this, aceita](bool AFalhou) {
            // A worker failure or a refusal leaves the view open with its values, so the user can
            // correct and retry.
            if (!AFalhou && *aceita)
                SpeedButtonClose->OnClick(SpeedButtonClose);
        });
}
