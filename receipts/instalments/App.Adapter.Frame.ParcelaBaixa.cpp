/*
 * Builds and drives one settlement row for an open instalment. The constructor lays out labels, a
 * selection box and four amount edits, binds them to a TManagerControl and wires the buttons to
 * procedures the host supplies. fillRow loads the row from the table and snapshots the four
 * amounts. changeValor runs AplicarRegraValorParcela and writes amounts back under FBaixaParcial,
 * so the rule's own writes do not set it off again. FValorPendente and FUltimaRegra record which
 * amount the rule must run, or last ran, for, so that ParcelaBaixa() and rows built again can
 * settle it later, while static helpers walk a TFrameList's rows to refuse or carry over amounts
 * not yet saved.
 */
#include "App.Adapter.Frame.ParcelaBaixa.h"

#include "App.Lib.Centavos.h"
#include "App.Lib.Exception.h"
#include "App.Lib.FrameList.h"
#include "App.Lib.ItemControl.h"
#include "App.Lib.ManagerControls.h"
#include "App.Lib.Message.Form.h"
#include "App.Lib.Utils.h"
#include "Common.Dto.ParcelaBaixa.h"
#include "Common.Lib.Formatter.Edit.h"
#include "Common.Lib.Utils.h"

#include "CheckBox.h"
#include "Edit.h"
#include "FormatSettings.h"
#include "Label.h"
#include "MemTable.h"
#include "SpeedButton.h"

#include <QPointer>
#include <QScopeGuard>

#include <algorithm>
#include <functional>
#include <iterator>
#include <utility>

