/*
 * Registration window for the payment-API integrations. The constructor places the fields, puts
 * the webhook settings in a group and masks the three secret edits behind a reveal button.
 * fillListControl binds each edit to its caption and rules, and connectRow wires the three actions
 * of each list row. Password and token pass through the two TStoredCredential members:
 * afterFillForm and afterClearForm prime them, and the presenter's ProcAfterControlsToEntity hook
 * calls encodeCredenciais, so the entity receives whatever ToSend returns. Each row action reads
 * the row id from TagString and runs its server call inside RunLongAction.
 */
#include "App.Form.Cadastro.IntegracaoApiFinanceira.h"

#include "App.Lib.Exception.h"
#include "App.Lib.FormContainer.h"
#include "App.Lib.FormMenuPrint.h"
#include "App.Lib.ItemControl.h"
#include "App.Lib.ManagerControls.h"
#include "App.Lib.Message.Form.h"
#include "App.Lib.Placement.h"
#include "App.Lib.Utils.h"
#include "App.View.Sub.OcorrenciaManual.h"
#include "Common.Entity.IntegracaoApiFinanceira.h"
#include "Common.Lib.Utils.h"

#include "Edit.h"
#include "Label.h"
#include "Memo.h"
#include "ScrollBox.h"

#include <QGroupBox>
#include <QPointer>

#include <memory>

ZUNTA_REGISTER_FORM(TFormCadastroIntegracaoApiFinanceira)

TFormCadastroIntegracaoApiFinanceira::TFormCadastroIntegracaoApiFinanceira(QWidget *AParent)
    : TFormOf(QStringLiteral("TFormCadastroIntegracaoApiFinanceira"), AParent)
{
    setWindowTitle(QStringLiteral("Integração API Financeira"));
    QWidget *content = VertScrollBoxControls->content();
    const TPlacement place(content, 18, 30);
    // Each Field call takes x, y and width. The fields form two columns at x 8 and 298, each 279
    // wide, with rows 58 apart at y 8, 66, 124 and so on down to 414.
    place.Field(LabelDescricao, EditDescricao, u"Descricao", 8, 8, 279);
    place.Field(LabelBaseUrl, EditBaseUrl, u"BaseUrl", 298, 8, 279);
    place.Field(LabelCodigoIntegracaoFinanceira,
                EditCodigoIntegracaoFinanceira,
                u"CodigoIntegracaoFinanceira",
                8,
                66,
                279);
    place.Field(LabelLogin, EditLogin, u"Login", 298, 66, 279);
    place.Field(LabelSenha, EditSenha, u"Senha", 8, 124, 279);
    place.Field(LabelToken, EditToken, u"Token", 298, 124, 279);
    place.Field(LabelListaStatusGeral, EditListaStatusGeral, u"ListaStatusGeral", 8, 182, 279);
    place.Field(LabelEmail, EditEmail, u"Email", 298, 182, 279);
    // The width 569 is (298 - 8) + 279, so this field spans both columns and ends where the right
    // column ends.
    place.Field(LabelListaTipoApiFinanceira,
                EditListaTipoApiFinanceira,
                u"ListaTipoApiFinanceira",
                8,
                240,
                569);
    place.Field(
        LabelListaTipoValorJuros, EditListaTipoValorJuros, u"ListaTipoValorJuros", 8, 298, 279);
    place.Field(LabelValorJuros, EditValorJuros, u"ValorJuros", 298, 298, 279);
    place.Field(
        LabelListaTipoValorMulta, EditListaTipoValorMulta, u"ListaTipoValorMulta", 8, 356, 279);
    place.Field(LabelValorMulta, EditValorMulta, u"ValorMulta", 298, 356, 279);
    place.Field(LabelListaTipoValorDesconto,
                EditListaTipoValorDesconto,
                u"ListaTipoValorDesconto",
                8,
                414,
                279);
    place.Field(LabelValorDesconto, EditValorDesconto, u"ValorDesconto", 298, 414, 279);

    GroupBoxWebhook = new QGroupBox(QStringLiteral("Webhook"), content);
    GroupBoxWebhook->setObjectName(QStringLiteral("GroupBoxWebhook"));
    // The group starts at y 472, which is 414 + 58, the next row slot. Its width of 569 lines it
    // up with the full-width field.
    GroupBoxWebhook->setGeometry(8, 472, 569, 140);
    const TPlacement webhook(GroupBoxWebhook, 18, 30);
    // Inside the group, coordinates count from the group's own corner. The token's width of 552
    // ends at 8 + 552 = 560, which is exactly where the URL ends at 200 + 360.
    webhook.Field(LabelVersaoApiWebhook, EditVersaoApiWebhook, u"VersaoApiWebhook", 8, 24, 180);
    webhook.Field(LabelUrlWebhook, EditUrlWebhook, u"UrlWebhook", 200, 24, 360);
    webhook.Field(LabelTokenWebhook, EditTokenWebhook, u"TokenWebhook", 8, 82, 552);

    // The same loop masks all three secrets. Each button's name drops the first four characters of
    // the edit's name, so "EditSenha" gives "PasswordEditButtonSenha".
    for (TEdit *edit : { EditSenha, EditToken, EditTokenWebhook }) {
        edit->setPassword(true);
        edit->addButton(TEditButtonKind::Password,
                        QStringLiteral("PasswordEditButton") + edit->objectName().mid(4));
    }
    SetControlFocus(EditDescricao);
}

