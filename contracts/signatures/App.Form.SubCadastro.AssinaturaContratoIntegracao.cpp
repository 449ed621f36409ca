/*
 * Lays out and binds the contract's card-subscription window. The constructor places the status,
 * the API code and the token at the top, and the card fields inside a group box. fillListControl
 * binds them with the code and token disabled, and sends status lookups to ProcPesquisaStatusGeral
 * for a possible warning. afterEnabledControls runs after the base enabling and turns the card
 * fields off while a token is present.
 */
#include "App.Form.SubCadastro.AssinaturaContratoIntegracao.h"

#include "App.Lib.Exception.h"
#include "App.Lib.ItemControl.h"
#include "App.Lib.ManagerControls.h"
#include "App.Lib.Placement.h"
#include "App.Lib.Utils.h"
#include "Common.Dto.ListaSistema.h"

#include "Edit.h"
#include "ScrollBox.h"

#include <QGroupBox>

ZUNTA_REGISTER_FORM(TFormSubCadastroAssinaturaContratoIntegracao)

TFormSubCadastroAssinaturaContratoIntegracao::TFormSubCadastroAssinaturaContratoIntegracao(
    QWidget *AParent)
    : TFormOf(QStringLiteral("TFormSubCadastroAssinaturaContratoIntegracao"), AParent)
{
    setWindowTitle(QStringLiteral("Assinaturas do Contrato"));
    QWidget *content = VertScrollBoxControls->content();
    const TPlacement place(content, 18, 30);
    place.Field(LabelListaStatusGeral, EditListaStatusGeral, u"ListaStatusGeral", 8, 8, 569);
    place.Field(LabelCodigoAssinaturaIntegracao,
                EditCodigoAssinaturaIntegracao,
                u"CodigoAssinaturaIntegracao",
                8,
                66,
                280);
    place.Field(
        LabelTokenCartaoCredito, EditTokenCartaoCredito, u"TokenCartaoCredito", 297, 66, 280);

    GroupBoxCartaoCredito
        = new QGroupBox(QStringLiteral("Informações do Cartão de Crédito"), content);
    GroupBoxCartaoCredito->setObjectName(QStringLiteral("GroupBoxCartaoCredito"));
    // The box sits below the two rows of fields (at 8 and 66), at 124, and spans the same 569
    // width as the status field. Its card fields are placed relative to the box itself.
    GroupBoxCartaoCredito->setGeometry(8, 124, 569, 140);
    const TPlacement card(GroupBoxCartaoCredito, 18, 30);
    card.Field(LabelNumeroCartao, EditNumeroCartao, u"NumeroCartao", 8, 24, 260);
    card.Field(
        LabelNomeImpressoCartao, EditNomeImpressoCartao, u"NomeImpressoCartao", 280, 24, 280);
    card.Field(LabelMesExpiracaoCartao, EditMesExpiracaoCartao, u"MesExpiracaoCartao", 8, 82, 80);
    card.Field(LabelAnoExpiracaoCartao, EditAnoExpiracaoCartao, u"AnoExpiracaoCartao", 100, 82, 80);
    card.Field(LabelCodigoSegurancaCartao,
               EditCodigoSegurancaCartao,
               u"CodigoSegurancaCartao",
               192,
               82,
               80);
    SetControlFocus(EditListaStatusGeral);
}