TParcelaBaixaFrameAdapter::TParcelaBaixaFrameAdapter(QWidget *AOwner, const QString &name)
    : TFrameBaseAdapter(AOwner, name)
    , FManagerControls(std::make_unique<TManagerControl>())
    , FParcelaBaixa(std::make_unique<TParcelaBaixaDto>())
{
    SpeedButtonRemover = AddButton(QStringLiteral("SpeedButtonRemover"),
                                   QStringLiteral("trashtoolbutton"),
                                   [this] { SpeedButtonRemoverClick(); });
    SpeedButtonRemover->setToolTip(QStringLiteral("Remover a parcela do sistema"));
    SpeedButtonRetirar = AddButton(QStringLiteral("SpeedButtonRetirar"),
                                   QStringLiteral("replytoolbutton"),
                                   [this] { SpeedButtonRetirarClick(); });
    SpeedButtonRetirar->setToolTip(QStringLiteral("Retirar da lista de cobranças"));
    SpeedButtonMenuLateral = AddButton(QStringLiteral("SpeedButtonMenuLateral"),
                                       QStringLiteral("bookmarkstoolbutton"),
                                       [this] { SpeedButtonMenuLateralClick(); });
    SpeedButtonMenuLateral->setToolTip(QStringLiteral("Mais ações"));
    SpeedButtonGravar = AddButton(QStringLiteral("SpeedButtonGravar"),
                                  QStringLiteral("donetoolbutton"),
                                  [this] { SpeedButtonGravarClick(); });
    SpeedButtonGravar->setToolTip(QStringLiteral("Gravar valores"));
    // The button area is widened by two 34-pixel slots, 68 pixels in all.
    LayoutButtons->setWidth(LayoutButtons->width() + 2 * 34);
    LabelTitleID->setVisible(false);
    LabelID->setVisible(false);
    // The id label stays hidden but is still bound to the ID column.
    AddColumn(LabelID, QStringLiteral("ID"));

    CheckBoxSelectParcela
        = new TCheckBox(LayoutBackground, QStringLiteral("CheckBoxSelectParcela"));
    CheckBoxSelectParcela->setPosition(96, 8);
    CheckBoxSelectParcela->setSize(24, 19);
    AddField(LabelTitleVencimento,
             LabelVencimento,
             { u"Vencimento", u"Vencimento:", 124, 204, 8, u"VENCIMENTO" });
    AddField(LabelTitleNumeroParcela,
             LabelNumeroParcela,
             { u"NumeroParcela", u"Parcela:", 300, 360, 8, u"NUMERO_SEQUENCIAL_PARCELA" });
    AddField(LabelTitleValorParcela,
             LabelValorParcela,
             { u"ValorParcela", u"Valor Parcela:", 460, 560, 8, u"VALOR_PARCELA" });
    AddField(
        LabelTitleCarteira, LabelCarteira, { u"Carteira", u"Carteira:", 660, 726, 8, u"CARTEIRA" });
    LabelDescricaoServico = AddLabel(QStringLiteral("LabelDescricaoServico"), QString(), 124, 28);
    AddColumn(LabelDescricaoServico, QStringLiteral("DESCRICAO_SERVICO"));

    // Adds a caption at y 50 and a 110 by 26 edit at y 68, and hands the caption back through
    // ALabel. The label name comes from the edit name without its first four letters:
    // "EditValorJuros" gives "LabelValorJuros".
    const auto amount
        = [this](const QString &AName, const QString &ATitle, int x, TLabel *&ALabel) {
              ALabel = AddLabel(QStringLiteral("Label") + AName.mid(4), ATitle, x, 50);
              auto *edit = new TEdit(LayoutBackground, AName);
              edit->setPosition(x, 68);
              edit->setSize(110, 26);
              return edit;
          };
    EditValorJuros
        = amount(QStringLiteral("EditValorJuros"), QStringLiteral("Juros:"), 124, LabelValorJuros);
    EditValorMulta
        = amount(QStringLiteral("EditValorMulta"), QStringLiteral("Multa:"), 246, LabelValorMulta);
    EditValorDesconto = amount(
        QStringLiteral("EditValorDesconto"), QStringLiteral("Descontos:"), 368, LabelValorDesconto);
    EditTotalBaixa
        = amount(QStringLiteral("EditTotalBaixa"), QStringLiteral("Baixa:"), 490, LabelTotalBaixa);
    // The row height is fixed at 104 pixels, enough for the amount edits.
    setSize(width(), 104);
    SetupLabels();
    // The labels took their places for the screen: each amount goes under its caption, as wide
    // as the room before the next one.
    const std::pair<TLabel *, TEdit *> amounts[] = { { LabelValorJuros, EditValorJuros },
                                                     { LabelValorMulta, EditValorMulta },
                                                     { LabelValorDesconto, EditValorDesconto },
                                                     { LabelTotalBaixa, EditTotalBaixa } };
    // Each edit goes 2 pixels under its caption. Its width is the gap to the next caption less 6,
    // capped at 110: captions at 124 and 246 leave 116, so the edit keeps 110, while captions 100
    // apart would give 94. The last edit, the total, keeps the 110 set by the lambda.
    for (std::size_t i = 0; i < std::size(amounts); ++i) {
        auto [caption, edit] = amounts[i];
        edit->move(caption->x(), caption->y() + caption->height() + 2);
        if (i + 1 < std::size(amounts))
            edit->setSize(std::min(110, amounts[i + 1].first->x() - caption->x() - 6), 26);
    }
    // The box sits 28 pixels left of the due-date title: with the title still at x 124, it lands
    // at 96, its first position.
    CheckBoxSelectParcela->move(LabelTitleVencimento->x() - 28, LabelTitleVencimento->y());

    FManagerControls->SetProcFillListControl([this] {
        TManagerControl &manager = *FManagerControls;
        // The selection box defaults to checked, so clearing the row selects it.
        manager.Bind(CheckBoxSelectParcela, QString()).Default(QStringLiteral("TRUE"));
        // The rule decides on the amount the clerk finished typing (leaving the edit, Enter, or
        // a save reading the row), never on the figures passed through while typing it.
        const auto money
            = [this, &manager](
                  TEdit *AEdit, const QString &ATitle, TLabel *ACaption, TValorAlterado AAlterado) {
                  // The manager's change handler only marks this amount as pending. It is skipped
                  // while FBaixaParcial is set, so amounts the rule writes are never marked.
                  manager.Bind(AEdit, ATitle)
                      .Format(TFormatterEdit::Valor)
                      .Decimals(2)
                      .Default(QStringLiteral("0,00"))
                      .Caption(ACaption)
                      .OnChange([this, AAlterado](QObject *) {
                          if (!FBaixaParcial)
                              FValorPendente = AAlterado;
                      });
                  // The edit's own change handler runs the rule for this amount. changeValor
                  // returns at once for writes made by writeAmount or by the Clear below.
                  AEdit->OnChange = [this, AAlterado](QObject *) { changeValor(AAlterado); };
              };
        money(EditValorJuros, QStringLiteral("Juros"), LabelValorJuros, TValorAlterado::Juros);
        money(EditValorMulta, QStringLiteral("Multa"), LabelValorMulta, TValorAlterado::Multa);
        money(EditValorDesconto,
              QStringLiteral("Descontos"),
              LabelValorDesconto,
              TValorAlterado::Descontos);
        money(EditTotalBaixa, QStringLiteral("Baixa"), LabelTotalBaixa, TValorAlterado::Total);
    });
    // Clearing applies the defaults without running the rule.
    FBaixaParcial = true;
    FManagerControls->Clear();
    // This must be reset before any user change, or changeValor would ignore every later edit.
    FBaixaParcial = false;
    FManagerControls->EnabledControls(false);
    // Connected only after Clear has checked the box by default, so building the row never calls
    // ProcSelectParcela.
    connect(CheckBoxSelectParcela, &QCheckBox::toggled, this, [this] {
        RunGuarded([this] {
            if (ProcSelectParcela)
                ProcSelectParcela(this);
        });
    });
}

