// The actions of the receipt screen: settlement, the side menu's moves, portfolio change,
// withdrawal, removal, cancellation by period, fees and the windows opened over the screen.

#include "App.View.RecebimentoContrato.h"

#include "App.Presenter.RecebimentoContrato.h"

#include "App.Adapter.Frame.ParcelaBaixa.h"
#include "App.Adapter.Frame.ParcelaLista.h"
#include "App.Presenter.BaixaFinanceira.h"
#include "App.Presenter.BonificacaoFinanceira.h"
#include "App.Presenter.CancelamentoParcela.h"
#include "App.Presenter.FormaBaixaFinanceira.h"
#include "App.Presenter.GeradorCobranca.h"
#include "App.Presenter.ParcelaBaixa.h"
#include "App.Presenter.RecebimentoContrato.RenegociacaoParcela.h"
#include "App.Presenter.RenegociacaoRecebimentoParcela.h"
#include "App.View.Sub.CobrancaEletronica.h"
#include "App.View.Sub.RecebimentoContrato.RenegociacaoParcela.h"
#include "Common.ComplexPost.GeradorCobranca.h"

#include "App.Interf.Form.HistoricoRecebimento.h"
#include "App.Lib.ImpressaoRelatorio.h"
#include "App.View.CancelamentoFinanceiro.h"
#include "App.View.Sub.AlteracaoTituloCarteira.h"

#include "App.Lib.CreateView.h"
#include "App.Lib.Exception.h"
#include "App.Lib.FormMenuPrint.h"
#include "App.Lib.FrameList.h"
#include "App.Lib.ItemControl.h"
#include "App.Lib.Message.Form.h"
#include "App.Lib.Utils.h"
#include "App.View.Sub.OcorrenciaManual.h"
#include "Common.Lib.Utils.h"

#include "AniIndicator.h"
#include "CheckBox.h"
#include "DateTime.h"
#include "Edit.h"
#include "Label.h"
#include "MemTable.h"
#include "SysUtils.h"

#include <QPointer>
#include <QScopeGuard>
#include <QScopedValueRollback>

#include <algorithm>
#include <functional>

namespace {

// Each message starts with its kind ahead of the text given to MessageSystem. The required-field
// one takes the field's name through Format's %s: "contrato" fills it as the field to fill in.
const QString kRecebimentoSemPermissao
    = QStringLiteral("WARNING:Seu usuário não possui permissão neste recurso.");
const QString kRecebimentoSucesso = QStringLiteral("SUCCESSOperação realizada com sucesso.");
const QString kRecebimentoCampoObrigatorio
    = QStringLiteral("WARNING:É necessário preencher o campo %s para prosseguir.");

// Appends AId only when it is not already there, so a list built from rows and from the
// instalments billed with them holds each id once. For example, adding 7 to [5, 7] leaves [5, 7],
// and adding 9 gives [5, 7, 9].
void recebimentoAdicionar(TListInt64 &AIds, std::int64_t AId)
{
    if (std::find(AIds.begin(), AIds.end(), AId) == AIds.end())
        AIds.push_back(AId);
}

} // namespace

// The holder's name is whatever text the contract edit shows, used as menu and dialog titles.
QString TFormViewRecebimentoContrato::nomeTitular() const
{
    return EditContrato->text();
}

// The holder's person id rides in the contract control's OtherInfo and is read through
// StrEmptyToInt64.
std::int64_t TFormViewRecebimentoContrato::idPessoaTitular() const
{
    return TUtils::StrEmptyToInt64(FPresenter->ItemControl(EditContrato->objectName())->OtherInfo);
}

// Returns nullopt when there is no charge (id 0), when the table is closed, or when the charge
// covers one instalment at most. Otherwise it returns every id sharing the charge, or an empty
// list when it asked and got no yes. Callers fall back to the row alone in both empty cases. For
// example, with charge 55 on instalments 10 and 11 and no question asked, the result is [10, 11].
std::optional<TListInt64>
TFormViewRecebimentoContrato::findParcelasVinculadas(TBasePresenter &APresenter,
                                                     std::int64_t AIdParcelaCobrancaApi,
                                                     const QString &AVerbo,
                                                     bool APerguntar)
{
    TMemTable &table = APresenter.DataSetInfo();
    if (AIdParcelaCobrancaApi == 0 || !table.Active())
        return std::nullopt;
    TListInt64 ids;
    {
        // The charge decides over the whole table; the filter shown before comes back.
        const QString filtro = table.Filter();
        // The filter text and the filtered state are both saved. The guard puts them back when the
        // block ends, even if a field read throws.
        const bool filtrado = table.Filtered();
        const auto devolver = qScopeGuard([&] {
            table.SetFilter(filtro);
            table.SetFiltered(filtrado);
        });
        // Filtering is switched off so that instalments of the same charge hidden by the screen's
        // filter are still found.
        table.SetFiltered(false);
        // The scan moves the table's cursor record by record and leaves it past the last record.
        for (table.First(); !table.Eof(); table.Next())
            if (table.FieldByName(QStringLiteral("ID_PARCELA_COBRANCA_API"))->AsLargeInt()
                == AIdParcelaCobrancaApi)
                ids.push_back(table.FieldByName(QStringLiteral("ID"))->AsLargeInt());
    }
    // A single match is the row itself, so there is nothing linked to add.
    if (ids.size() <= 1)
        return std::nullopt;
    // The question is asked only when APerguntar is set. Any answer but yes gives an empty list,
    // which differs from nullopt only in that the user was asked.
    if (APerguntar
        && TAppUtils::MessageSystem(
               Format(QStringLiteral("QUESTION:Existem mais parcelas vinculadas na mesma cobrança "
                                     "eletrônica\r\ndeseja %s também?"),
                      { AVerbo }))
            != mrYes)
        return TListInt64();
    return ids;
}

