/*
 * Builds a row of the member-plan check-list in code, binds its date and reason controls through
 * its own control manager, and keeps each link's tick, dates and reason in step with two tables.
 * New fills a row from the current record of the work table, and MostrarVinculos wires every row
 * so each tick or data change is written back into that record by gravarNoTrabalho; rows built
 * again therefore come back as the clerk left them. OferecerVinculos and AcrescentarVinculo append
 * links for plans or members that have none yet. At save, ConferirLinhas runs first over all rows,
 * then gravarVinculo writes each row into the contract's links and keeps the removed-ids list.
 */
#include "App.Adapter.Frame.PlanoDependenteContrato.h"

#include "App.Base.Presenter.Of.h"
#include "App.Lib.Application.h"
#include "App.Lib.FrameList.h"
#include "App.Lib.ItemControl.h"
#include "App.Lib.ManagerControls.h"
#include "App.Lib.TableWalk.h"
#include "App.Lib.Theme.h"
#include "App.Presenter.PlanoDependenteContrato.h"

#include "Align.h"
#include "CheckBox.h"
#include "DateEdit.h"
#include "Edit.h"
#include "Events.h"
#include "Label.h"
#include "MemTable.h"
#include "ScrollBox.h"
#include "Shapes.h"
#include "SpeedButton.h"

#include <algorithm>
#include <utility>

TPlanoDependenteContratoFrameAdapter::TPlanoDependenteContratoFrameAdapter(QWidget *AOwner,
                                                                           const QString &name)
    : TFrameBaseAdapterCadastro(AOwner, name)
    , m_managerControls(std::make_unique<TManagerControl>())
{
    // The row offers no edit, remove or view, so the whole button strip is hidden.
    LayoutButtons->setVisible(false);
    LabelDescricao = AddLabel(QStringLiteral("LabelDescricao"), QString(), 184, 8);
    CheckBoxIsAtivo = new TCheckBox(LayoutBackground, QStringLiteral("CheckBoxIsAtivo"));
    CheckBoxIsAtivo->setPosition(150, 8);
    CheckBoxIsAtivo->setSize(24, 19);
    LabelDataInicial = AddLabel(QStringLiteral("LabelDataInicial"), QString(), 184, 36);
    DateEditDataInicial = new TDateEdit(LayoutBackground, QStringLiteral("DateEditDataInicial"));
    DateEditDataInicial->setPosition(184, 54);
    DateEditDataInicial->setSize(120, 26);
    LabelDataFinal = AddLabel(QStringLiteral("LabelDataFinal"), QString(), 316, 36);
    DateEditDataFinal = new TDateEdit(LayoutBackground, QStringLiteral("DateEditDataFinal"));
    DateEditDataFinal->setPosition(316, 54);
    DateEditDataFinal->setSize(120, 26);
    LabelMotivo = AddLabel(QStringLiteral("LabelMotivo"), QString(), 448, 36);
    EditMotivo = new TEdit(LayoutBackground, QStringLiteral("EditMotivo"));
    EditMotivo->setPosition(448, 54);
    EditMotivo->setSize(260, 26);
    // The row is fixed at 90 high: captions start at 36 and controls at 54, and a control 26 high
    // ends at 80, inside the row.
    setSize(width(), 90);
    SetupLabels();
    // The labels took their places for the screen: the box goes before the description and
    // each control under its caption.
    CheckBoxIsAtivo->setPosition(LabelDescricao->x(), LabelDescricao->y());
    // The description moves 28 to the right of where the box now stands: the box's 24 of width
    // plus a gap of 4.
    LabelDescricao->setPositionX(LabelDescricao->x() + 28);
    LabelDescricao->setSize(420, LabelDescricao->height());
    const int left = CheckBoxIsAtivo->x();
    const int captionY = LabelDataInicial->y();
    // The three pairs are laid left to right from the box's x, 12 apart. With left at L, the
    // initial date takes L, the final date L + 132 (its 120 plus 12) and the reason L + 264.
    int x = left;
    for (auto [caption, control] :
         { std::pair<TLabel *, QWidget *> { LabelDataInicial, DateEditDataInicial },
           { LabelDataFinal, DateEditDataFinal },
           { LabelMotivo, EditMotivo } }) {
        caption->move(x, captionY);
        // Each control sits 2 below the bottom of its own caption, so a taller caption pushes its
        // control down.
        control->move(x, captionY + caption->height() + 2);
        x += control->width() + 12;
    }

    // CheckBoxIsAtivoChange, run at the end of construction, looks up all three names through
    // ItemControl, which raises for a name never bound, so these bindings must be known by then.
    m_managerControls->SetProcFillListControl([this] {
        TManagerControl &manager = *m_managerControls;
        manager.Bind(CheckBoxIsAtivo, QString()).Default(QStringLiteral("TRUE"));
        // The sender is ignored, and dadosAlterados reports only while the box is ticked.
        const auto alterado = [this](QObject *) { dadosAlterados(); };
        manager.Bind(DateEditDataInicial, QStringLiteral("Data Inicial"))
            .MaxLength(10)
            .OnChange(alterado)
            .Caption(LabelDataInicial);
        manager.Bind(DateEditDataFinal, QStringLiteral("Data Final"))
            .MaxLength(10)
            .OnChange(alterado)
            .Caption(LabelDataFinal);
        // The reason's id is known once its lookup has found it (or gone with its text).
        manager.Bind(EditMotivo, QStringLiteral("Motivo do Encerramento"))
            .Lookup(QStringLiteral("TPesquisaMotivo"), QStringLiteral("09"))
            .Upper()
            .MaxLength(100)
            .OnPesquisa([this](TBaseDto *, TTypeEventProc) { dadosAlterados(); })
            .Caption(LabelMotivo);
    });
    // Every change, also one made by code, goes through the check handler.
    connect(CheckBoxIsAtivo, &QCheckBox::toggled, this, [this] {
        RunGuarded([this] { CheckBoxIsAtivoChange(); });
    });
    // The handler is run once by hand, so the stripe and the enabled state match the box from the
    // start. At this point ProcSelectParcela is unset, so nothing is reported.
    m_managerControls->Clear();
    CheckBoxIsAtivoChange();
}