void TFormSubCadastroAssinaturaContratoIntegracao::fillListControl()
{
    // The base bindings come first, then this window's.
    TFormBaseSubCadastro::fillListControl();
    TManagerControl &manager = FPresenter->ManagerControls();
    // The payment API's subscription code and card token are its own: no clerk types them, and
    // they go back as they were read, letter case and all.
    manager
        .Bind(EditCodigoAssinaturaIntegracao, QStringLiteral("Código da Assinatura da Integração"))
        .Disabled()
        .Caption(LabelCodigoAssinaturaIntegracao);
    manager.Bind(EditTokenCartaoCredito, QStringLiteral("Token do Cartão de Crédito"))
        .Disabled()
        .Caption(LabelTokenCartaoCredito);
    // The status is upper-cased, defaults to "A" and is looked up in the STATUS_GERAL system list.
    // OnPesquisa hands each lookup record and event to ProcPesquisaStatusGeral.
    manager.Bind(EditListaStatusGeral, QStringLiteral("Status da Assinatura"))
        .Upper()
        .MaxLength(100)
        .Default(QStringLiteral("A"))
        .Lookup(QStringLiteral("TPesquisaLista"), QStringLiteral("STATUS_GERAL"))
        .OnPesquisa([this](TBaseDto *ARecord, TTypeEventProc AEvent) {
            ProcPesquisaStatusGeral(ARecord, AEvent);
        })
        .Caption(LabelListaStatusGeral);
    manager.Bind(EditNomeImpressoCartao, QStringLiteral("Nome Impresso no Cartão"))
        .Upper()
        .MaxLength(150)
        .Caption(LabelNomeImpressoCartao);
    // Number, month, year and CCV all use the Personalizado format. Only year and CCV are capped
    // at four characters, and the number has no length set here.
    manager.Bind(EditNumeroCartao, QStringLiteral("Número do Cartão"))
        .Format(TFormatterEdit::Personalizado)
        .Caption(LabelNumeroCartao);
    manager.Bind(EditMesExpiracaoCartao, QStringLiteral("Mês"))
        .Format(TFormatterEdit::Personalizado)
        .Caption(LabelMesExpiracaoCartao);
    manager.Bind(EditAnoExpiracaoCartao, QStringLiteral("Ano"))
        .Format(TFormatterEdit::Personalizado)
        .MaxLength(4)
        .Caption(LabelAnoExpiracaoCartao);
    manager.Bind(EditCodigoSegurancaCartao, QStringLiteral("CCV"))
        .Format(TFormatterEdit::Personalizado)
        .MaxLength(4)
        .Caption(LabelCodigoSegurancaCartao);
}

void TFormSubCadastroAssinaturaContratoIntegracao::ProcPesquisaStatusGeral(TBaseDto *ARecord,
                                                                           TTypeEventProc AEvent)
{
    // Only a status the clerk sets warns: a stored subscription read into the form keeps its
    // status, whatever it is.
    const TItemControl *item = FPresenter->FindItemControl(EditListaStatusGeral->objectName());
    // A missing binding does not stop the check. Only a binding that is being filled from a stored
    // record returns early.
    if (item && item->IsFillForm)
        return;
    TDravikHandleException::Guard([ARecord, AEvent] {
        const auto *status = dynamic_cast<const TListaSistemaDto *>(ARecord);
        // Only a search event with a system-list record carrying a code can warn. Other events,
        // other record types and empty codes pass silently.
        if (AEvent != TTypeEventProc::epSearch || !status || status->Codigo.isEmpty())
            return;
        // The code is upper-cased before the comparison, so "s" becomes "S" and warns, while "a"
        // matches and does not.
        if (status->Codigo.toUpper() != QStringLiteral("A"))
            TAppUtils::MessageSystem(
                QStringLiteral("WARNING:Ao desativar ou suspender uma assinatura, as mensalidades "
                               "aguardando pagamento ou vencidas também são removidas."));
    });
}

void TFormSubCadastroAssinaturaContratoIntegracao::afterEnabledControls()
{
    // The base enabling runs first, and the token rule is applied on top of it.
    TFormBaseSubCadastro::afterEnabledControls();
    // A card the API tokenised is not typed again; a new subscription, or one without a token
    // (blanks are none), takes the card.
    const bool tokenizado = !EditTokenCartaoCredito->text().trimmed().isEmpty();
    // All five card fields follow one flag. A token such as "x" turns all five off, and an empty
    // token leaves them to enableByRule with true.
    for (TEdit *edit : { EditNomeImpressoCartao,
                         EditNumeroCartao,
                         EditMesExpiracaoCartao,
                         EditAnoExpiracaoCartao,
                         EditCodigoSegurancaCartao })
        enableByRule(edit, !tokenizado);
}