// Empties FListFrame first, so a false return always leaves it empty.
bool TFormViewRecebimentoContrato::checkParcelasSelecionadas(bool AAviso)
{
    FListFrame.clear();
    TMemTable &table = FParcelaBaixaPresenter->DataSetInfo();
    bool selecionada = false;
    // The table decides whether anything is selected. Filtering is off during the check, so a
    // selected record that the filter hides still counts.
    if (table.Active()) {
        const bool filtrado = table.Filtered();
        table.SetFiltered(false);
        // The loop stops at the first record with PARCELA_SELECIONADA set.
        for (table.First(); !table.Eof() && !selecionada; table.Next())
            selecionada = table.FieldByName(QStringLiteral("PARCELA_SELECIONADA"))->AsBoolean();
        // Only Filtered was switched, so restoring it brings back the earlier view. The filter
        // text was never touched.
        table.SetFiltered(filtrado);
    }
    if (selecionada) {
        // Only once something is selected are the checked rows on screen collected. These are the
        // rows the actions work on.
        for (TParcelaBaixaFrameAdapter *row : ParcelaRows())
            if (row->CheckBoxSelectParcela->isChecked())
                FListFrame << row;
        return true;
    }
    if (AAviso)
        TAppUtils::MessageSystem(QStringLiteral("WARNING:Não é possível executar essa ação porque "
                                                "não há nenhuma parcela selecionada."));
    return false;
}

// A row's own menu sets FFrame, and the action then applies to that row only. Otherwise it applies
// to the selection gathered by checkParcelasSelecionadas.
void TFormViewRecebimentoContrato::forEachLinhaDaAcao(
    const std::function<void(TParcelaBaixaFrameAdapter *)> &AFazer) const
{
    // Rows of the selection that were destroyed since read as null through their QPointer and are
    // skipped.
    if (FFrame)
        AFazer(FFrame);
    else
        for (const QPointer<TParcelaBaixaFrameAdapter> &row : FListFrame)
            if (row)
                AFazer(row);
}

// Settlement ------------------------------------------------------------------------------------

void TFormViewRecebimentoContrato::RectangleGerarBaixaClick()
{
    // An empty result stops the settlement without a message. A zero contract raises the
    // required-field warning.
    const std::optional<std::int64_t> contrato = contratoDaAcao();
    if (!contrato)
        return;
    // Instalments are settled under their contract, never under none.
    if (*contrato == 0)
        throw Exception(Format(kRecebimentoCampoObrigatorio, { QStringLiteral("contrato") }));
    // The settlement presenter is configured field by field before Verificar checks it.
    TBaixaFinanceiraPresenter &baixa = *FBaixaFinanceiraPresenter;
    // The new instalments of a dialog freed after an earlier settlement are never sent.
    baixa.Tabelas.RenegociacaoRecebimentoParcela = FSubViewRenegociacaoParcela
        ? &FSubViewRenegociacaoParcela->Presenter().DataSetInfo()
        : nullptr;
    // "R" marks the titles as receivable.
    baixa.TipoTitulo = QStringLiteral("R");
    baixa.IdContrato = *contrato;
    baixa.ContemIntegracao = FContemIntegracao;
    // What cannot be settled is refused before anything is asked: the settlement carries the
    // amounts of the table, never those typed into a row and not confirmed.
    TParcelaBaixaFrameAdapter::RefuseUnsavedAmounts(*FParcelaBaixaFrameList);
    // Verificar may throw, which ends the click before the confirmation is asked.
    baixa.Verificar();
    if (TAppUtils::MessageSystem(Format(QStringLiteral("QUESTION:Confirma gerar %s?"),
                                        { QStringLiteral("a(s) baixa(s) da(s) parcela(s)") }))
        == mrNo)
        return;
    // The builder's questions come first, on the main thread.
    const TBaixaFinanceiraRespostas respostas = baixa.Decidir();
    // A settlement of these instalments that got no reply: read back, or asked, before a second.
    if (!baixa.LiberarBaixa([this] { baixaConcluida(); }))
        return;

    // Runs before the worker starts, so the proposed payment line already carries today's date
    // when the settlement reads it.
    datarLinhaProposta();
    // The worker reads the screen's tables, which the wait overlay keeps still; it holds their
    // presenters.
    const std::vector<std::shared_ptr<TBasePresenter>> tabelas {
        FParcelaBaixaPresenter,          FFormaBaixaFinanceiroPresenter,
        FBonificacaoFinanceiraPresenter, FCancelamentoParcelaPresenter,
        FRenegociacaoParcelaPresenter,
    };
    // The worker captures shared pointers, so the presenters outlive the screen if it closes
    // meanwhile. The tabelas vector is captured only to keep those presenters alive.
    const std::shared_ptr<TBaixaFinanceiraPresenter> presenter = FBaixaFinanceiraPresenter;
    // The completion checks this QPointer, so it does nothing once the screen has been destroyed.
    const QPointer<TFormViewRecebimentoContrato> self(this);
    // The first lambda settles with the answers gathered on the main thread. The second one
    // receives whether that step failed.
    RunLongActionThen([presenter, tabelas, respostas] { presenter->BaixaFinanceira(respostas); },
                      [self](bool AFalhou) {
                          // A failure was shown: the lists stay, to be corrected and settled
                          // again.
                          if (!AFalhou && self)
                              self->aposBaixa();
                      });
}

