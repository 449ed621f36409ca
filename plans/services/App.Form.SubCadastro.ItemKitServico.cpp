/*
 * Edits one member of a kit. Its value and index are linked by plain arithmetic on the member's
 * base price, and the value is rounded to two places with TUtils::FormatDouble. Opening a row
 * takes the base price back from the list table, so the value can be shown again. The lookup, the
 * typing handlers wired in the constructor and the fill and clear steps all share FValorServico
 * and FValorDigitado.
 */
#include "App.Form.SubCadastro.ItemKitServico.h"

#include "App.Form.SubCadastro.Base.ServicoPlano.h"
#include "App.Lib.ItemControl.h"
#include "App.Lib.LookupBinding.h"
#include "App.Lib.ManagerControls.h"
#include "App.Lib.Placement.h"
#include "Common.Dto.Servico.h"
#include "Common.Lib.Utils.h"

#include "Edit.h"
#include "FormatSettings.h"
#include "MemTable.h"
#include "ScrollBox.h"

TFormSubCadastroItemKitServico::TFormSubCadastroItemKitServico(QWidget *AParent)
    : TFormOf(QStringLiteral("TFormSubCadastroItemKitServico"), AParent)
{
    setWindowTitle(QStringLiteral("Serviços do Kit"));
    const TPlacement place(VertScrollBoxControls->content(), 18, 30);
    place.Field(LabelServicoKit, EditServicoKit, u"ServicoKit", 8, 8, 569);
    place.Field(LabelValor, EditValor, u"Valor", 8, 66, 180);
    place.Field(LabelIndice, EditIndice, u"Indice", 200, 66, 150);
    place.Field(LabelListaReligiao, EditListaReligiao, u"ListaReligiao", 8, 124, 280);
    place.Field(LabelListaStatus, EditListaStatus, u"ListaStatus", 297, 124, 280);
    // Linking is always on for kit members and is wired once, here in the constructor.
    TrackValorIndice(
        EditIndice,
        EditValor,
        FValorDigitado,
        [this] { EditIndiceChangeTracking(); },
        [this] { EditValorChangeTracking(); });
    SetControlFocus(EditServicoKit);
}

void TFormSubCadastroItemKitServico::fillListControl()
{
    TFormBaseSubCadastro::fillListControl();
    TManagerControl &manager = FPresenter->ManagerControls();
    BindLookup(manager,
               EditServicoKit,
               QStringLiteral("Serviço"),
               LabelServicoKit,
               QStringLiteral("TPesquisaServico"))
        .Required()
        .OnPesquisa([this](TBaseDto *ARecord, TTypeEventProc AEvent) {
            ProcPesquisaServico(ARecord, AEvent);
        });
    BindValorServico(manager, EditValor, LabelValor);
    BindIndiceServico(manager, EditIndice, LabelIndice, QStringLiteral("Índice"));
    // New rows start with religion "00" and status "A", each chosen from its own system list.
    manager.Bind(EditListaReligiao, QStringLiteral("Religião"))
        .Required()
        .Upper()
        .MaxLength(100)
        .Default(QStringLiteral("00"))
        .Caption(LabelListaReligiao)
        .Lookup(QStringLiteral("TPesquisaLista"), QStringLiteral("RELIGIAO"));
    manager.Bind(EditListaStatus, QStringLiteral("Status"))
        .Required()
        .Upper()
        .MaxLength(100)
        .Default(QStringLiteral("A"))
        .Caption(LabelListaStatus)
        .Lookup(QStringLiteral("TPesquisaLista"), QStringLiteral("STATUS_GERAL"));
}

void TFormSubCadastroItemKitServico::afterClearForm()
{
    TFormBaseSubCadastro::afterClearForm();
    // A cleared form gives control back to the index.
    FValorDigitado = false;
}

