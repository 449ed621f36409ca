/*
 * Runs the collection schedule window: its edit panel takes a contract, a collector, a date, a
 * time and a note, and its list rows open the holder's scheduling-history menu. Finding a contract
 * limits the collector lookup to that contract. Unless a record is being read, it also proposes
 * the last collector found for the contract and the contract's collection time, and clearing the
 * contract takes those proposals back. m_idContratoDoColaborador remembers the contract the shown
 * collector belongs to, so only a change of contract clears the collector. The collector lookup
 * refuses to open while no contract is chosen.
 */
#include "App.Form.Cadastro.AgendaCobranca.h"

#include "App.Lib.Exception.h"
#include "App.Lib.ItemControl.h"
#include "App.Lib.ManagerControls.h"
#include "App.Lib.Pesquisa.h"
#include "App.Lib.Placement.h"
#include "App.Service.Colaborador.h"
#include "Common.Dto.Colaborador.h"
#include "Common.Dto.Contrato.h"

#include "DateEdit.h"
#include "DateTime.h"
#include "Edit.h"
#include "FormatSettings.h"
#include "Label.h"
#include "Memo.h"
#include "ScrollBox.h"
#include "Shapes.h"
#include "SpeedButton.h"
#include "SysUtils.h"

ZUNTA_REGISTER_FORM(TFormCadastroAgendaCobranca)

TFormCadastroAgendaCobranca::TFormCadastroAgendaCobranca(QWidget *AParent)
    : TFormOf(QStringLiteral("TFormCadastroAgendaCobranca"),
              AParent,
              QStringLiteral("Período do Inicial"),
              QStringLiteral("Período do Final"))
{
    setWindowTitle(QStringLiteral("AGENDAMENTO DE COBRANÇAS"));
    const TPlacement place(VertScrollBoxControls->content(), 18, 30);
    place.Field(LabelContrato, EditContrato, u"Contrato", 8, 8, 400);
    place.Field(LabelColaborador, EditColaborador, u"Colaborador", 418, 8, 400);
    place.Field(LabelData, DateEditData, u"Data", 8, 66, 160);
    place.Field(LabelHora, EditHora, u"Hora", 178, 66, 120);
    LabelObservacao = place.Caption(QStringLiteral("LabelObservacao"), 8, 124);
    place.Control(MemoObservacao, u"Observacao", 8, 142, 810, 120);

    // The collector's lookup won't open without a contract, so focus starts on the contract.
    SetControlFocus(EditContrato);
}

void TFormCadastroAgendaCobranca::FormCreate()
{
    TFormOf::FormCreate();
    // The same flag enablePanelFilter sets, set here at creation once the base FormCreate has run.
    FEnabledPanelFilter = true;
}

void TFormCadastroAgendaCobranca::fillListControl()
{
    TFormBaseFiltroCobranca::fillListControl();
    TManagerControl &manager = FPresenter->ManagerControls();
    manager.Bind(EditContrato, QStringLiteral("Contrato"))
        .Required()
        .Upper()
        .MaxLength(100)
        .Caption(LabelContrato)
        .Lookup(QStringLiteral("TPesquisaContrato"))
        .OnPesquisa([this](TBaseDto *ARecord, TTypeEventProc AEvent) {
            // Only a search hands a record on; any other event, or a record that isn't a contract,
            // counts as the contract gone.
            afterPesquisaContrato(AEvent == TTypeEventProc::epSearch
                                      ? dynamic_cast<const TContratoDto *>(ARecord)
                                      : nullptr);
        });
    manager.Bind(EditColaborador, QStringLiteral("Cobrador"))
        .Required()
        .Upper()
        .MaxLength(100)
        .Caption(LabelColaborador)
        .Lookup(QStringLiteral("TPesquisaColaborador"))
        .BeforeSearch([this](TItemControl *) {
            // A missing contract control or an Id of 0 counts as no contract chosen.
            const TItemControl *contrato = FPresenter->FindItemControl(EditContrato->objectName());
            // Raised, the warning is shown and the lookup never opens.
            if (!contrato || contrato->Id == 0)
                throw Exception(Format(
                    QStringLiteral("WARNING:Não é possível realizar a pesquisa sem um filtro de "
                                   "%s ativo."),
                    { QStringLiteral("contrato") }));
        });
    manager.Bind(DateEditData, QStringLiteral("Data de Cobrança"))
        .Required()
        .MaxLength(10)
        .Caption(LabelData);
    manager.Bind(EditHora, QStringLiteral("Hora de Cobrança"))
        .Required()
        .Format(TFormatterEdit::Time)
        .MaxLength(10)
        .Caption(LabelHora);
    manager.Bind(MemoObservacao, QStringLiteral("Observação"))
        .Upper()
        .MaxLength(1000)
        .Caption(LabelObservacao);
}