// FLinhaProposta holds the ID_REGISTRO of the line proposed when the instalments were read. If it
// is unset, the table is closed or the line is gone, nothing changes.
void TFormViewRecebimentoContrato::datarLinhaProposta()
{
    TMemTable &formas = FFormaBaixaFinanceiroPresenter->DataSetInfo();
    // Locate also moves the cursor to the proposed line, so the Edit and Post below apply to that
    // record.
    if (!FLinhaProposta || !formas.Active()
        || !formas.Locate(QStringLiteral("ID_REGISTRO"), TFieldValue(*FLinhaProposta)))
        return;
    // Proposed as the instalments were read, maybe the day before: the lines the clerk added
    // keep the date he saw in their dialog.
    TField *data = formas.FieldByName(QStringLiteral("DATA"));
    // A line already dated today is left alone and is not posted again. For example, a line read
    // on the 10th and settled on the 11th gets the 11th.
    if (data->AsDateTime() == Date())
        return;
    formas.Edit();
    data->SetAsDateTime(Date());
    formas.Post();
}

// The success message comes before the print questions.
void TFormViewRecebimentoContrato::aposBaixa()
{
    TAppUtils::MessageSystem(kRecebimentoSucesso);
    // The settlement is done whatever the prints do: the instalments are read again in any case,
    // so that nothing settled stays on the screen to be settled twice. A close taken while a
    // print was asked for ends the step: the screen goes, and nothing more is asked.
    try {
        // Each print is asked in its own GuardPart. The receipt is asked first, then the grace
        // term.
        TDravikHandleException::GuardPart([this] {
            if (TAppUtils::MessageSystem(Format(QStringLiteral("QUESTION:Deseja imprimir o %s?"),
                                                { QStringLiteral("comprovante de recebimento") }))
                == mrYes)
                FBaixaFinanceiraPresenter->PrintReportComprovanteRecebimento(true);
        });
        TDravikHandleException::GuardPart([this] {
            // The grace term is offered only when LabelInformacaoCarencia shows some text.
            if (!LabelInformacaoCarencia->text().isEmpty()
                && TAppUtils::MessageSystem(Format(QStringLiteral("QUESTION:Deseja imprimir o %s?"),
                                                   { QStringLiteral("termo de carência") }))
                    == mrYes)
                imprimirTermoCarencia();
        });
    } catch (const TStepOfClosedWindow &) {
        // Returning here skips baixaConcluida, so the closed screen does not read its instalments
        // again.
        return;
    }
    // Reached after both print steps, whatever each one did, short of a closed window.
    baixaConcluida();
}

// Also given to LiberarBaixa as its callback. The renegotiation dialog and its generated
// instalments are dropped before the instalments are read again after the settlement.
void TFormViewRecebimentoContrato::baixaConcluida()
{
    // Its instalments were settled, with the amounts confirmed on their rows.
    descartarRenegociacoesGeradas();
    lerParcelas(TLeitura::AposBaixa);
}

void TFormViewRecebimentoContrato::imprimirTermoCarencia()
{
    // The report gets the contract id twice, joined by '#'. For example, contract 42 gives
    // "42#42".
    const QString id = QString::number(idContrato());
    ImprimirRelatorioPorRecurso(QStringLiteral("TFormContratoFilterReport"),
                                QStringLiteral("termo-carencia"),
                                { { QStringLiteral("IdContrato"), id + u'#' + id } });
}

// Side menu and the moves between the lists ---------------------------------------------------

void TFormViewRecebimentoContrato::SpeedButtonMenuLateralClick()
{
    // The selected instalments are those read: a reading under way is waited for.
    const QPointer<TFormViewRecebimentoContrato> self(this);
    // The screen may be gone once the wait returns, hence the check of self before going on.
    AwaitListReads();
    if (!self)
        return;
    // nullptr means no single row, so the chosen action works on the selection.
    menuLateral(nullptr);
}

void TFormViewRecebimentoContrato::menuLateral(TParcelaBaixaFrameAdapter *AFrame)
{
    // FFrame stays as set here after the menu closes, until the next call to menuLateral replaces
    // it.
    FFrame = AFrame;
    const QPointer<TFormViewRecebimentoContrato> self(this);
    // Wraps a member action in a click handler. The handler does nothing once the screen is gone,
    // and runs the action under Guard.
    const auto escolha = [self](void (TFormViewRecebimentoContrato::*AAcao)()) {
        return TNotifyEvent([self, AAcao](QObject *) {
            if (self)
                TDravikHandleException::Guard([&] { ((*self).*AAcao)(); });
        });
    };
    // Does the same for the three moves to a side list, passing which list is meant.
    const auto mover = [self](TListaLateral ALista) {
        return TNotifyEvent([self, ALista](QObject *) {
            if (self)
                TDravikHandleException::Guard([&] { self->moverParaLista(ALista); });
        });
    };
    // SetCloseAfterClick closes the menu when any of its buttons is clicked.
    TFormMenuPrint::New()
        .TitleMenu(nomeTitular())
        .AddButton(QStringLiteral("Parcelas Selecionadas"), true)
        .AddButton(QStringLiteral("Bonificação"), mover(TListaLateral::Bonificacao))
        .AddButton(QStringLiteral("Cancelamento"), mover(TListaLateral::Cancelamento))
        .AddButton(QStringLiteral("Renegociação"), mover(TListaLateral::Renegociacao))
        .AddButton(QStringLiteral("Alterar Carteira"),
                   escolha(&TFormViewRecebimentoContrato::alterarCarteira))
        .SetCloseAfterClick(true)
        .Execute();
}