void TFormCadastroIntegracaoApiFinanceira::SetInfoPresenter()
{
    TFormOf::SetInfoPresenter();
    // The hook is set after the base call has prepared FPresenter. Because it runs after the
    // controls are copied into the entity, the encoded password and token replace the plain text
    // the copy put there; encoding any earlier would be overwritten.
    FPresenter->ProcAfterControlsToEntity = [this] { encodeCredenciais(); };
}

void TFormCadastroIntegracaoApiFinanceira::fillListControl()
{
    TFormBaseCadastro::fillListControl();
    TManagerControl &manager = FPresenter->ManagerControls();
    manager.Bind(EditDescricao, QStringLiteral("Descrição"))
        .Required()
        .Upper()
        .Caption(LabelDescricao);
    manager.Bind(EditBaseUrl, QStringLiteral("Url")).Required().Caption(LabelBaseUrl);
    // The code is shown upper-cased but is disabled, so it cannot be typed.
    manager.Bind(EditCodigoIntegracaoFinanceira, QStringLiteral("Código API"))
        .Upper()
        .Disabled()
        .Caption(LabelCodigoIntegracaoFinanceira);
    manager.Bind(EditLogin, QStringLiteral("Login")).Caption(LabelLogin);
    manager.Bind(EditSenha, QStringLiteral("Senha")).Caption(LabelSenha);
    // The 350 here is also what maxLengthOf reads back when m_token is shown.
    manager.Bind(EditToken, QStringLiteral("Token")).MaxLength(350).Caption(LabelToken);
    // A new record starts with status "A". The value is picked from the STATUS_GERAL lookup list.
    manager.Bind(EditListaStatusGeral, QStringLiteral("Status"))
        .Required()
        .Upper()
        .MaxLength(100)
        .Default(QStringLiteral("A"))
        .Lookup(QStringLiteral("TPesquisaLista"), QStringLiteral("STATUS_GERAL"))
        .Caption(LabelListaStatusGeral);
    manager.Bind(EditEmail, QStringLiteral("E-mail"))
        .Required()
        .Upper()
        .MaxLength(100)
        .Caption(LabelEmail);
    manager.Bind(EditListaTipoApiFinanceira, QStringLiteral("Tipo da API Financeira"))
        .Required()
        .Upper()
        .MaxLength(100)
        .Lookup(QStringLiteral("TPesquisaLista"), QStringLiteral("TIPO_API_PE"))
        .Caption(LabelListaTipoApiFinanceira);
    // The table is walked by the loop below, so interest, fine and discount get identical rules: a
    // typed kind from the TIPO_VALOR list and a value field.
    const struct
    {
        TEdit *Tipo;
        TLabel *LabelTipo;
        QString TituloTipo;
        TEdit *Valor;
        TLabel *LabelValor;
        QString TituloValor;
    } valores[] = {
        { EditListaTipoValorJuros,
          LabelListaTipoValorJuros,
          QStringLiteral("Tipo de Juros"),
          EditValorJuros,
          LabelValorJuros,
          QStringLiteral("Valor de Juros") },
        { EditListaTipoValorMulta,
          LabelListaTipoValorMulta,
          QStringLiteral("Tipo de Multa"),
          EditValorMulta,
          LabelValorMulta,
          QStringLiteral("Valor de Multa") },
        { EditListaTipoValorDesconto,
          LabelListaTipoValorDesconto,
          QStringLiteral("Tipo de Desconto"),
          EditValorDesconto,
          LabelValorDesconto,
          QStringLiteral("Valor de Desconto") },
    };
    for (const auto &valor : valores) {
        manager.Bind(valor.Tipo, valor.TituloTipo)
            .Upper()
            .MaxLength(100)
            .Lookup(QStringLiteral("TPesquisaLista"), QStringLiteral("TIPO_VALOR"))
            .Caption(valor.LabelTipo);
        // Each value is formatted as an amount with four decimals, holds at most 15 characters and
        // defaults to "0".
        manager.Bind(valor.Valor, valor.TituloValor)
            .Format(TFormatterEdit::Valor)
            .Decimals(4)
            .MaxLength(15)
            .Default(QStringLiteral("0"))
            .Caption(valor.LabelValor);
    }
    // The three webhook fields carry only a caption. They are neither required nor limited in
    // length here.
    manager.Bind(EditVersaoApiWebhook, QStringLiteral("Versão da API do Webhook"))
        .Caption(LabelVersaoApiWebhook);
    manager.Bind(EditUrlWebhook, QStringLiteral("Url do Webhook")).Caption(LabelUrlWebhook);
    manager.Bind(EditTokenWebhook, QStringLiteral("Token de acesso do Webhook"))
        .Caption(LabelTokenWebhook);
}

