#include "App.Form.Cadastro.Seguradora.h"

#include "App.Adapter.Frame.Seguradora.h"
#include "App.Form.SubCadastro.PlanoSeguradora.h"
#include "App.Lib.LookupBinding.h"
#include "App.Lib.ManagerControls.h"
#include "App.Lib.Placement.h"
#include "Common.Entity.Seguradora.h"
#include "Common.Lib.Crypt.h"

#include "DateEdit.h"
#include "DateTime.h"
#include "Edit.h"
#include "FormatSettings.h"
#include "Label.h"
#include "ScrollBox.h"

#include <algorithm>

ZUNTA_REGISTER_FORM(TFormCadastroSeguradora)

TFormCadastroSeguradora::TFormCadastroSeguradora(QWidget *AParent)
    : TFormOf(QStringLiteral("TFormCadastroSeguradora"), AParent)
{
    setWindowTitle(QStringLiteral("Cadastro de Seguradoras"));
    const TPlacement place(VertScrollBoxControls->content(), 18, 30);
    place.Field(LabelPessoa, EditPessoa, u"Pessoa", 8, 8, 569);
    place.Field(LabelCodigoContrato, EditCodigoContrato, u"CodigoContrato", 8, 66, 277);
    place.Field(LabelCodigoClienteCapitalizacao,
                EditCodigoClienteCapitalizacao,
                u"CodigoClienteCapitalizacao",
                300,
                66,
                130);
    place.Field(LabelDataContrato, DateEditDataContrato, u"DataContrato", 442, 66, 135);
    place.Field(LabelDiaBaseRepasse, EditDiaBaseRepasse, u"DiaBaseRepasse", 8, 124, 130);
    place.Field(LabelHostFtp, EditHostFtp, u"HostFtp", 150, 124, 300);
    place.Field(LabelPortFtp, EditPortFtp, u"PortFtp", 462, 124, 115);
    place.Field(LabelLoginFtp, EditLoginFtp, u"LoginFtp", 8, 182, 277);
    place.Field(LabelPasswordFtp, EditPasswordFtp, u"PasswordFtp", 300, 182, 277);
    place.Field(LabelDataUltimaTroca, DateEditDataUltimaTroca, u"DataUltimaTroca", 8, 240, 135);
    EditPasswordFtp->setPassword(true);
    PasswordEditButtonFtp = EditPasswordFtp->addButton(TEditButtonKind::Password,
                                                       QStringLiteral("PasswordEditButtonFtp"));
    EditPasswordFtp->OnEnter = [this](QObject *) {
        m_isInPasswordFtp = true;
        if (IsCryptPasswordFtp)
            decodePasswordFtp();
    };
    // Only a focus the edit received counts: filling a record moves the focus around, and
    // encoding the stored text then would send it encoded twice.
    EditPasswordFtp->OnExit = [this](QObject *) {
        if (!m_isInPasswordFtp)
            return;
        m_isInPasswordFtp = false;
        // A character the encoding cannot carry stays as typed: the save refuses it, leaving the
        // edit (for another control, "Retornar" or the close) never does.
        if (CanEncodeText(EditPasswordFtp->text()))
            encodePasswordFtp();
    };
    SetControlFocus(EditPessoa);
}

namespace {

// The longest password the clerk may type. The encoded text is a third longer, so the limit
// holds only while the edit shows the plain password.
constexpr int seguradoraPasswordFtpMaxLength = 50;

} // namespace

void TFormCadastroSeguradora::decodePasswordFtp()
{
    showPlainPasswordFtp(DecodeText(EditPasswordFtp->text().trimmed()));
}

void TFormCadastroSeguradora::showPlainPasswordFtp(const QString &APlain)
{
    EditPasswordFtp->setMaxLength(0);
    EditPasswordFtp->setText(APlain);
    // A stored password longer than what may be typed is still shown whole.
    EditPasswordFtp->setMaxLength(std::max<int>(seguradoraPasswordFtpMaxLength, APlain.size()));
    IsCryptPasswordFtp = false;
}

QString TFormCadastroSeguradora::passwordFtpToSend() const
{
    // The password as read goes back as the back end keeps it; a typed one is encoded without the
    // blanks around it.
    const QString text = EditPasswordFtp->text();
    return m_passwordFtp.ToSend(text == m_passwordFtp.Plain() ? text : text.trimmed());
}