void TFormViewRecebimentoContrato::moverParaLista(TListaLateral ALista)
{
    // Renegotiation needs PermissaoExtra3; bonus and cancellation need PermissaoExtra2. Without it
    // only the warning is shown.
    const bool permitido = ALista == TListaLateral::Renegociacao ? FPermissionPermissaoExtra3
                                                                 : FPermissionPermissaoExtra2;
    if (!permitido) {
        TAppUtils::MessageSystem(kRecebimentoSemPermissao);
        return;
    }
    if (!checkParcelasSelecionadas(true))
        return;
    // The list takes the instalments with the amounts of the table: amounts typed into one of
    // their rows, or into a row billed with them, and not confirmed refuse the move before
    // anything is asked or moved.
    TListInt64 levadas;
    // The first pass gathers, without asking, every id the move might carry, including the linked
    // ones. It serves only the unsaved-amount check that follows.
    forEachLinhaDaAcao([&](TParcelaBaixaFrameAdapter *ARow) {
        recebimentoAdicionar(levadas, TUtils::StrEmptyToInt64(ARow->TagString));
        if (const std::optional<TListInt64> vinculadas = findParcelasVinculadas(
                *FParcelaBaixaPresenter, ARow->IdParcelaCobrancaApi, QString(), false))
            for (std::int64_t id : *vinculadas)
                recebimentoAdicionar(levadas, id);
    });
    // The verb is in the singular for this check's message. The question about linked instalments
    // below uses the plural.
    TParcelaBaixaFrameAdapter::RefuseUnsavedAmounts(
        *FParcelaBaixaFrameList,
        levadas,
        ALista == TListaLateral::Bonificacao        ? QStringLiteral("bonificá-la")
            : ALista == TListaLateral::Cancelamento ? QStringLiteral("cancelá-la")
                                                    : QStringLiteral("renegociá-la"));
    // Moving to renegotiation throws away renegotiation instalments already generated, but only
    // once the user accepts. Declining changes nothing.
    if (ALista == TListaLateral::Renegociacao && !aceitaPerderRenegociacoesGeradas())
        return;
    const QString verbo = ALista == TListaLateral::Bonificacao ? QStringLiteral("bonificá-las")
        : ALista == TListaLateral::Cancelamento                ? QStringLiteral("cancelá-las")
                                                               : QStringLiteral("renegociá-las");
    TListInt64 ids;
    // A linked set, which includes the row itself, replaces the row's id. With nullopt, or after a
    // declined question, the row's TagString id is used alone.
    const auto comVinculadas = [&](TParcelaBaixaFrameAdapter *ARow, bool APerguntar) {
        const std::optional<TListInt64> vinculadas = findParcelasVinculadas(
            *FParcelaBaixaPresenter, ARow->IdParcelaCobrancaApi, verbo, APerguntar);
        if (vinculadas && !vinculadas->empty())
            for (std::int64_t id : *vinculadas)
                recebimentoAdicionar(ids, id);
        else
            recebimentoAdicionar(ids, TUtils::StrEmptyToInt64(ARow->TagString));
    };
    // The row's own menu asks about the instalments billed with it; the selection takes them.
    forEachLinhaDaAcao(
        [&](TParcelaBaixaFrameAdapter *ARow) { comVinculadas(ARow, FFrame != nullptr); });

    // Each id is copied from the instalment table into the chosen side list. Duplicates were
    // already dropped by recebimentoAdicionar.
    TBaixaFinanceiraPresenter &baixa = *FBaixaFinanceiraPresenter;
    for (std::int64_t id : ids)
        switch (ALista) {
        case TListaLateral::Bonificacao:
            baixa.CopyDataSetToBonificacaoFinanceira(id);
            break;
        case TListaLateral::Cancelamento:
            baixa.CopyDataSetToCancelamentoParcela(id);
            break;
        case TListaLateral::Renegociacao:
            baixa.CopyDataSetToRenegociacaoParcela(id);
            break;
        }
    // The side list is refreshed first. Then the instalment table is unfiltered and its rows
    // redrawn.
    listaMudou(ALista);
    FParcelaBaixaPresenter->DataSetInfo().SetFiltered(false);
    redesenharParcelas();
}

