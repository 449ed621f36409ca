/*
 * Builds and runs the direct access token window. It lays out the record controls, binds them to
 * the presenter's columns, and asks the back end for a token for the chosen user, company and
 * limit date. A token is requested when a record loads, when "Desabilitado" is clicked and when
 * "Gerar Token" is pressed, and each of these then rebuilds the QR code from the controls. The
 * expiry period proposes the limit date only for a new record. The four copy actions put the raw,
 * trimmed or encoded token, or the device-release text, on the clipboard.
 */
#include "App.Form.Cadastro.TokenAcesso.h"

#include "App.Lib.Application.h"
#include "App.Lib.ItemControl.h"
#include "App.Lib.ManagerControls.h"
#include "App.Lib.Utils.h"
#include "App.Lib.Exception.h"
#include "App.Lib.Padroes.h"
#include "App.Lib.Placement.h"
#include "App.Lib.Service.Connection.h"
#include "App.View.Sub.QrCode.h"
#include "Common.Dto.Empresa.h"
#include "Common.Dto.ListaSistema.h"
#include "Common.Lib.Crypt.h"
#include "Common.Lib.LiberacaoDispositivo.h"
#include "Common.Lib.Utils.h"

#include "CheckBox.h"
#include "DateEdit.h"
#include "Desktop.h"
#include "Edit.h"
#include "Image.h"
#include "Label.h"
#include "Memo.h"
#include "ScrollBox.h"
#include "SpeedButton.h"
#include "SysUtils.h"

#include <map>

// Registers the window so a menu can open it by its class name.
ZUNTA_REGISTER_FORM(TFormCadastroTokenAcesso)