void TFormSubCadastroItemKitServico::afterFillForm()
{
    TFormBaseSubCadastro::afterFillForm();
    FValorDigitado = false;
    // Looks up the opened row in the list table by ID_REGISTRO to read the base value it was
    // stored with.
    TMemTable &table = FPresenter->DataSetInfo();
    if (table.Active()
        && table.Locate(QStringLiteral("ID_REGISTRO"), TFieldValue(FPresenter->IdRegistro))) {
        // The base value the row was stored with, which its list line shows too.
        const double base = table.FieldByName(QStringLiteral("VALOR_BASE_SERVICO"))->AsFloat();
        // A zero base keeps the price that the lookup may already have set.
        if (base != 0)
            FValorServico = base;
    }
    const TItemControl *indice = FPresenter->FindItemControl(QStringLiteral("EditIndice"));
    // Example: base 50 and index 1.2 give a value of 60.00; with no price, or an index that is not
    // a number, the value is left blank.
    if (FValorServico == 0 || indice->HoldsInvalidValue())
        return;
    setValueOf(QStringLiteral("EditValor"),
               TUtils::FormatDouble(indice->ValueFloat() * FValorServico, 2));
}

void TFormSubCadastroItemKitServico::ProcPesquisaServico(TBaseDto *ARecord, TTypeEventProc AEvent)
{
    const auto *servico = dynamic_cast<const TServicoDto *>(ARecord);
    if (AEvent == TTypeEventProc::epSearch && servico) {
        FValorServico = servico->Valor;
        // Only a new row, with ID 0, takes the proposal; a stored row keeps its fields.
        if (TUtils::StrEmptyToInt64(EditID->text()) == 0)
            SeguirServicoEscolhido(
                proposesForNewRecord(),
                EditValor,
                FValorDigitado,
                [&] { setValueOf(QStringLiteral("EditValor"), servico->Valor); },
                // A member without a price is worth nothing whatever the index.
                [this] {
                    // With price 0 the value is set to 0 directly, because the index tracking does
                    // nothing without a price.
                    if (FValorServico == 0)
                        setValueOf(QStringLiteral("EditValor"), 0);
                    else
                        EditIndiceChangeTracking();
                },
                [this] { EditValorChangeTracking(); });
    } else if (AEvent == TTypeEventProc::epClear) {
        // Without a member there is no price; a new row's proposed value is taken back.
        FValorServico = 0;
        if (proposesForNewRecord())
            TItemControl::TakeBackProposal(EditValor, [this] { EditValor->setText(QString()); });
    }
}

void TFormSubCadastroItemKitServico::EditIndiceChangeTracking()
{
    // An index typed so far that makes no number leaves the value as it was.
    if (FValorServico == 0 || HoldsInvalidValue(EditIndice))
        return;
    // Example: index 1.5 with price 40 sets the value to 60.00.
    const double indice = FPresenter->ItemControl(QStringLiteral("EditIndice"))->ValueFloat();
    setValueOf(QStringLiteral("EditValor"), TUtils::FormatDouble(indice * FValorServico, 2));
}

void TFormSubCadastroItemKitServico::EditValorChangeTracking()
{
    if (FValorServico == 0 || HoldsInvalidValue(EditValor))
        return;
    const double valor = FPresenter->ItemControl(QStringLiteral("EditValor"))->ValueFloat();
    // Example: value 75 with price 50 sets the index to 1.5, formatted by setValueOf to the edit's
    // decimal places.
    setValueOf(QStringLiteral("EditIndice"), valor / FValorServico);
}

void TFormSubCadastroItemKitServico::setValueOf(const QString &AControl, double AValue)
{
    // In the edit's own format: the value as money, the index with its four places.
    TItemControl *item = FPresenter->ItemControl(AControl);
    // DecimalsPlaces 4 builds the pattern ",0.0000", and 2 builds ",0.00".
    item->SetValueControl(
        FormatFloat(QStringLiteral(",0.") + QString(item->DecimalsPlaces, u'0'), AValue));
}