// The reverse of moverParaLista, always for the single row of a side list. Linked instalments come
// back with it without being asked about.
void TFormViewRecebimentoContrato::devolverDaLista(TListaLateral ALista, TFrameBaseAdapter *AFrame)
{
    TDravikHandleException::Guard([this, ALista, AFrame] {
        // A frame of any other type does nothing.
        auto *row = qobject_cast<TParcelaListaFrameAdapter *>(AFrame);
        if (!row)
            return;
        const std::int64_t parcela = TUtils::StrEmptyToInt64(row->TagString);
        // The instalment and charge ids are copied before the wait, since the row may be destroyed
        // during it.
        const std::int64_t cobranca = row->IdParcelaCobrancaApi();
        // The open instalments being read are waited for: their table takes the instalment back
        // once they are in, and an instalment the reading no longer finds open has left the list
        // meanwhile (with its row), and goes back to none.
        const QPointer<TFormViewRecebimentoContrato> self(this);
        AwaitListReads();
        if (!self)
            return;
        // The linked ids are looked up in the side list's own table, not in the instalment table.
        const std::optional<TListInt64> vinculadas
            = findParcelasVinculadas(presenterDaLista(ALista), cobranca, QString(), false);
        // A charge of one instalment, or no charge, gives just the row's id.
        const TListInt64 ids
            = vinculadas && !vinculadas->empty() ? *vinculadas : TListInt64 { parcela };
        // The new instalments generated for the renegotiation were made for the whole list: one
        // taken back would leave them standing for a set that is no longer there. (A reading that
        // took the instalment out of the list meanwhile let them go already, and told.)
        if (ALista == TListaLateral::Renegociacao && !aceitaPerderRenegociacoesGeradas())
            return;
        // Each id is copied from the side list back to the instalment table.
        TBaixaFinanceiraPresenter &baixa = *FBaixaFinanceiraPresenter;
        for (std::int64_t id : ids)
            switch (ALista) {
            case TListaLateral::Bonificacao:
                baixa.CopyBonificacaoToParcelaBaixa(id);
                break;
            case TListaLateral::Cancelamento:
                baixa.CopyCancelamentoToParcelaBaixa(id);
                break;
            case TListaLateral::Renegociacao:
                baixa.CopyRenegociacaoToParcelaBaixa(id);
                break;
            }
        // Here the instalments are redrawn before the side list is refreshed, the reverse of the
        // order in moverParaLista.
        redesenharParcelas();
        listaMudou(ALista);
    });
}

// Renegociacao breaks out to the final return. That return also serves any value outside the three
// cases.
TBasePresenter &TFormViewRecebimentoContrato::presenterDaLista(TListaLateral ALista) const
{
    switch (ALista) {
    case TListaLateral::Bonificacao:
        return *FBonificacaoFinanceiraPresenter;
    case TListaLateral::Cancelamento:
        return *FCancelamentoParcelaPresenter;
    case TListaLateral::Renegociacao:
        break;
    }
    return *FRenegociacaoParcelaPresenter;
}

void TFormViewRecebimentoContrato::listaMudou(TListaLateral ALista)
{
    // Dispatches to the change handler of the list that gained or lost instalments.
    switch (ALista) {
    case TListaLateral::Bonificacao:
        changeBonificacaoFinanceira();
        break;
    case TListaLateral::Cancelamento:
        changeCancelamentoParcela();
        break;
    case TListaLateral::Renegociacao:
        changeRenegociacaoParcela();
        break;
    }
}

bool TFormViewRecebimentoContrato::existemRenegociacoesGeradas() const
{
    // False when the renegotiation dialog was never created or has been dropped.
    return FSubViewRenegociacaoParcela && FSubViewRenegociacaoParcela->ExistsRenegociacoesGeradas();
}

void TFormViewRecebimentoContrato::descartarRenegociacoesGeradas()
{
    // The settlement's pointer into the dialog's table is cleared before the dialog is freed, so
    // the presenter never keeps a pointer to the freed table.
    FBaixaFinanceiraPresenter->Tabelas.RenegociacaoRecebimentoParcela = nullptr;
    FSubViewRenegociacaoParcela.reset();
}

bool TFormViewRecebimentoContrato::aceitaPerderRenegociacoesGeradas()
{
    // With nothing generated there is nothing to lose, and no question is asked.
    if (!existemRenegociacoesGeradas())
        return true;
    const QPointer<TFormViewRecebimentoContrato> self(this);
    // A screen closed while the question was open counts as a refusal, and no member is touched.
    if (TAppUtils::MessageSystem(
            Format(QStringLiteral("QUESTION:Após a confirmação, as %s serão perdidas.\r\n"
                                  "Deseja continuar?"),
                   { QStringLiteral("renegociações geradas") }))
            != mrYes
        || !self)
        return false;
    // Accepting drops the generated renegotiations at once, before the caller goes on.
    descartarRenegociacoesGeradas();
    return true;
}

void TFormViewRecebimentoContrato::alterarCarteira()
{
    // Changing the portfolio needs the same PermissaoExtra3 as renegotiation.
    if (!FPermissionPermissaoExtra3) {
        TAppUtils::MessageSystem(kRecebimentoSemPermissao);
        return;
    }
    if (!checkParcelasSelecionadas(true))
        return;
    std::unique_ptr<TFormSubViewAlteracaoTituloCarteira> view(
        TFormBase::Create<TFormSubViewAlteracaoTituloCarteira>());
    // The portfolio proposed is the last selected title's, looked up once as the view opens.
    std::int64_t idCarteira = 0;
    // Every row's title is added, and idCarteira ends as the last row's. For example, rows in
    // portfolios 3 then 5 propose 5.
    const auto adicionar = [&view, &idCarteira](TParcelaBaixaFrameAdapter *ARow) {
        idCarteira = ARow->IdCarteira;
        view->addParcelaTitulo(TUtils::StrEmptyToInt64(ARow->TagString));
    };
    forEachLinhaDaAcao(adicionar);
    view->SetIdCarteira(idCarteira);
    // The view is modal and is freed by its unique_ptr when the function returns.
    ShowViewModal(*view, false, true);
    // The instalments are read again whatever was done in the view.
    reloadRecebimento();
}