void TFormCadastroAgendaCobranca::afterPesquisaContrato(const TContratoDto *AContrato)
{
    TItemControl *colaborador = FPresenter->FindItemControl(EditColaborador->objectName());
    // Without a collector control there is nothing to limit or propose.
    if (!colaborador)
        return;
    // The contract cleared or typed over takes back only the collector and time it proposed;
    // another contract found takes away the former's collector, since the collectors are the
    // contract's.
    if (!AContrato) {
        // The collector lookup is no longer limited to a contract.
        colaborador->ValueFixFilter.clear();
        colaborador->TakeBackProposal([&] { colaborador->Clear(EditColaborador); });
        if (TItemControl *hora = FPresenter->FindItemControl(EditHora->objectName()))
            hora->TakeBackProposal([hora] { hora->Clear(); });
        return;
    }
    const TItemControl *contrato = FPresenter->FindItemControl(EditContrato->objectName());
    // For example, a collector chosen under contract 5 is cleared when contract 8 is then found by
    // hand. Finding contract 5 again keeps it, and so does any find made while a record fills the
    // form.
    if (m_idContratoDoColaborador != AContrato->Id && !FIsFillForm
        && !(contrato && contrato->IsFillForm))
        colaborador->Clear(EditColaborador);
    // Recorded even when nothing was cleared, so the next comparison is made against this
    // contract.
    m_idContratoDoColaborador = AContrato->Id;
    // The contract id as text, such as "8", limits the collector lookup and is the filter of the
    // search below.
    colaborador->ValueFixFilter = QString::number(AContrato->Id);
    // A record being read brings its own collector and time; a contract a save confirms
    // proposes none.
    if (FIsFillForm || !TItemControl::PickProposes())
        return;
    // Into an empty collector and time, or ones that still show the former contract's proposal.
    colaborador->Propose(
        [&] {
            std::int64_t idColaborador = 0;
            try {
                // Off the main thread, under the busy sign: the window paints meanwhile and a
                // close is taken.
                std::optional<TObjectList<TColaboradorDto>> colaboradores;
                // Copied before the worker starts, so the worker reads a local string rather than
                // the control.
                const QString contrato = colaborador->ValueFixFilter;
                {
                    // The busy sign ends with this block, before the result is read.
                    const TBusySign busy(*this);
                    TBasePresenter::runOffMainThread([&colaboradores, &contrato] {
                        colaboradores = TColaboradorService().findByFilter<TColaboradorDto>(
                            QString(), contrato, 1, 100);
                    });
                }
                // The last collector of the returned list is the one proposed.
                if (colaboradores && !colaboradores->empty())
                    idColaborador = colaboradores->back()->Id;
            } catch (...) {
                // Only a proposal: a search that failed is told, and the clerk chooses the
                // collector. Closed meanwhile, the step ends here: nothing more is proposed, and
                // nothing is told.
                TPesquisa::TellFailure(std::current_exception());
            }
            // An empty list or a failed search leaves 0, and then the field is not touched.
            if (idColaborador != 0)
                colaborador->SetValueControl(QString::number(idColaborador));
        },
        true);
    TItemControl *hora = FPresenter->FindItemControl(EditHora->objectName());
    // A HorarioCobranca of 0.0 counts as no collection time, so no time is proposed.
    if (hora && AContrato->HorarioCobranca != 0.0)
        hora->Propose(
            [&] {
                hora->SetValueControl(
                    FormatDateTime(QStringLiteral("hh:nn"), AContrato->HorarioCobranca));
            },
            true);
}

void TFormCadastroAgendaCobranca::afterFillForm()
{
    TFormBaseFiltroCobranca::afterFillForm();
    // The stored collector stands under the stored contract.
    const TItemControl *contrato = FPresenter->FindItemControl(EditContrato->objectName());
    // With the stored contract recorded, finding it again keeps the stored collector and only
    // another contract clears it; no contract control leaves 0.
    m_idContratoDoColaborador = contrato ? contrato->Id : 0;
}

void TFormCadastroAgendaCobranca::connectRow(TAgendaCobrancaFrameAdapter &ARow, TMemTable &)
{
    // Each row's side button reaches this window, which learns which row it was only through the
    // frame passed back.
    ARow.ProcMenuLateral = [this](TFrameBaseAdapter *AFrame) { procMenuLateralFrame(AFrame); };
}

void TFormCadastroAgendaCobranca::procMenuLateralFrame(TFrameBaseAdapter *AFrame)
{
    auto *row = qobject_cast<TAgendaCobrancaFrameAdapter *>(AFrame);
    // A frame of another type is ignored.
    if (!row)
        return;
    // The popup is titled with the headline's holder name and opened for the row's holder id.
    abrirMenuLateral(row->LabelTitular->text(), row->IdPessoa);
}