// Defined here rather than in the header, so the unique_ptr is destroyed where TManagerControl is
// a complete type.
TPlanoDependenteContratoFrameAdapter::~TPlanoDependenteContratoFrameAdapter() = default;

TItemControl *
TPlanoDependenteContratoFrameAdapter::FindItemControl(const QString &AComponentName) const
{
    // May give null for a name never bound; gravarNoTrabalho and gravarVinculo check the reason's
    // item before reading its Id.
    return m_managerControls->FindItemControl(AComponentName);
}

TItemControl *TPlanoDependenteContratoFrameAdapter::ItemControl(const QString &AComponentName) const
{
    return m_managerControls->ItemControl(AComponentName);
}

void TPlanoDependenteContratoFrameAdapter::CheckBoxIsAtivoChange()
{
    const bool ativo = CheckBoxIsAtivo->isChecked();
    RectangleColorStatus->setFillColor(
        ativo ? AtivoColor
              : TApplicationZunta::GetInstance().ThemeApp().ColorFinanceiro().TipoDespesa);
    // Unticking clears each control before disabling it, so a later write reads empty dates and
    // reason. Ticking only enables them again, and they stay empty until typed.
    for (const char *name : { "DateEditDataInicial", "DateEditDataFinal", "EditMotivo" }) {
        TItemControl *item = ItemControl(QLatin1String(name));
        if (!ativo)
            item->Clear();
        SetInputEnabled(item->Control(), ativo);
    }
    // The flag holds back one report only and is reset either way. A flag set by New therefore
    // covers just its own setChecked(false).
    if (!NaoVerificarSelecao && ProcSelectParcela)
        ProcSelectParcela(this);
    NaoVerificarSelecao = false;
}

void TPlanoDependenteContratoFrameAdapter::dadosAlterados()
{
    // An unticked row's controls are cleared and disabled: what it holds is no choice.
    if (ProcAlterarDados && CheckBoxIsAtivo->isChecked())
        ProcAlterarDados(this);
}