namespace {

const QString kTokenAcessoCopiado = QStringLiteral("Copiado para área de transferência");
// The duration argument given to ShowMessageBottom by all four copy actions, so their notices last
// alike.
constexpr int kTokenAcessoAviso = 1500;

// The days a new token lasts for each code of the system list "PRAZO_EXPIRACAO".
int diasDoPrazoExpiracao(const QString &ACodigo)
{
    static const std::map<QString, int> dias {
        { QStringLiteral("01"), 1 },  { QStringLiteral("02"), 7 },  { QStringLiteral("03"), 30 },
        { QStringLiteral("04"), 60 }, { QStringLiteral("05"), 90 }, { QStringLiteral("06"), 180 },
        { QStringLiteral("07"), 360 }
    };
    // The code is trimmed first, so " 03" still finds 30 days. Codes not listed, such as "08" or
    // an empty code, give 0, which prazoExpiracaoEscolhido takes as no proposal.
    const auto found = dias.find(ACodigo.trimmed());
    return found == dias.end() ? 0 : found->second;
}

// Leading and trailing blanks and control characters off.
QString tokenAcessoAparado(const QString &AText)
{
    // Every character at or below U+0020 counts as blank: the space and the C0 controls such as
    // tab, CR and LF. For "\r\n abc\n" the start stops at index 3 and the end at 6, so "abc" comes
    // back. An all-blank text gives the empty text, and inner blanks are kept.
    qsizetype inicio = 0;
    qsizetype fim = AText.size();
    while (inicio < fim && AText.at(inicio).unicode() <= 0x20)
        ++inicio;
    while (fim > inicio && AText.at(fim - 1).unicode() <= 0x20)
        --fim;
    return AText.mid(inicio, fim - inicio);
}

TSpeedButton *botaoTokenAcesso(
    QWidget *AParent, const QString &AName, const QString &AText, int x, int y, int AWidth)
{
    // Each button is 30 high, shows the pointing cursor and gets its OnClick from the constructor.
    auto *button = new TSpeedButton(AParent, AName);
    button->setText(AText);
    button->setGeometry(x, y, AWidth, 30);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

} // namespace

TFormCadastroTokenAcesso::TFormCadastroTokenAcesso(QWidget *AParent)
    : TFormOf(QStringLiteral("TFormCadastroTokenAcesso"), AParent)
{
    setWindowTitle(QStringLiteral("Cadastro de Tokens de Acesso Diretos"));
    QWidget *content = VertScrollBoxControls->content();
    // The controls form a left column ending at x 478 (8 + 470). The QR image takes the 400 by 400
    // square to the right of it, at x 500.
    const TPlacement place(content, 18, 30);
    place.Field(LabelUsuario, EditUsuario, u"Usuario", 8, 8, 330);
    place.Control(CheckBoxDesabilitado, u"Desabilitado", 350, 34, 120, 22);
    CheckBoxDesabilitado->setText(QStringLiteral("Desabilitado"));
    place.Field(
        LabelListaPrazoExpiracao, EditListaPrazoExpiracao, u"ListaPrazoExpiracao", 8, 66, 330);
    place.Field(LabelDataLimite, DateEditDataLimite, u"DataLimite", 348, 66, 130);
    place.Field(LabelCodigoDispositivo, EditCodigoDispositivo, u"CodigoDispositivo", 8, 124, 330);
    // The button sits beside the device code field, which it clears.
    SpeedButtonDesativar = botaoTokenAcesso(content,
                                            QStringLiteral("SpeedButtonDesativar"),
                                            QStringLiteral("Desativar"),
                                            348,
                                            142,
                                            130);
    place.Field(LabelEmpresa, EditEmpresa, u"Empresa", 8, 182, 470);
    place.Control(CheckBoxIsAppAssociado, u"IsAppAssociado", 8, 244, 160, 22);
    CheckBoxIsAppAssociado->setText(QStringLiteral("App Associado?"));
    place.Control(CheckBoxIsCobradorUniversal, u"IsCobradorUniversal", 180, 244, 180, 22);
    CheckBoxIsCobradorUniversal->setText(QStringLiteral("Cobrador Universal?"));
    LabelToken = place.Caption(QStringLiteral("LabelToken"), 8, 276);
    place.Control(MemoToken, u"Token", 8, 294, 470, 110);
    MemoToken->setWordWrap(true);
    SpeedButtonGerarToken = botaoTokenAcesso(content,
                                             QStringLiteral("SpeedButtonGerarToken"),
                                             QStringLiteral("Gerar Token"),
                                             8,
                                             412,
                                             110);
    SpeedButtonCopiar = botaoTokenAcesso(
        content, QStringLiteral("SpeedButtonCopiar"), QStringLiteral("Copiar"), 126, 412, 100);
    SpeedButtonCopiarTokenCompress
        = botaoTokenAcesso(content,
                           QStringLiteral("SpeedButtonCopiarTokenCompress"),
                           QStringLiteral("Copiar Comprimido"),
                           234,
                           412,
                           130);
    SpeedButtonCopyTextMemoToken = botaoTokenAcesso(content,
                                                    QStringLiteral("SpeedButtonCopyTextMemoToken"),
                                                    QStringLiteral("Copiar Codificado"),
                                                    372,
                                                    412,
                                                    106);
    // The image is also the click target that copies the device-release text. Fit scales the
    // bitmap into the square.
    ImageQRCode = new TImage(content, QStringLiteral("ImageQRCode"));
    ImageQRCode->setGeometry(500, 8, 400, 400);
    ImageQRCode->setWrapMode(TImageWrapMode::Fit);
    ImageQRCode->setCursor(Qt::PointingHandCursor);
    ImageQRCode->setToolTip(QStringLiteral("Copiar a liberação do dispositivo"));

    // Each handler ignores the sender and calls the matching public Click member, so those members
    // can also be called directly.
    SpeedButtonGerarToken->OnClick = [this](QObject *) { SpeedButtonGerarTokenClick(); };
    SpeedButtonDesativar->OnClick = [this](QObject *) { SpeedButtonDesativarClick(); };
    SpeedButtonCopiar->OnClick = [this](QObject *) { SpeedButtonCopiarClick(); };
    SpeedButtonCopiarTokenCompress->OnClick
        = [this](QObject *) { SpeedButtonCopiarTokenCompressClick(); };
    SpeedButtonCopyTextMemoToken->OnClick
        = [this](QObject *) { SpeedButtonCopyTextMemoTokenClick(); };
    ImageQRCode->OnClick = [this](QObject *) { ImageQRCodeClick(); };
    CheckBoxDesabilitado->OnClick = [this](QObject *) { CheckBoxDesabilitadoClick(); };
    SetControlFocus(EditUsuario);
}

void TFormCadastroTokenAcesso::FormCreate()
{
    // Base creation runs first. Guard catches a failure of the QR build, so the window still
    // opens.
    TFormOf::FormCreate();
    // The code of the empty record; the clipboard is left alone.
    TDravikHandleException::Guard([this] { construirQRCode(); });
}

void TFormCadastroTokenAcesso::fillListControl()
{
    // The base bindings come first, then one Bind per record control. The text given to Bind names
    // the field, and the chained calls add its rules.
    TFormBaseCadastro::fillListControl();
    TManagerControl &manager = FPresenter->ManagerControls();
    manager.Bind(EditUsuario, QStringLiteral("Usuário"))
        .Required()
        .Upper()
        .MaxLength(100)
        .Caption(LabelUsuario)
        .Lookup(QStringLiteral("TPesquisaUsuario"));
    manager.Bind(CheckBoxDesabilitado, QStringLiteral("Desabilitado"));
    manager.Bind(EditListaPrazoExpiracao, QStringLiteral("Prazo para Expiração do Token"))
        .Required()
        .Upper()
        .MaxLength(100)
        .Caption(LabelListaPrazoExpiracao)
        .Lookup(QStringLiteral("TPesquisaLista"), QStringLiteral("PRAZO_EXPIRACAO"))
        .OnPesquisa([this](TBaseDto *ARecord, TTypeEventProc AEvent) {
            // The date counts as found only for an epSearch event that ended on a list row. Any
            // other event, or a record of another type, counts as not found and takes back a
            // proposed date.
            const auto *prazo = dynamic_cast<const TListaSistemaDto *>(ARecord);
            prazoExpiracaoEscolhido(prazo ? prazo->Codigo : QString(),
                                    AEvent == TTypeEventProc::epSearch && prazo);
        });
    manager.Bind(DateEditDataLimite, QStringLiteral("Data Limite"))
        .Required()
        .MaxLength(10)
        .Caption(LabelDataLimite);
    // The device code is disabled for editing: it comes only from the loaded record, and
    // "Desativar" clears it.
    manager.Bind(EditCodigoDispositivo, QStringLiteral("Código do Dispositivo"))
        .MaxLength(100)
        .Disabled()
        .Caption(LabelCodigoDispositivo);
    // The logged-in company is the default of the company field. IgnoreSave keeps it out of the
    // saved record, since the entity has no company field; it feeds only token requests and the QR
    // text.
    const std::int64_t idEmpresa = TApplicationZunta::GetInstance().EmpresaLogado().Id;
    manager.Bind(EditEmpresa, QStringLiteral("Empresa para Token"))
        .Upper()
        .MaxLength(100)
        .IgnoreSave()
        .DefaultId(IdPadrao(idEmpresa))
        .Caption(LabelEmpresa)
        .Lookup(QStringLiteral("TPesquisaEmpresa"));
    manager.Bind(CheckBoxIsAppAssociado, QStringLiteral("App Associado?"));
    manager.Bind(CheckBoxIsCobradorUniversal, QStringLiteral("Cobrador Universal?"));
    // The token memo is disabled for editing: only gerarToken writes it.
    manager.Bind(MemoToken, QStringLiteral("Token")).MaxLength(1000).Disabled().Caption(LabelToken);
}

void TFormCadastroTokenAcesso::afterFillForm()
{
    TFormBaseCadastro::afterFillForm();
    // Kept so unticking "Desabilitado" restores the loaded date. An empty date edit stores 0, and
    // 0 restores nothing.
    FDataLimiteCarregada = DateEditDataLimite->isEmpty() ? TDateTime() : DateEditDataLimite->date();
    // Opening a token asks for a new one: an expired record shows the refusal.
    gerarToken();
    construirQRCode();
}

void TFormCadastroTokenAcesso::afterClearForm()
{
    TFormBaseCadastro::afterClearForm();
    // Reset to 0 so a later untick cannot bring back the previous record's date.
    FDataLimiteCarregada = TDateTime();
    // The code of the emptied record, not of the one shown before.
    TDravikHandleException::Guard([this] { construirQRCode(); });
}

void TFormCadastroTokenAcesso::prazoExpiracaoEscolhido(const QString &ACodigo, bool AEncontrado)
{
    // A term the clerk chooses for a new token proposes its date; one a save confirms keeps
    // the date set, and so does a term chosen or typed over after the clerk set the date.
    if (!proposesForNewRecord())
        return;
    if (!AEncontrado) {
        // When the period is not found, an empty date replaces only a date that is still this
        // method's proposal.
        TItemControl::TakeBackProposal(DateEditDataLimite,
                                       [this] { DateEditDataLimite->setIsEmpty(true); });
        return;
    }
    // Example: code "03" sets the date to Now() + 30. A code giving 0 days proposes nothing and
    // leaves the date as it was.
    if (const int dias = diasDoPrazoExpiracao(ACodigo))
        TItemControl::Propose(DateEditDataLimite,
                              [this, dias] { DateEditDataLimite->setDate(Now() + dias); });
}

bool TFormCadastroTokenAcesso::gerarToken()
{
    bool gerado = false;
    // Everything runs inside Guard. A thrown Exception is shown as its message, gerado stays false
    // and the memo keeps its text.
    TDravikHandleException::Guard([this, &gerado] {
        TItemControl *usuario = FPresenter->FindItemControl(EditUsuario->objectName());
        TItemControl *empresa = FPresenter->FindItemControl(EditEmpresa->objectName());
        // A user or company typed without Enter, or still being looked up, is looked up first:
        // never asked for as no user, nor as a token of no company. One that settles on no record
        // has told why.
        for (TItemControl *item : { usuario, empresa })
            if (item && !item->ConfirmPesquisa())
                return;
        const QString naoPreenchido = QStringLiteral("WARNING:Campo %s não preenchido.");
        // The checks run in this order, and only the first gap is reported: user, then date, then
        // a date not after Now().
        if (!usuario || usuario->Id <= 0)
            throw Exception(Format(naoPreenchido, { QStringLiteral("Usuário") }));
        if (DateEditDataLimite->isEmpty())
            throw Exception(Format(naoPreenchido, { QStringLiteral("Data Limite") }));
        // A date at Now() or earlier is refused, so the date that "Desabilitado" sets 15 days back
        // fails here.
        if (DateEditDataLimite->date() <= Now())
            throw Exception(QStringLiteral("A data está fora do limite permitido."));
        TTokenAcessoDto pedido;
        pedido.IdUsuario = usuario->Id;
        pedido.Usuario = EditUsuario->text();
        pedido.DataLimite = DateEditDataLimite->date();
        // Without a company control the request goes with company 0.
        pedido.IdEmpresa = empresa ? empresa->Id : 0;
        QString token;
        {
            // Asked for under the busy sign, "Gerar Token" not offered meanwhile; a close
            // pressed meanwhile ends the step here.
            const TBusySign busy(*this, { SpeedButtonGerarToken });
            // A presenter of the worker's own: the list may be reading through the window's.
            TBasePresenter::runOffMainThread([&pedido, &token] {
                token = TBasePresenter::Create<TTokenAcessoPresenter>()->getTokenUser(pedido);
            });
        }
        // Reached only after the worker returned. A 304 from the service gives an empty token,
        // which still counts as issued and empties the memo.
        MemoToken->setText(token);
        gerado = true;
    });
    return gerado;
}

QString TFormCadastroTokenAcesso::TextoLiberacaoDispositivo() const
{
    const TItemControl *usuario = FPresenter->FindItemControl(EditUsuario->objectName());
    const TItemControl *empresa = FPresenter->FindItemControl(EditEmpresa->objectName());
    TLiberacaoDispositivo liberacao;
    // A missing lookup item gives id 0 and an empty CNPJ. The company item's OtherInfo fills the
    // CNPJ.
    liberacao.IdEmpresa = empresa ? empresa->Id : 0;
    liberacao.Empresa = EditEmpresa->text();
    liberacao.CnpjEmpresa = empresa ? empresa->OtherInfo : QString();
    liberacao.IdUsuario = usuario ? usuario->Id : 0;
    liberacao.Usuario = EditUsuario->text();
    liberacao.UrlBase = TServiceConnection::GetInstance().BaseUrlWebService();
    liberacao.Token = MemoToken->linesText();
    return liberacao.QrText();
}

void TFormCadastroTokenAcesso::construirQRCode()
{
    // The bitmap is kept in FQRCodeBitmap for QRCodeBitmap(). The image shows the picture that
    // ImagemQRCode makes from it.
    FQRCodeBitmap = TFormSubViewQrCode::GerarQRCodeBitmap(TextoLiberacaoDispositivo());
    ImageQRCode->setBitmap(TFormSubViewQrCode::ImagemQRCode(FQRCodeBitmap));
}

void TFormCadastroTokenAcesso::SpeedButtonGerarTokenClick()
{
    const bool gerado = gerarToken();
    // The QR code is rebuilt even when no token came, from whatever the controls hold.
    construirQRCode();
    // Handed on at once, without a notice.
    if (gerado)
        TClipboard::Current().SetText(tokenAcessoAparado(MemoToken->text()));
}

void TFormCadastroTokenAcesso::CheckBoxDesabilitadoClick()
{
    // Ticking sets the date 15 days back, so the token request is refused. Unticking restores the
    // loaded date only when one was loaded; otherwise the past date stays.
    if (CheckBoxDesabilitado->isChecked())
        DateEditDataLimite->setDate(Now() - 15);
    else if (FDataLimiteCarregada != 0)
        DateEditDataLimite->setDate(FDataLimiteCarregada);
    gerarToken();
    construirQRCode();
}

void TFormCadastroTokenAcesso::SpeedButtonDesativarClick()
{
    TAppUtils::MessageSystem(QStringLiteral("WARNING:Para efetuar a desativação do dispositivo, é "
                                            "necessário salvar o registro."));
    // Only the field is cleared. The warning tells the clerk that the release takes effect when
    // the record is saved.
    EditCodigoDispositivo->clear();
}

void TFormCadastroTokenAcesso::SpeedButtonCopiarClick()
{
    // The memo text is copied as it is, with its line breaks and outer blanks.
    TClipboard::Current().SetText(MemoToken->text());
    ShowMessageBottom(kTokenAcessoCopiado, kTokenAcessoAviso);
}

void TFormCadastroTokenAcesso::SpeedButtonCopiarTokenCompressClick()
{
    // Only the outer blanks and controls are dropped; line breaks inside the token stay.
    TClipboard::Current().SetText(tokenAcessoAparado(MemoToken->text()));
    ShowMessageBottom(QStringLiteral("Copiado token comprimido para área de transferência"),
                      kTokenAcessoAviso);
}

void TFormCadastroTokenAcesso::SpeedButtonCopyTextMemoTokenClick()
{
    // The encoded memo text is copied, but the notice is the same one as the plain copy.
    TClipboard::Current().SetText(EncodeText(MemoToken->text()));
    ShowMessageBottom(kTokenAcessoCopiado, kTokenAcessoAviso);
}

void TFormCadastroTokenAcesso::ImageQRCodeClick()
{
    // The same text the QR code carries, built afresh from the current controls.
    TClipboard::Current().SetText(TextoLiberacaoDispositivo());
    ShowMessageBottom(kTokenAcessoCopiado, kTokenAcessoAviso);
}