TParcelaBaixaFrameAdapter::~TParcelaBaixaFrameAdapter() = default;

TItemControl *TParcelaBaixaFrameAdapter::FindItemControl(const QString &AComponentName) const
{
    return FManagerControls->FindItemControl(AComponentName);
}

TItemControl *TParcelaBaixaFrameAdapter::ItemControl(const QString &AComponentName) const
{
    return FManagerControls->ItemControl(AComponentName);
}

TValoresParcela TParcelaBaixaFrameAdapter::valores() const
{
    // A typed amount is read as its edit reads it ("60.50" is 60,50), never as its raw text.
    return { TUtils::StrEmptyToFloat(LabelValorParcela->text()),
             ValueFloat(EditValorJuros),
             ValueFloat(EditValorMulta),
             ValueFloat(EditValorDesconto),
             ValueFloat(EditTotalBaixa) };
}

// The flag makes the change handlers fired by this write neither mark a pending amount nor
// re-enter changeValor. The scope guard clears it even when SetValueControl throws.
void TParcelaBaixaFrameAdapter::writeAmount(TEdit *AEdit, const QString &AText)
{
    FBaixaParcial = true;
    const auto done = qScopeGuard([this] { FBaixaParcial = false; });
    ItemControl(AEdit->objectName())->SetValueControl(AText);
}

void TParcelaBaixaFrameAdapter::changeValor(TValorAlterado AAlterado)
{
    // Writes made by the rule itself, and by the constructor's Clear, end here.
    if (FBaixaParcial)
        return;
    // An amount that makes no value is left for the row's reading to refuse, naming it.
    for (const TEdit *edit : { EditValorJuros, EditValorMulta, EditValorDesconto, EditTotalBaixa })
        if (HoldsInvalidValue(edit))
            return;
    // The pending mark is cleared only once the rule really runs, so an amount refused above stays
    // pending for ParcelaBaixa() to try again. FUltimaRegra keeps this amount for TypedAmounts.
    FValorPendente.reset();
    FUltimaRegra = AAlterado;
    // The rule gives back only the amounts and enabled states it changes, and only those are
    // written below.
    const TRegraValorParcela regra = AplicarRegraValorParcela(valores(), AAlterado);
    if (regra.Juros)
        writeAmount(EditValorJuros, *regra.Juros);
    if (regra.Multa)
        writeAmount(EditValorMulta, *regra.Multa);
    if (regra.Descontos)
        writeAmount(EditValorDesconto, *regra.Descontos);
    if (regra.Total)
        writeAmount(EditTotalBaixa, *regra.Total);
    if (regra.TotalHabilitado)
        EditTotalBaixa->setEnabled(*regra.TotalHabilitado);
    if (regra.AcrescimosHabilitados) {
        EditValorJuros->setEnabled(*regra.AcrescimosHabilitados);
        EditValorMulta->setEnabled(*regra.AcrescimosHabilitados);
        EditValorDesconto->setEnabled(*regra.AcrescimosHabilitados);
    }
    // An empty message means the rule had nothing to tell the clerk.
    if (!regra.Mensagem.isEmpty())
        TAppUtils::MessageSystem(regra.Mensagem);
}