void TFormCadastroIntegracaoApiFinanceira::connectRow(TIntegracaoApiFinanceiraFrameAdapter &ARow,
                                                      TMemTable &)
{

    // Each callback receives the row itself, so the handler can read that row's TagString for its
    // id.
    ARow.ProcAtivarWebhook = [this](TFrameBaseAdapter *AItem) { AtivarWebhookFrame(AItem); };
    ARow.ProcNotificacoes = [this](TFrameBaseAdapter *AItem) { NotificacoesFrame(AItem); };
    ARow.ProcRecuperarInformacoes
        = [this](TFrameBaseAdapter *AItem) { RecuperarInformacoesFrame(AItem); };
}

// --- Credentials -------------------------------------------------------------------------

int TFormCadastroIntegracaoApiFinanceira::maxLengthOf(const TEdit *AEdit)
{
    const TItemControl *item = TItemControl::Of(AEdit);
    return item ? item->MaxLength : 0;
}

void TFormCadastroIntegracaoApiFinanceira::afterFillForm()
{
    TFormBaseCadastro::afterFillForm();
    const auto *entity = FPresenter->EntityAs<TIntegracaoApiFinanceiraEntity>();
    // The record's text, whole: the edits took the encoded text cut to what may be typed.
    m_senha.Show(*EditSenha, entity->Senha, maxLengthOf(EditSenha));
    m_token.Show(*EditToken, entity->Token, maxLengthOf(EditToken));
}

void TFormCadastroIntegracaoApiFinanceira::afterClearForm()
{
    TFormBaseCadastro::afterClearForm();
    // A fresh record has nothing stored: whatever is typed into it goes encoded.
    m_senha.Show(*EditSenha, QString(), maxLengthOf(EditSenha));
    m_token.Show(*EditToken, QString(), maxLengthOf(EditToken));
}

void TFormCadastroIntegracaoApiFinanceira::encodeCredenciais()
{
    auto *entity = FPresenter->EntityAs<TIntegracaoApiFinanceiraEntity>();
    // Both credentials use the state set by the last Show call. So afterFillForm or afterClearForm
    // must have run for the current record before a save reaches here.
    entity->Senha = m_senha.ToSend(EditSenha->text());
    entity->Token = m_token.ToSend(EditToken->text());
}

// --- Row actions ---------------------------------------------------------------------------

void TFormCadastroIntegracaoApiFinanceira::AtivarWebhookFrame(TFrameBaseAdapter *AFrame)
{
    // The id is kept in the member because the popup's buttons run later and reach it only through
    // ExecutarConfiguracao.
    FIdFrame = TUtils::StrEmptyToInt64(AFrame->TagString);
    TFormMenuPrint::New()
        .TitleMenu(QStringLiteral("Ativar ou Desativar Webhook"))
        .AddButton(QStringLiteral("Ativar"), [this](QObject *) { ExecutarConfiguracao(true); })
        .AddButton(QStringLiteral("Desativar"), [this](QObject *) { ExecutarConfiguracao(false); })
        .SetCloseAfterClick(true)
        .Execute();
}

void TFormCadastroIntegracaoApiFinanceira::ExecutarConfiguracao(bool AAtivar)
{
    // The id is copied to a local, so the worker keeps the id chosen in the popup even if FIdFrame
    // changes while it runs.
    const std::int64_t id = FIdFrame;
    // A presenter of the worker's own: nothing of the window is touched off the main thread.
    RunLongAction([id, AAtivar] {
        TBasePresenter::Create<TIntegracaoApiFinanceiraPresenter>()->PostConfiguracao(id, AAtivar);
    });
}