TPlanoDependenteContratoFrameAdapter *TPlanoDependenteContratoFrameAdapter::New(
    QWidget *AParent, TMemTable &ADataSet, const QString &ADescricao)
{
    auto *row = new TPlanoDependenteContratoFrameAdapter(AParent);
    const auto field
        = [&ADataSet](const QString &AColumn) { return ADataSet.FieldByName(AColumn); };
    const TField *id = field(QStringLiteral("ID"));
    // Tag holds the link's id, 0 or less for a link not stored yet. gravarVinculo writes it as ID
    // and matches it against the removed list.
    row->Tag = id->AsLargeInt();
    row->TagString = id->DisplayText();
    row->LabelID->setText(id->DisplayText());
    row->LabelDescricao->setText(field(ADescricao)->AsString());
    row->IdPessoa = field(QStringLiteral("ID_PESSOA"))->AsLargeInt();
    row->IdPlano = field(QStringLiteral("ID_PLANO"))->AsLargeInt();
    row->PrimeiroVencimento = field(QStringLiteral("PRIMEIRO_VENCIMENTO"))->AsDateTime();
    // Negative ids are raised to 0, so any value at or below 0 reads as "not saved". For example,
    // -3 becomes 0.
    row->IdPlanoPeriodoContrato = std::max<std::int64_t>(
        field(QStringLiteral("ID_PLANO_PERIODO_CONTRATO"))->AsLargeInt(), 0);
    row->IdDependenteContrato
        = std::max<std::int64_t>(field(QStringLiteral("ID_DEPENDENTE_CONTRATO"))->AsLargeInt(), 0);
    row->IdRegistroDependente = field(QStringLiteral("ID_REGISTRO_DEPENDENTE"))->AsLargeInt();
    row->IdRegistroPlanoPeriodo = field(QStringLiteral("ID_REGISTRO_PLANO_PERIODO"))->AsLargeInt();
    row->ItemControl(QStringLiteral("DateEditDataInicial"))
        ->SetValueControl(field(QStringLiteral("DATA_INICIAL"))->DisplayText());
    row->ItemControl(QStringLiteral("DateEditDataFinal"))
        ->SetValueControl(field(QStringLiteral("DATA_FINAL"))->DisplayText());
    const std::int64_t motivo = field(QStringLiteral("ID_MOTIVO"))->AsLargeInt();
    // Only a positive reason id goes through the item control; 0 or a negative id falls back to
    // the raw text.
    if (motivo > 0)
        row->ItemControl(QStringLiteral("EditMotivo"))->SetValueControl(QString::number(motivo));
    else
        // A reason typed and not looked up yet comes back as the clerk left it, for the save to
        // look it up (or refuse it) as it does for the row that was never rebuilt.
        row->EditMotivo->setText(field(QStringLiteral("MOTIVO"))->AsString());
    // Unticking runs CheckBoxIsAtivoChange, which clears the dates and reason set above, so a
    // switched-off row shows them empty. ProcAlterarDados is still unset, so this fill writes
    // nothing back.
    if (field(QStringLiteral("IS_DESATIVADO"))->AsBoolean()) {
        row->NaoVerificarSelecao = true;
        row->CheckBoxIsAtivo->setChecked(false);
    }
    return row;
}

QList<TPlanoDependenteContratoFrameAdapter *>
TPlanoDependenteContratoFrameAdapter::RowsOf(TVertScrollBox *ABox)
{
    QList<TPlanoDependenteContratoFrameAdapter *> linhas;
    // Only children that cast to this row type are kept; the box's other controls are skipped.
    for (QWidget *control : ABox->controls())
        if (auto *row = qobject_cast<TPlanoDependenteContratoFrameAdapter *>(control))
            linhas << row;
    return linhas;
}

void TPlanoDependenteContratoFrameAdapter::MarcarTodos(TVertScrollBox *ABox, bool AMarcado)
{
    // Qt emits toggled only on a real change, so rows already at AMarcado run nothing. Each row
    // that flips reaches its own ProcSelectParcela.
    for (TPlanoDependenteContratoFrameAdapter *row : RowsOf(ABox))
        row->CheckBoxIsAtivo->setChecked(AMarcado);
}