const TParcelaBaixaDto &TParcelaBaixaFrameAdapter::ParcelaBaixa()
{
    // An amount still being typed is settled by the rule before the row is read.
    if (FValorPendente)
        changeValor(*FValorPendente);
    // The id comes from the tag text that fillRow set from the ID column.
    FParcelaBaixa->Id = TUtils::StrEmptyToInt64(TagString);
    // Read after any pending rule has written its amounts, so the record carries the settled
    // figures.
    const TValoresParcela atual = valores();
    FParcelaBaixa->ValorJuros = atual.Juros;
    FParcelaBaixa->ValorMulta = atual.Multa;
    FParcelaBaixa->ValorDescontos = atual.Descontos;
    FParcelaBaixa->TotalBaixa = atual.Total;
    return *FParcelaBaixa;
}

void TParcelaBaixaFrameAdapter::fillRow(const TMemTable &ADataSet)
{
    const auto field
        = [&ADataSet](const char *AColumn) { return ADataSet.FieldByName(QLatin1String(AColumn)); };
    // Tag keeps the id as a number and TagString as text. The id lookups in this file read
    // TagString.
    const std::int64_t id = field("ID")->AsLargeInt();
    Tag = id;
    TagString = QString::number(id);
    IdCarteira = field("ID_CARTEIRA")->AsLargeInt();
    IsRenegociacao = field("IS_PARCELA_RENEGOCIACAO")->AsBoolean();
    IdParcelaCobrancaApi = field("ID_PARCELA_COBRANCA_API")->AsLargeInt();
    const double juros = field("VALOR_JUROS")->AsFloat();
    const double multa = field("VALOR_MULTA")->AsFloat();
    const double descontos = field("VALOR_DESCONTOS")->AsFloat();
    if (juros == 0 && multa == 0 && descontos == 0) {
        ItemControl(QStringLiteral("EditTotalBaixa"))
            ->SetValueControl(field("TOTAL_BAIXA")->DisplayText());
    } else {
        ItemControl(QStringLiteral("EditValorJuros"))
            ->SetValueControl(field("VALOR_JUROS")->DisplayText());
        ItemControl(QStringLiteral("EditValorMulta"))
            ->SetValueControl(field("VALOR_MULTA")->DisplayText());
        ItemControl(QStringLiteral("EditValorDesconto"))
            ->SetValueControl(field("VALOR_DESCONTOS")->DisplayText());
    }
    // The snapshot is taken after the edits are filled. The text list serves TypedAmounts and the
    // cents serve HoldsUnsavedAmounts, where -1 marks an amount that made no value.
    FValoresMontados.clear();
    FCentavosMontados.clear();
    for (const TEdit *edit :
         { EditValorJuros, EditValorMulta, EditValorDesconto, EditTotalBaixa }) {
        FValoresMontados << edit->text();
        FCentavosMontados.push_back(HoldsInvalidValue(edit) ? -1 : Centavos(ValueFloat(edit)));
    }
}