void TFormCadastroIntegracaoApiFinanceira::NotificacoesFrame(TFrameBaseAdapter *AFrame)
{
    FIdFrame = TUtils::StrEmptyToInt64(AFrame->TagString);
    TFormMenuPrint::New()
        .TitleMenu(QStringLiteral("Notificações dos Clientes"))
        .AddButton(QStringLiteral("Habilitar"), [this](QObject *) { ExecutarNotificacoes(true); })
        .AddButton(QStringLiteral("Desabilitar"),
                   [this](QObject *) { ExecutarNotificacoes(false); })
        .SetCloseAfterClick(true)
        .Execute();
}

void TFormCadastroIntegracaoApiFinanceira::ExecutarNotificacoes(bool AHabilitar)
{
    // The warning comes first, then the confirmation. Declining returns before anything is sent.
    TAppUtils::MessageSystem(
        QStringLiteral("WARNING:ATENÇÃO: ESSE PROCESSO PODE DEMORAR UM POUCO."));
    if (TAppUtils::MessageSystem(
            Format(QStringLiteral("QUESTION:Confirma gerar %s?"),
                   { QStringLiteral("a atualização das notificações dos clientes") }))
        != mrYes)
        return;
    // The third answer sets the scope: any answer other than yes sends false.
    const bool somenteAtivos
        = TAppUtils::MessageSystem(QStringLiteral("QUESTION:Somente em clientes ativos?")) == mrYes;
    const std::int64_t id = FIdFrame;
    // The string is shared so the worker can write it and the finishing step can read it,
    // whichever of the two lambdas outlives the other.
    auto retorno = std::make_shared<QString>();
    RunLongAction(
        [id, AHabilitar, somenteAtivos, retorno] {
            *retorno = TBasePresenter::Create<TIntegracaoApiFinanceiraPresenter>()
                           ->AtualizarNotificacoes(id, AHabilitar, somenteAtivos);
        },
        [retorno] {
            // An empty reply shows no window.
            if (retorno->isEmpty())
                return;
            // Errors while building or showing the viewer are passed to the exception handler
            // here, so they do not escape the finishing lambda.
            try {
                std::unique_ptr<TFormSubViewOcorrenciaManual> view(
                    TFormBase::Create<TFormSubViewOcorrenciaManual>());
                view->SetSomenteLeitura(true);
                view->MemoOcorrencia->setText(*retorno);
                auto container = TFormContainer::New();
                container->SetModifyBackgroundApoio(false);
                container->SetFormView(view.get(), false);
                container->Execute();
            } catch (...) {
                TDravikHandleException::PassStepOfClosedWindow();
                TDravikHandleException::Handle(std::current_exception());
            }
        });
}

void TFormCadastroIntegracaoApiFinanceira::RecuperarInformacoesFrame(TFrameBaseAdapter *AFrame)
{
    // Unlike the other two actions, the id stays local, because no popup sits between the click
    // and the call.
    const std::int64_t id = TUtils::StrEmptyToInt64(AFrame->TagString);
    // The worker fills the inner pointer and the finishing step reads it. An inner null means no
    // configuration came back and nothing is shown.
    auto configuracao = std::make_shared<std::unique_ptr<TConfiguracaoPagamentoEletronico>>();
    RunLongAction(
        [id, configuracao] {
            *configuracao = TBasePresenter::Create<TIntegracaoApiFinanceiraPresenter>()
                                ->GetRecuperarConfiguracao(id);
        },
        [configuracao] {
            const TConfiguracaoPagamentoEletronico *lida = configuracao->get();
            if (!lida)
                return;
            // Each flag is written as "Sim" or "Não".
            const auto simNao = [](bool AValue) {
                return AValue ? QStringLiteral("Sim") : QStringLiteral("Não");
            };
            const QString titulo = QStringLiteral("INFORMAÇÕES DO WEBHOOK");
            std::unique_ptr<TFormSubViewOcorrenciaManual> view(
                TFormBase::Create<TFormSubViewOcorrenciaManual>());
            view->SetSomenteLeitura(true);
            view->setWindowTitle(titulo);
            view->LabelTitleForm->setText(titulo);
            view->LabelTitleOcorrencia->setText(titulo);
            // One line per setting read back: the URL, e-mail, API version and the two flags.
            view->MemoOcorrencia->setLines(
                { QStringLiteral("URL: ") + lida->Url,
                  QStringLiteral("E-mail: ") + lida->Email,
                  QStringLiteral("Versão da API: ") + lida->VersaoApi,
                  QStringLiteral("Habilitado? ") + simNao(lida->Habilitado),
                  QStringLiteral("Interrompido? ") + simNao(lida->Interrompido) });
            auto container = TFormContainer::New();
            container->SetFormView(view.get(), false);
            container->Execute();
        });
}