TPlanoDependenteContratoFrameAdapter::TCabecalhoVinculos
TPlanoDependenteContratoFrameAdapter::NovoCabecalho(QWidget *ALayoutControls, const QString &AName)
{
    // Within the record area, not in its title strip, which takes no clicks.
    TCabecalhoVinculos cabecalho;
    cabecalho.Rectangle = new TRectangle(ALayoutControls, AName);
    // The starting geometry places the strip 40 down and 36 high, and the top alignment then lets
    // the layout set its final place.
    cabecalho.Rectangle->setGeometry(0, 40, ALayoutControls->width(), 36);
    cabecalho.Rectangle->setAlign(TAlignLayout::Top);
    cabecalho.Rectangle->setStrokeColor(TAlphaColors::Null);
    cabecalho.Rectangle->setFillColor(TAlphaColors::Null);
    cabecalho.ButtonMarcar = new TSpeedButton(cabecalho.Rectangle, QStringLiteral("ButtonMarcar"));
    cabecalho.ButtonMarcar->setText(QStringLiteral("Selecionar Todos"));
    cabecalho.ButtonMarcar->setGeometry(8, 4, 140, 28);
    cabecalho.ButtonDesmarcar
        = new TSpeedButton(cabecalho.Rectangle, QStringLiteral("ButtonDesmarcar"));
    cabecalho.ButtonDesmarcar->setText(QStringLiteral("Desmarcar Todos"));
    cabecalho.ButtonDesmarcar->setGeometry(156, 4, 140, 28);
    cabecalho.Rectangle->setVisible(false);
    return cabecalho;
}

void TPlanoDependenteContratoFrameAdapter::gravarNoTrabalho(TMemTable &ATrabalho,
                                                            const QString &AFiltro) const
{
    // A closed work table takes nothing.
    if (!ATrabalho.Active())
        return;
    const TDataSetFilterKeeper keeper(ATrabalho);
    ATrabalho.SetFilter(AFiltro);
    ATrabalho.SetFiltered(true);
    // No link matches the filter, so nothing is written.
    if (ATrabalho.RecordCount() == 0)
        return;
    // Only the first record the filter finds is edited.
    ATrabalho.First();
    ATrabalho.Edit();
    const auto field = [&ATrabalho](const char *AColumn) {
        return ATrabalho.FieldByName(QLatin1String(AColumn));
    };
    const TItemControl *motivo = FindItemControl(QStringLiteral("EditMotivo"));
    // The stored flag is the inverse of the tick: unticked means switched off.
    field("IS_DESATIVADO")->SetAsBoolean(!CheckBoxIsAtivo->isChecked());
    // Written on every change of the row: a date still being typed is left out, never raised.
    if (!DateEditDataInicial->holdsInvalidDate())
        field("DATA_INICIAL")->SetAsDateTime(DateEditDataInicial->date());
    if (!DateEditDataFinal->holdsInvalidDate())
        field("DATA_FINAL")->SetAsDateTime(DateEditDataFinal->date());
    // The id is 0 when the reason has no item or no id, but MOTIVO keeps the typed text either
    // way. New shows that text again when the id is 0.
    field("ID_MOTIVO")->SetAsLargeInt(motivo ? motivo->Id : 0);
    field("MOTIVO")->SetAsString(EditMotivo->text());
    ATrabalho.Post();
}

void TPlanoDependenteContratoFrameAdapter::ConferirLinhas(
    const QList<TPlanoDependenteContratoFrameAdapter *> &ARows)
{
    for (const TPlanoDependenteContratoFrameAdapter *row : ARows) {
        // These calls are made only for what they raise on bad input, and their values are
        // dropped. The first failing row stops the walk, so no row is written.
        row->DateEditDataInicial->date();
        row->DateEditDataFinal->date();
        row->ManagerControls().ConfirmPesquisas();
    }
}