void TFormCadastroSeguradora::encodePasswordFtp()
{
    // Only plain text is encoded, so leaving the edit twice never encodes it twice.
    if (IsCryptPasswordFtp)
        return;
    if (!EditPasswordFtp->text().trimmed().isEmpty()) {
        const QString encoded = passwordFtpToSend();
        EditPasswordFtp->setMaxLength(0);
        EditPasswordFtp->setText(encoded);
    }
    IsCryptPasswordFtp = true;
}

void TFormCadastroSeguradora::FormCreate()
{
    m_planoSeguradora
        = AddChildForm<TFormSubCadastroPlanoSeguradora>(QStringLiteral("Planos da Seguradora"));
    TFormBaseCadastro::FormCreate();
}

void TFormCadastroSeguradora::fillListControl()
{
    TFormBaseCadastro::fillListControl();
    TManagerControl &manager = FPresenter->ManagerControls();
    BindLookup(manager,
               EditPessoa,
               QStringLiteral("Seguradora"),
               LabelPessoa,
               QStringLiteral("TPesquisaPessoa"),
               QStringLiteral("NCT"))
        .Required()
        .Cadastro(QStringLiteral("TFormCadastroPessoa"));
    manager.Bind(EditCodigoContrato, QStringLiteral("Código do Contrato"))
        .Required()
        .Upper()
        .Caption(LabelCodigoContrato);
    manager.Bind(EditCodigoClienteCapitalizacao, QStringLiteral("Cód. Cliente Cap."))
        .Required()
        .Upper()
        .Format(TFormatterEdit::Personalizado, QStringLiteral("####"))
        .MaxLength(4)
        .Caption(LabelCodigoClienteCapitalizacao);
    manager.Bind(DateEditDataContrato, QStringLiteral("Data do Contrato"))
        .Required()
        .MaxLength(10)
        .Caption(LabelDataContrato);
    manager.Bind(EditDiaBaseRepasse, QStringLiteral("Dia Base do Repasse"))
        .Format(TFormatterEdit::Personalizado, QStringLiteral("###"))
        .MaxLength(3)
        .Caption(LabelDiaBaseRepasse);
    manager.Bind(EditHostFtp, QStringLiteral("Host FTP")).MaxLength(150).Caption(LabelHostFtp);
    manager.Bind(EditPortFtp, QStringLiteral("Porta FTP"))
        .Format(TFormatterEdit::Personalizado, QStringLiteral("#####"))
        .MaxLength(5)
        .Caption(LabelPortFtp);
    manager.Bind(EditLoginFtp, QStringLiteral("Login FTP")).MaxLength(50).Caption(LabelLoginFtp);
    manager.Bind(EditPasswordFtp, QStringLiteral("Password FTP"))
        .MaxLength(seguradoraPasswordFtpMaxLength)
        .Caption(LabelPasswordFtp);
    manager.Bind(DateEditDataUltimaTroca, QStringLiteral("Data Troca Senha"))
        .MaxLength(10)
        .Default(TValueDefault::Today())
        .Caption(LabelDataUltimaTroca);
}

void TFormCadastroSeguradora::fillTopText()
{
    LabelTopText->setText(EditPessoa->text());
}

void TFormCadastroSeguradora::changeListMenuGrupo()
{
    AddMenuGrupo(QStringLiteral("Informações Iniciais"), VertScrollBoxControls, EditPessoa);
}

void TFormCadastroSeguradora::afterClearForm()
{
    TFormBaseCadastro::afterClearForm();
    // A new record has no password stored: whatever is typed goes encoded.
    m_passwordFtp.Show(*EditPasswordFtp, QString(), seguradoraPasswordFtpMaxLength);
    IsCryptPasswordFtp = false;
}

void TFormCadastroSeguradora::afterFillForm()
{
    TFormBaseCadastro::afterFillForm();
    // The record holds the encoded password, whole (the edit may have cut it to the typed
    // limit): shown plain, and kept as stored to go back so while nobody changes it.
    m_passwordFtp.Show(*EditPasswordFtp,
                       FPresenter->EntityAs<TSeguradoraEntity>()->PasswordFtp,
                       seguradoraPasswordFtpMaxLength);
    IsCryptPasswordFtp = false;
}

void TFormCadastroSeguradora::checkSave()
{
    TFormBaseCadastro::checkSave();
    // A character the encoding cannot carry refuses the save before anything of it changes.
    if (!IsCryptPasswordFtp)
        (void)passwordFtpToSend();
}

void TFormCadastroSeguradora::beforeSave()
{
    TFormBaseCadastro::beforeSave();
    encodePasswordFtp();
}