bool TParcelaBaixaFrameAdapter::HoldsUnsavedAmounts() const
{
    // Only fillRow fills four cents, so a row that was never filled never reports unsaved amounts.
    // During a save the row reports none.
    if (FGravando || FCentavosMontados.size() != 4)
        return false;
    // By value: an amount typed as it was ("0" over "0,00") changes nothing.
    const TEdit *edits[] = { EditValorJuros, EditValorMulta, EditValorDesconto, EditTotalBaixa };
    for (std::size_t i = 0; i < std::size(edits); ++i)
        if (HoldsInvalidValue(edits[i]) || Centavos(ValueFloat(edits[i])) != FCentavosMontados[i])
            return true;
    return false;
}

namespace {

// The first of AList's rows shown that ATaken takes and that holds amounts typed and not
// confirmed refuses, naming the row.
void refuseUnsavedAmounts(TFrameList &AList,
                          const std::function<bool(const TParcelaBaixaFrameAdapter &)> &ATaken,
                          const QString &AAcao)
{
    // A list without a vertical scroll has no rows to check.
    if (!AList.VertScroll())
        return;
    // Only rows placed directly in the scroll content are checked. Hidden rows are skipped, and
    // the first match throws, so at most one row is named.
    for (const TParcelaBaixaFrameAdapter *row :
         AList.VertScroll()->content()->findChildren<TParcelaBaixaFrameAdapter *>(
             QString(), Qt::FindDirectChildrenOnly))
        if (!row->isHidden() && ATaken(*row) && row->HoldsUnsavedAmounts())
            throw Exception(Format(QStringLiteral("WARNING:Os valores digitados na parcela de "
                                                  "vencimento %s não foram gravados: grave-os "
                                                  "antes de %s."),
                                   { row->LabelVencimento->text(), AAcao }));
}

} // namespace

void TParcelaBaixaFrameAdapter::RefuseUnsavedAmounts(TFrameList &AList)
{
    // Every shown row is checked for a settlement, and the warning ends with "gerar a baixa".
    refuseUnsavedAmounts(
        AList,
        [](const TParcelaBaixaFrameAdapter &) { return true; },
        QStringLiteral("gerar a baixa"));
}

void TParcelaBaixaFrameAdapter::RefuseUnsavedAmounts(TFrameList &AList,
                                                     const TListInt64 &AIds,
                                                     const QString &AAcao)
{
    refuseUnsavedAmounts(
        AList,
        [&AIds](const TParcelaBaixaFrameAdapter &ARow) {
            // A row matches when its tag text, read as an id, is in AIds. An empty AIds lets every
            // row pass.
            return std::find(AIds.begin(), AIds.end(), TUtils::StrEmptyToInt64(ARow.TagString))
                != AIds.end();
        },
        AAcao);
}

std::vector<std::pair<QString, QString>> TParcelaBaixaFrameAdapter::TypedAmounts() const
{
    const std::pair<TValorAlterado, TEdit *> amounts[]
        = { { TValorAlterado::Juros, EditValorJuros },
            { TValorAlterado::Multa, EditValorMulta },
            { TValorAlterado::Descontos, EditValorDesconto },
            { TValorAlterado::Total, EditTotalBaixa } };
    // A row being saved gives back nothing, since the save takes its amounts to the table.
    if (FGravando)
        return {};
    QStringList shown;
    for (const auto &[alterado, edit] : amounts)
        shown << edit->text();
    // Unlike HoldsUnsavedAmounts, the comparison here is by shown text, so "0" typed over "0,00"
    // still counts as changed.
    if (shown == FValoresMontados)
        return {};
    // Given back in this order, the last one is the amount the rule runs for again.
    const std::optional<TValorAlterado> last = FValorPendente ? FValorPendente : FUltimaRegra;
    std::vector<std::pair<QString, QString>> texts;
    for (const auto &[alterado, edit] : amounts)
        if (alterado != last)
            texts.emplace_back(edit->objectName(), edit->text());
    for (const auto &[alterado, edit] : amounts)
        if (alterado == last)
            texts.emplace_back(edit->objectName(), edit->text());
    return texts;
}