void TPlanoDependenteContratoFrameAdapter::gravarVinculo(TMemTable &ALinks,
                                                         const TVinculoPlano &AVinculo,
                                                         QStringList *ARemovidos) const
{
    // Read before the link is touched: a date typed in part leaves it as it was.
    const TDateTime dataInicial = DateEditDataInicial->date();
    // Both dates are read before any record enters Edit or Append, so a raise here leaves ALinks
    // untouched.
    const TDateTime dataFinal = DateEditDataFinal->date();
    if (!ALinks.Active())
        ALinks.Open();
    // Per the header, the table's filter and current row are put back when this goes out of scope.
    const TWholeTable whole(ALinks);
    const auto field
        = [&ALinks](const char *AColumn) { return ALinks.FieldByName(QLatin1String(AColumn)); };
    bool achado = false;
    // The walk runs from the first record until a link matches both the member and the plan of a
    // period. The cursor stays on that match, which Edit then takes.
    for (ALinks.First(); !ALinks.Eof() && !achado;) {
        achado = VinculoDoDependente(
                     ALinks, IdDependenteContrato, AVinculo.IdRegistroDependente, AVinculo.IdPessoa)
            && VinculoDoPlanoPeriodo(ALinks,
                                     AVinculo.IdPlanoPeriodoContrato,
                                     AVinculo.IdRegistroPlanoPeriodo,
                                     AVinculo.IdPlano,
                                     AVinculo.PrimeiroVencimento);
        if (!achado)
            ALinks.Next();
    }
    // A stored link the contract no longer holds while it is listed as removed went with its
    // member or its plan of a period: a row shown before that is not brought back by it.
    if (!achado && Tag > 0 && ARemovidos && ARemovidos->contains(QString::number(Tag)))
        return;
    if (achado)
        ALinks.Edit();
    else
        ALinks.Append();
    const TItemControl *motivo = FindItemControl(QStringLiteral("EditMotivo"));
    field("ID_PESSOA")->SetAsLargeInt(AVinculo.IdPessoa);
    field("DEPENDENTE")->SetAsString(AVinculo.Dependente);
    field("ID_PLANO")->SetAsLargeInt(AVinculo.IdPlano);
    field("PLANO")->SetAsString(AVinculo.Plano);
    field("PRIMEIRO_VENCIMENTO")->SetAsDateTime(AVinculo.PrimeiroVencimento);
    // A saved plan's links carry it, so the next writer finds them by it.
    field("ID_PLANO_PERIODO_CONTRATO")->SetAsLargeInt(AVinculo.IdPlanoPeriodoContrato);
    // A stored link keeps its member, also one the contract's own read never brought.
    if (IdDependenteContrato > 0)
        field("ID_DEPENDENTE_CONTRATO")->SetAsLargeInt(IdDependenteContrato);
    // The rows it belongs to, so no other road takes it for another row of the same values.
    if (AVinculo.IdRegistroDependente != 0)
        field("ID_REGISTRO_DEPENDENTE")->SetAsLargeInt(AVinculo.IdRegistroDependente);
    if (AVinculo.IdRegistroPlanoPeriodo != 0)
        field("ID_REGISTRO_PLANO_PERIODO")->SetAsLargeInt(AVinculo.IdRegistroPlanoPeriodo);
    field("ID_MOTIVO")->SetAsLargeInt(motivo ? motivo->Id : 0);
    field("MOTIVO")->SetAsString(EditMotivo->text());
    field("DATA_INICIAL")->SetAsDateTime(dataInicial);
    field("DATA_FINAL")->SetAsDateTime(dataFinal);
    field("IS_DESATIVADO")->SetAsBoolean(!CheckBoxIsAtivo->isChecked());
    // A stored link keeps its id; a new one is written with 0.
    field("ID")->SetAsLargeInt(Tag > 0 ? Tag : 0);
    ALinks.Post();
    // Only stored links (Tag above 0) touch the removed list, and only when a list was given.
    if (Tag <= 0 || !ARemovidos)
        return;
    const QString id = QString::number(Tag);
    // Ticking removes every "57" entry; unticking adds one only when absent, so the list never
    // holds it twice.
    if (CheckBoxIsAtivo->isChecked())
        ARemovidos->removeAll(id);
    else if (!ARemovidos->contains(id))
        ARemovidos->append(id);
}