// Withdrawal and removal ----------------------------------------------------------------------

void TFormViewRecebimentoContrato::retirarParcela(TFrameBaseAdapter *AFrame)
{
    // Called for one row, both from the row itself and in a loop by SpeedButtonRetirarClick.
    TDravikHandleException::Guard([this, AFrame] {
        auto *row = qobject_cast<TParcelaBaixaFrameAdapter *>(AFrame);
        if (!row)
            return;
        // MostrarMensagens decides both whether the user is asked about linked instalments and
        // whether the rows are redrawn.
        const bool mensagens = row->MostrarMensagens;
        const std::optional<TListInt64> vinculadas
            = findParcelasVinculadas(*FParcelaBaixaPresenter,
                                     row->IdParcelaCobrancaApi,
                                     QStringLiteral("retirá-las"),
                                     mensagens);
        QStringList ids;
        if (vinculadas && !vinculadas->empty())
            for (std::int64_t id : *vinculadas)
                ids << QString::number(id);
        else
            ids << row->TagString;
        // Retirar takes the ids as strings: the linked set, or the row's own TagString.
        FParcelaBaixaPresenter->Retirar(ids);
        // FRetiradas records the id of each instalment withdrawn.
        for (const QString &id : ids)
            FRetiradas.insert(TUtils::StrEmptyToInt64(id));
        // Silent calls from the batch skip the redraw; the batch redraws once at its end.
        if (mensagens)
            redesenharParcelas();
    });
}

void TFormViewRecebimentoContrato::SpeedButtonRetirarClick()
{
    const QPointer<TFormViewRecebimentoContrato> self(this);
    AwaitListReads();
    if (!self || !checkParcelasSelecionadas(true))
        return;
    if (TAppUtils::MessageSystem(
            QStringLiteral("QUESTION:Deseja retirar a parcela da lista de cobranças?"))
        == mrNo)
        return;
    // Each row goes silently, with the instalments billed with it.
    for (const QPointer<TParcelaBaixaFrameAdapter> &row : FListFrame)
        if (row) {
            // The flag is cleared so the row gets no question about linked instalments and no
            // redraw of its own. Its linked instalments go with it.
            row->MostrarMensagens = false;
            retirarParcela(row);
        }
    FParcelaBaixaPresenter->DataSetInfo().SetFiltered(false);
    redesenharParcelas();
    TAppUtils::MessageSystem(kRecebimentoSucesso);
}

void TFormViewRecebimentoContrato::RemoverParcela(TFrameBaseAdapter *AFrame)
{
    TDravikHandleException::Guard([this, AFrame] {
        // Removing needs FPermissionRemover.
        if (!FPermissionRemover) {
            TAppUtils::MessageSystem(kRecebimentoSemPermissao);
            return;
        }
        const QPointer<TParcelaBaixaFrameAdapter> row
            = qobject_cast<TParcelaBaixaFrameAdapter *>(AFrame);
        if (!row)
            return;
        // A renegotiated instalment takes the whole renegotiation with it, so it asks first.
        if (row->IsRenegociacao
            && TAppUtils::MessageSystem(
                   QStringLiteral("QUESTION:Após a confirmação, toda a renegociação será "
                                  "cancelada.\r\nDeseja continuar?"))
                == mrNo)
            return;
        const std::int64_t id = TUtils::StrEmptyToInt64(row->TagString);
        const bool mensagens = row->MostrarMensagens;
        const std::optional<TListInt64> vinculadas
            = findParcelasVinculadas(*FParcelaBaixaPresenter,
                                     row->IdParcelaCobrancaApi,
                                     QStringLiteral("removê-las"),
                                     mensagens);
        // In silent mode the removal goes through at once with the row's Observacao, without a
        // reason dialog, busy sign or rereading.
        if (!mensagens) {
            if (!vinculadas || vinculadas->empty())
                FParcelaBaixaPresenter->RemoveTitulo(id, row->Observacao, false);
            else
                FParcelaBaixaPresenter->RemoveTitulos(*vinculadas, row->Observacao);
            return;
        }
        // With nullopt the list holds only the row's id. After a declined question it is empty,
        // and the call below turns that into the row alone.
        const TListInt64 ids = vinculadas ? *vinculadas : TListInt64 { id };
        // Closed without saving a reason: nothing is cancelled.
        const std::optional<QString> motivo = TFormSubViewOcorrenciaManual::PedirMotivo(
            QStringLiteral("PARA PROSSEGUIR É NECESSÁRIO INCLUIR A OCORRÊNCIA MANUAL DO MOTIVO DE "
                           "CANCELAMENTO DESSA(S) PARCELA(S)"));
        if (!motivo)
            return;
        // The busy sign is shown, and the guard hides it even if the removal throws, before the
        // rereading.
        AniIndicatorLoading->setVisible(true);
        AniIndicatorLoading->setEnabled(true);
        {
            const auto ocultar = qScopeGuard([this] {
                AniIndicatorLoading->setVisible(false);
                AniIndicatorLoading->setEnabled(false);
            });
            // The user declined the linked instalments: the row alone.
            cancelarAntesDeReler([this, &ids, id, &motivo] {
                return ids.empty() ? FParcelaBaixaPresenter->RemoveTitulo(id, *motivo, true)
                                   : FParcelaBaixaPresenter->RemoveTitulos(ids, *motivo);
            });
        }
        reloadRecebimento();
    });
}