std::vector<std::pair<QString, QString>>
TParcelaBaixaFrameAdapter::AmountsToTypeAgain(const TValoresParcela &AValores) const
{
    const auto texto = [](double AValor) { return FormatFloat(QStringLiteral(",0.00"), AValor); };
    // With no interest, fine or discount, only the total can differ. A total equal to the value in
    // cents means the whole instalment and gives nothing, and any other total is a part payment
    // given back alone.
    if (Centavos(AValores.Juros) == 0 && Centavos(AValores.Multa) == 0
        && Centavos(AValores.Descontos) == 0) {
        if (Centavos(AValores.Total) == Centavos(AValores.Valor))
            return {};
        return { { EditTotalBaixa->objectName(), texto(AValores.Total) } };
    }
    // Given back in this order, the last one runs the rule: one the row built does not show.
    std::vector<std::pair<QString, QString>> texts;
    // Zero amounts come first and non-zero ones after them. Juros 0, Multa 5 and Descontos 2 give
    // Juros, Multa, Descontos, so Descontos runs the rule, and the total is left for the rule to
    // make.
    for (const bool comValor : { false, true })
        for (const auto &[edit, valor] : { std::pair(EditValorJuros, AValores.Juros),
                                           std::pair(EditValorMulta, AValores.Multa),
                                           std::pair(EditValorDesconto, AValores.Descontos) })
            if ((Centavos(valor) != 0) == comValor)
                texts.emplace_back(edit->objectName(), texto(valor));
    return texts;
}

void TParcelaBaixaFrameAdapter::KeepTypedAmounts(TFrameList &AList)
{
    // Without a vertical scroll there are no rows to keep.
    if (!AList.VertScroll())
        return;
    // A row the clerk is typing into is skipped. Every other row hands over its TypedAmounts,
    // which may be empty.
    for (TParcelaBaixaFrameAdapter *row :
         AList.VertScroll()->content()->findChildren<TParcelaBaixaFrameAdapter *>(
             QString(), Qt::FindDirectChildrenOnly))
        if (!TFrameList::HoldsTyping(row))
            AList.KeepTypedTexts(*row, row->TypedAmounts());
}

void TParcelaBaixaFrameAdapter::TypedTextsGivenBack()
{
    // Each amount given back counts as typed; the one given back last is the one that runs the
    // rule.
    if (FValorPendente)
        changeValor(*FValorPendente);
}

void TParcelaBaixaFrameAdapter::SpeedButtonGravarClick()
{
    // An amount being typed completes its change first.
    SpeedButtonGravar->setFocus();
    if (!ProcSalvar)
        return;
    // The save takes the amounts to the table: the rows it builds again show them from there.
    FGravando = true;
    // The save may destroy this row while rows are built again, so the flag is reset only while
    // the row still exists.
    const QPointer<TParcelaBaixaFrameAdapter> self(this);
    const auto done = qScopeGuard([self] {
        if (self)
            self->FGravando = false;
    });
    ProcSalvar(this);
}

void TParcelaBaixaFrameAdapter::SpeedButtonRemoverClick()
{
    if (!ProcRemover)
        return;
    // With MostrarMensagens false, the row is removed without a question. Only the answer No stops
    // it.
    if (MostrarMensagens
        && TAppUtils::MessageSystem(QStringLiteral(
               "QUESTION:Após a confirmação, a parcela selecionada será excluída do sistema.\r\n"
               "Deseja remover o registro?"))
            == mrNo)
        return;
    ProcRemover(this);
}

void TParcelaBaixaFrameAdapter::SpeedButtonRetirarClick()
{
    if (!ProcRetirar)
        return;
    // Withdrawing follows the same rule: no question when MostrarMensagens is false, and only No
    // stops it.
    if (MostrarMensagens
        && TAppUtils::MessageSystem(
               QStringLiteral("QUESTION:Deseja retirar a parcela da lista de cobranças?"))
            == mrNo)
        return;
    ProcRetirar(this);
}

void TParcelaBaixaFrameAdapter::SpeedButtonMenuLateralClick()
{
    // The side menu needs no confirmation and does nothing while no ProcMenuLateral is set.
    if (ProcMenuLateral)
        ProcMenuLateral(this);
}