void TPlanoDependenteContratoFrameAdapter::OferecerVinculos(TMemTable &ATrabalho,
                                                            TMemTable *AOrigem,
                                                            const TOferta &AOferta)
{
    // A null AOrigem offers nothing, but the work table's filter is still cleared below.
    if (AOrigem)
        ForEachWholeRow(*AOrigem, [&] {
            try {
                const auto [filtro, vinculo] = AOferta(*AOrigem);
                ATrabalho.SetFilter(filtro);
                ATrabalho.SetFiltered(true);
                // A link is appended only when the filter finds none, so offering twice adds no
                // duplicate.
                if (ATrabalho.RecordCount() == 0)
                    AcrescentarVinculo(ATrabalho, vinculo);
            } catch (const std::exception &) {
                // A failed offer cancels any Append or Edit it left open, so the next row starts
                // in Browse. The exception goes no further.
                if (ATrabalho.State() != TDataSetState::Browse)
                    ATrabalho.Cancel();
            }
        });
    ATrabalho.SetFilter(QString());
    ATrabalho.SetFiltered(false);
}

void TPlanoDependenteContratoFrameAdapter::MostrarVinculos(TFrameList &ALista,
                                                           TVertScrollBox *ABox,
                                                           TBasePresenter *APresenter,
                                                           const QString &ADescricao,
                                                           TFiltroVinculo AFiltro)
{
    // The presenter's info table is the work table that every row is read from and written back
    // to.
    TMemTable *trabalho = &APresenter->DataSetInfo();
    ALista.SetVertScroll(ABox);
    ALista.SetPresenter(APresenter);
    ALista.SetProcFillFrameItem(
        [ABox, ADescricao, AFiltro, trabalho](TMemTable &ADataSet, TFrameBaseAdapter *&AFrame) {
            auto *row = New(ABox, ADataSet, ADescricao);
            // The tick, dates and reason stay the record's own until it is saved: an edit left
            // unsaved takes its unticked links away with it.
            const auto noTrabalho = [AFiltro, trabalho](TFrameBaseAdapter *AFrame) {
                // Both procedures are called with the row itself, so the frame is always one built
                // by New here.
                const auto *linha = static_cast<TPlanoDependenteContratoFrameAdapter *>(AFrame);
                linha->gravarNoTrabalho(*trabalho, AFiltro(*linha));
            };
            // A change of the box and a change of the data go the same way. Both are set only
            // after New returns, so filling the row writes nothing.
            row->ProcSelectParcela = noTrabalho;
            row->ProcAlterarDados = noTrabalho;
            AFrame = row;
        });
    ALista.ClearList();
    ALista.SetDataSetToFrame(true);
}

void TPlanoDependenteContratoFrameAdapter::AcrescentarVinculo(TMemTable &ATrabalho,
                                                              const TVinculoOferecido &AVinculo)
{
    ATrabalho.Append();
    ATrabalho.FieldByName(QStringLiteral("ID_PLANO_PERIODO_CONTRATO"))
        ->SetAsLargeInt(AVinculo.IdPlanoPeriodoContrato);
    ATrabalho.FieldByName(QStringLiteral("ID_PLANO"))->SetAsLargeInt(AVinculo.IdPlano);
    ATrabalho.FieldByName(QStringLiteral("PRIMEIRO_VENCIMENTO"))
        ->SetAsDateTime(AVinculo.PrimeiroVencimento);
    ATrabalho.FieldByName(AVinculo.ColunaDescricao)->SetAsString(AVinculo.Descricao);
    ATrabalho.FieldByName(QStringLiteral("ID_PESSOA"))->SetAsLargeInt(AVinculo.IdPessoa);
    ATrabalho.FieldByName(QStringLiteral("ID_REGISTRO_DEPENDENTE"))
        ->SetAsLargeInt(AVinculo.IdRegistroDependente);
    ATrabalho.FieldByName(QStringLiteral("ID_REGISTRO_PLANO_PERIODO"))
        ->SetAsLargeInt(AVinculo.IdRegistroPlanoPeriodo);
    ATrabalho.FieldByName(QStringLiteral("IS_DESATIVADO"))->SetAsBoolean(!AVinculo.Ativo);
    // Only an offer that starts on gets today as its start date; one that starts off leaves
    // DATA_INICIAL as appended.
    if (AVinculo.Ativo)
        ATrabalho.FieldByName(QStringLiteral("DATA_INICIAL"))->SetAsDateTime(Date());
    ATrabalho.Post();
}