// The presenter's reload callback is replaced by an empty TProcBase for the length of the call. It
// is restored on return or throw, and the result of ACancelar is passed back.
bool TFormViewRecebimentoContrato::cancelarAntesDeReler(const std::function<bool()> &ACancelar)
{
    const QScopedValueRollback<TProcBase> semDesenho(FParcelaBaixaPresenter->ProcReloadDados,
                                                     TProcBase());
    return ACancelar();
}

void TFormViewRecebimentoContrato::SpeedButtonRemoverClick()
{
    if (!FPermissionRemover) {
        TAppUtils::MessageSystem(kRecebimentoSemPermissao);
        return;
    }
    const std::optional<std::int64_t> lido = contratoDaAcao();
    if (!lido)
        return;
    const std::int64_t contrato = *lido;
    // With a contract above zero, the user first chooses between removing by period and removing
    // the selection. A no, or contract zero, falls through to removerSelecionadas.
    if (contrato > 0
        && TAppUtils::MessageSystem(Format(QStringLiteral("QUESTION:Deseja realizar a %s?"),
                                           { QStringLiteral("exclusão de parcelas por período") }))
            == mrYes) {
        // The cancellation window is opened under Guard. reloadRecebimento follows whatever was
        // done in it.
        TDravikHandleException::Guard([contrato] {
            // As the contract window opens it, restricted to the open instalments.
            auto cancelamento = CreateViewByClassName<IViewContrato>(
                QStringLiteral("TFormViewCancelamentoFinanceiro"));
            cancelamento->ExecuteAndDisableControl(contrato);
            cancelamento->SetIsViewModal(true);
            // The open-instalments flag is set only when the created form is that class.
            if (auto *view = dynamic_cast<TFormViewCancelamentoFinanceiro *>(cancelamento.Form()))
                view->SetIsSomenteParcelasAbertas(true);
            cancelamento.ShowModal();
        });
        reloadRecebimento();
        return;
    }
    removerSelecionadas();
}

void TFormViewRecebimentoContrato::removerSelecionadas()
{
    const QPointer<TFormViewRecebimentoContrato> self(this);
    // The screen may be gone after the wait, hence the check of self.
    AwaitListReads();
    if (!self || !checkParcelasSelecionadas(true))
        return;
    if (TAppUtils::MessageSystem(
            QStringLiteral("QUESTION:Após a confirmação, a parcela selecionada será excluída do "
                           "sistema.\r\nDeseja remover o registro?"))
        == mrNo)
        return;
    // Closed without saving a reason: nothing is cancelled.
    const std::optional<QString> motivo = TFormSubViewOcorrenciaManual::PedirMotivo(
        QStringLiteral("PARA PROSSEGUIR É NECESSÁRIO INCLUIR A OCORRÊNCIA MANUAL DO MOTIVO DE "
                       "CANCELAMENTO DESSA PARCELA"));
    if (!motivo)
        return;
    try {
        AniIndicatorLoading->setVisible(true);
        AniIndicatorLoading->setEnabled(true);
        const auto ocultar = qScopeGuard([this] {
            AniIndicatorLoading->setVisible(false);
            AniIndicatorLoading->setEnabled(false);
        });
        // The selection is gathered again after the modal dialogs. Rows destroyed meanwhile are
        // skipped through their QPointer.
        checkParcelasSelecionadas(false);
        TListInt64 ids;
        for (const QPointer<TParcelaBaixaFrameAdapter> &row : FListFrame)
            if (row)
                recebimentoAdicionar(ids, TUtils::StrEmptyToInt64(row->TagString));
        // Declined, a cancellation in doubt is not sent again.
        if (!cancelarAntesDeReler([this, &ids, &motivo] {
                // A false result returns before the success message and the rereading.
                return FParcelaBaixaPresenter->RemoveTitulos(ids, *motivo);
            }))
            return;
    } catch (const Exception &e) {
        // An Exception is shown and ends the removal, with no success message and no rereading.
        TAppUtils::MessageSystem(e.Message());
        return;
    }
    TAppUtils::MessageSystem(kRecebimentoSucesso);
    // The filter is switched off before the instalments are read again.
    FParcelaBaixaPresenter->DataSetInfo().SetFiltered(false);
    reloadRecebimento();
}

// Fees ----------------------------------------------------------------------------------------

void TFormViewRecebimentoContrato::SpeedButtonGerarCobrancaSimplificadaClick()
{
    const std::optional<std::int64_t> contrato = contratoDaAcao();
    if (!contrato)
        return;
    TItemControl *itemMeses = FPresenter->ItemControl(EditQuantidadeMeses->objectName());
    TItemControl *itemValor = FPresenter->ItemControl(EditValor->objectName());
    // The number of months and the amount come from the screen's bound controls.
    const int meses = itemMeses->ValueInteger();
    const double valor = itemValor->ValueFloat();
    // Fees are generated for a contract, never for none.
    if (*contrato == 0 && (meses > 0 || valor > 0))
        throw Exception(Format(kRecebimentoCampoObrigatorio, { QStringLiteral("contrato") }));
    bool gerar = false;
    // The quantity question is asked only when months is above zero.
    if (meses > 0)
        gerar = TAppUtils::MessageSystem(Format(QStringLiteral("QUESTION:Confirma gerar %s?"),
                                                { QStringLiteral("taxas por quantidade") }))
            == mrYes;
    // The amount question is asked whenever the amount is above zero. The || keeps an earlier yes,
    // so a yes to either one generates.
    if (valor > 0)
        gerar = TAppUtils::MessageSystem(Format(QStringLiteral("QUESTION:Confirma gerar %s?"),
                                                { QStringLiteral("taxas por valor") }))
                == mrYes
            || gerar;
    if (!gerar)
        return;
    auto cobranca = std::make_shared<TGeradorCobrancaComplexPost>();
    // The request carries this one contract, with both the months and the amount.
    cobranca->Contratos->push_back(*contrato);
    cobranca->QuantidadeMesesCobrancaSimplificada = meses;
    cobranca->ValorCobrancaSimplificada = valor;
    // Fees for this contract whose reply never came are asked about before they go again.
    if (!TGeradorCobrancaPresenter::AcaoCobrancaSimplificada(*cobranca).Liberar())
        return;
    // Once started, the fields are emptied whatever the back end answers.
    itemMeses->Clear();
    itemValor->Clear();
    // A new generator is made for each click and is captured with the request, so both live until
    // the worker ends.
    std::shared_ptr<TGeradorCobrancaPresenter> gerador
        = TBasePresenter::Create<TGeradorCobrancaPresenter>();
    const QPointer<TFormViewRecebimentoContrato> self(this);
    // The back end may take long over the fees: the screen waits behind the overlay.
    RunLongAction([gerador, cobranca] { gerador->gerarCobrancaSimplificada(*cobranca); },
                  [self, meses, valor] {
                      // The completion does nothing once the screen has been destroyed.
                      if (!self)
                          return;
                      // The next reading selects the instalments the fees were generated for.
                      self->reloadRecebimento(meses, valor);
                  });
}

// Windows opened over the screen --------------------------------------------------------------

void TFormViewRecebimentoContrato::RectangleCobrancaEletronicaClick()
{
    const std::optional<std::int64_t> lido = contratoDaAcao();
    if (!lido)
        return;
    const std::int64_t contrato = *lido;
    if (contrato == 0)
        throw Exception(Format(kRecebimentoCampoObrigatorio, { QStringLiteral("contrato") }));
    // The electronic-charge dialog is kept in a member only while it is open. The guard frees it
    // on leaving the function, also when Execute or the modal show throws.
    FFormSubViewCobrancaEletronica.reset(TFormBase::Create<TFormSubViewCobrancaEletronica>());
    const auto liberar = qScopeGuard([this] { FFormSubViewCobrancaEletronica.reset(); });
    // The setters chain, so contract and holder are set before Execute.
    FFormSubViewCobrancaEletronica->SetIdContrato(contrato).SetNomeTitular(nomeTitular()).Execute();
    ShowViewModal(*FFormSubViewCobrancaEletronica);
}

void TFormViewRecebimentoContrato::RectangleHistoricoRecebimentoClick()
{
    const std::optional<std::int64_t> contrato = contratoDaAcao();
    if (!contrato)
        return;
    // The history window is created from its class name through IFormSubViewHistoricoRecebimento.
    auto historico = CreateViewByClassName<IFormSubViewHistoricoRecebimento>(
        QStringLiteral("TFormSubViewHistoricoRecebimento"));
    historico->SetIdContrato(*contrato);
    historico->SetNomeTitular(nomeTitular());
    // Its first page is read once it shows, under its own busy sign.
    historico->Execute();
    historico.ShowModal();
}

void TFormViewRecebimentoContrato::RectangleRenegociacaoParcelaClick()
{
    const std::optional<std::int64_t> lido = contratoDaAcao();
    if (!lido)
        return;
    const std::int64_t contrato = *lido;
    if (contrato == 0)
        throw Exception(Format(kRecebimentoCampoObrigatorio, { QStringLiteral("contrato") }));
    TMemTable &renegociacao = FRenegociacaoParcelaPresenter->DataSetInfo();
    // Opening needs at least one instalment in the renegotiation list. A closed or empty table
    // raises the required-field warning.
    if (!renegociacao.Active() || renegociacao.RecordCount() == 0)
        throw Exception(
            Format(kRecebimentoCampoObrigatorio, { QStringLiteral("renegociação de parcelas") }));
    // The dialog is created once, with FPermissionMovimentar, and then reused. The setters run on
    // each open, so the contract, holder and presenters follow the screen.
    if (!FSubViewRenegociacaoParcela)
        FSubViewRenegociacaoParcela.reset(
            TFormBase::Create<TFormSubViewRenegociacaoParcela>(FPermissionMovimentar));
    FSubViewRenegociacaoParcela->SetIdContrato(contrato)
        .SetIdPessoa(idPessoaTitular())
        .SetNomeTitular(nomeTitular())
        .SetPresenterRenegociacaoParcela(FRenegociacaoParcelaPresenter.get())
        .SetBaixaFinanceiraPresenter(FBaixaFinanceiraPresenter.get())
        .Execute();
    // It stays alive when closed: its instalments and description wait for the settlement.
    ShowViewModal(*FSubViewRenegociacaoParcela);
}
