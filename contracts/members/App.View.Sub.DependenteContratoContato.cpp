/*
 * Lists a member's contacts and runs three actions on each row. SetIdPessoa starts the list read
 * on a worker, and each row frame built for it is wired back to this view's reset, copy and QR
 * handlers. A reset is only recorded in ListContatos and announced to the caller through
 * ProcAddContato. Copying and the QR code both gather the row's values on the main thread with
 * dadosLiberacaoDispositivo, then build the device-release text on a worker with
 * montarLiberacaoDispositivo, which creates the token presenter by class name.
 */
#include "App.View.Sub.DependenteContratoContato.h"

#include "App.Adapter.Frame.DependenteContratoContato.h"
#include "App.Interf.Presenter.TokenAcesso.h"
#include "App.View.Sub.QrCode.h"

#include "App.Lib.Application.h"
#include "App.Lib.FormContainer.h"
#include "App.Lib.FrameList.h"
#include "App.Lib.Service.Connection.h"
#include "App.Lib.Utils.h"
#include "App.Presenter.Contato.h"
#include "Common.Base.ClassInfo.h"
#include "Common.Dto.Empresa.h"
#include "Common.Lib.LiberacaoDispositivo.h"

#include "Align.h"
#include "AniIndicator.h"
#include "Desktop.h"
#include "FormatSettings.h"
#include "Label.h"
#include "ScrollBox.h"
#include "Shapes.h"
#include "SysUtils.h"

#include <QPointer>

#include <algorithm>

ZUNTA_REGISTER_FORM(TFormSubViewDependenteContratoContato)

namespace {

const QString kNaoLocalizadas = QStringLiteral("WARNING:Informações não localizadas.");
const QString kCopiado = QStringLiteral("Copiado para área de transferência");

// Reads a property by name through the class info and its text; 0 when the class has no such
// property or the text is no whole number, e.g. an empty text gives 0.
std::int64_t propriedadeInt64(const TSerializeObject &AObjeto, const char *ANome)
{
    const TMemberInfo *membro = AObjeto.ClassInfo().FindProperty(QString::fromLatin1(ANome));
    std::int64_t valor = 0;
    if (!membro || !TryStrToInt64(TUtils::getPropertyText(AObjeto, *membro), valor))
        return 0;
    return valor;
}

// Empty text when the class has no property of that name.
QString propriedadeTexto(const TSerializeObject &AObjeto, const char *ANome)
{
    const TMemberInfo *membro = AObjeto.ClassInfo().FindProperty(QString::fromLatin1(ANome));
    return membro ? TUtils::getPropertyText(AObjeto, *membro) : QString();
}

} // namespace

TFormSubViewDependenteContratoContato::TFormSubViewDependenteContratoContato(QWidget *AParent)
    : TFormBaseView(QStringLiteral("TFormSubViewDependenteContratoContato"), AParent)
    , FFrameListContatos(std::make_unique<TFrameList>())
    , FPresenterContato(TBasePresenter::Create<TContatoPresenter>())
{
    setWindowTitle(QStringLiteral("CONTATOS DO DEPENDENTE"));
    resize(1100, 620);
    LabelNome = new TLabel(LayoutControlsForm, QStringLiteral("LabelNome"));
    LabelNome->setAlign(TAlignLayout::Top);
    LabelNome->setHeight(32);
    QFont destaque = LabelNome->font();
    destaque.setPixelSize(18);
    destaque.setBold(true);
    LabelNome->setFont(destaque);
    RectangleContatos = new TRectangle(LayoutControlsForm, QStringLiteral("RectangleContatos"));
    RectangleContatos->setAlign(TAlignLayout::Client);
    VertScrollBoxContatos
        = new TVertScrollBox(RectangleContatos, QStringLiteral("VertScrollBoxContatos"));
    VertScrollBoxContatos->setAlign(TAlignLayout::Client);
    AniIndicatorLoading->raise();
    AniIndicatorLoading->setVisible(false);

    TFrameList &lista = *FFrameListContatos;
    lista.SetVertScroll(VertScrollBoxContatos);
    lista.SetPresenter(FPresenterContato);
    lista.SetLoading(AniIndicatorLoading);
    lista.SetIsFillIds(true);
    // Runs for each row the list builds, so the reset button's visibility reflects FProcAddContato
    // at that moment: the caller must set ProcAddContato before SetIdPessoa starts the read.
    lista.SetProcFillFrameItem([this](TMemTable &ADataSet, TFrameBaseAdapter *&AFrame) {
        auto *frame = TFrameBaseAdapter::New<TDependenteContratoContatoFrameAdapter>(
            VertScrollBoxContatos, ADataSet);
        frame->ProcResetarSenha
            = [this](TFrameBaseAdapter *AItem) { ProcResetarSenhaFrame(AItem); };
        // Without a contract save to carry it (a contract only shown), no reset is offered.
        frame->ButtonResetarSenha->setVisible(static_cast<bool>(FProcAddContato));
        frame->ProcCopiarToken = [this](TFrameBaseAdapter *AItem) { ProcCopiarTokenFrame(AItem); };
        frame->ProcQRCode = [this](TFrameBaseAdapter *AItem) { ProcQRCodeFrame(AItem); };
        AFrame = frame;
    });
}

TFormSubViewDependenteContratoContato::~TFormSubViewDependenteContratoContato() = default;

void TFormSubViewDependenteContratoContato::SetIdPessoa(std::int64_t AValue)
{
    // Stored before the read so carregarContatos captures this id.
    FIdPessoa = AValue;
    carregarContatos();
}

void TFormSubViewDependenteContratoContato::carregarContatos()
{
    // The person goes with its own read: a read asked for before may still be on its worker.
    FFrameListContatos->fillFromFirstPage(
        100, kNaoLocalizadas, [idPessoa = FIdPessoa](TBasePresenter &APresenter) {
            APresenter.IdPrincipal = idPessoa;
        });
}

QString TFormSubViewDependenteContratoContato::SenhaWebPadrao() const
{
    // The back end's prefix comes from the configuration; without it no password is guessed.
    const QString &prefixo = TServiceConnection::GetInstance().PrefixoSenhaWeb();
    // Example: with prefix P and contract code 00123 the password shown is P00123; with no prefix
    // the reset notice says the server generates it instead.
    return prefixo.isEmpty() ? QString() : prefixo + FCodigoContrato;
}

void TFormSubViewDependenteContratoContato::ProcResetarSenhaFrame(TFrameBaseAdapter *AFrame)
{
    // A view opened only to show a contract has no ProcAddContato and records no reset.
    if (!FProcAddContato)
        return;
    if (TAppUtils::MessageSystem(Format(QStringLiteral("QUESTION:Confirma gerar %s?"),
                                        { QStringLiteral("o reset da senha desse contato") }))
        != mrYes)
        return;
    // The contact's id is read from the row frame's tag text.
    const std::int64_t idContato = StrToInt64(AFrame->TagString);
    // A contact already marked in this opening is refused, so ListContatos holds each id once.
    if (std::find(FListContatos.begin(), FListContatos.end(), idContato) != FListContatos.end()) {
        TAppUtils::MessageSystem(QStringLiteral("WARNING:A informação não pode ser duplicada."));
        return;
    }
    // Only shown: the password is neither logged nor kept.
    const QString senha = SenhaWebPadrao();
    const QString aviso = QStringLiteral(
        "WARNING:ATENÇÃO: Para efetuar o reset da senha, é necessário salvar o contrato.\r\n");
    TAppUtils::MessageSystem(
        senha.isEmpty() ? aviso + QStringLiteral("A nova senha será gerada pelo servidor.")
                        : aviso + Format(QStringLiteral("Senha que será gerada: %s"), { senha }));
    // Recorded only after the notice; the caller reads ListContatos, and the notice tells the
    // clerk the reset needs the contract saved.
    FListContatos.push_back(idContato);
    if (FProcAddContato)
        FProcAddContato();
}

TDadosLiberacaoDispositivo TFormSubViewDependenteContratoContato::dadosLiberacaoDispositivo(
    const TDependenteContratoContatoFrameAdapter &AFrame) const
{
    TDadosLiberacaoDispositivo dados;
    // Reads the logged company and the connection on the main thread; the values are copied into
    // the record so the worker never touches them.
    TEmpresaDto &empresa = TApplicationZunta::GetInstance().EmpresaLogado();
    dados.IdEmpresa = empresa.Id;
    dados.Empresa = empresa.Empresa;
    dados.CnpjEmpresa = empresa.CpfCnpj;
    dados.UrlBase = TServiceConnection::GetInstance().BaseUrlWebService();
    dados.IdAssociado = FIdDependenteContrato;
    // The login is the row's internet text, or its phone text when the internet text is empty.
    dados.LoginAssociado = AFrame.LabelInternet->text().isEmpty() ? AFrame.LabelTelefone->text()
                                                                  : AFrame.LabelInternet->text();
    dados.NomeAssociado = LabelNome->text();
    dados.CodigoContrato = FCodigoContrato;
    dados.IdContrato = FIdContrato;
    dados.CpfAssociado = FCpfAssociado;
    return dados;
}

std::unique_ptr<ITokenAcessoPresenter>
TFormSubViewDependenteContratoContato::createTokenAcessoPresenter()
{
    // Created by registered class name, so this view needs no link to the presenter's class; a
    // registered class that does not implement the interface counts as missing.
    const QString classe = QStringLiteral("TTokenAcessoPresenter");
    std::unique_ptr<TBasePresenter> presenter = TBasePresenter::CreatePresenter(classe);
    auto *token = dynamic_cast<ITokenAcessoPresenter *>(presenter.get());
    if (!token)
        throw Exception(Format(QStringLiteral("WARNING:O acesso do aplicativo do associado não "
                                              "está disponível: a classe %s não está "
                                              "registrada."),
                               { classe }));
    // Ownership passes from the base pointer to the interface pointer, which deletes the object
    // when the returned pointer ends.
    presenter.release();
    return std::unique_ptr<ITokenAcessoPresenter>(token);
}

QString TFormSubViewDependenteContratoContato::montarLiberacaoDispositivo(
    const TDadosLiberacaoDispositivo &ADados)
{
    const std::unique_ptr<ITokenAcessoPresenter> presenter = createTokenAcessoPresenter();
    // A missing token record, or one whose Id reads as 0, is reported as not found.
    const std::unique_ptr<TSerializeObject> appAssociado = presenter->getAppAssociado();
    if (!appAssociado || propriedadeInt64(*appAssociado, "Id") == 0)
        throw Exception(kNaoLocalizadas);

    TLiberacaoDispositivo liberacao;
    liberacao.IdEmpresa = ADados.IdEmpresa;
    liberacao.Empresa = ADados.Empresa;
    liberacao.IdUsuario = propriedadeInt64(*appAssociado, "IdUsuario");
    liberacao.Usuario = propriedadeTexto(*appAssociado, "Usuario");
    liberacao.UrlBase = ADados.UrlBase;
    {
        // A record of the same class asks for the member app's token.
        const std::unique_ptr<TSerializeObject> pedido = appAssociado->ClassInfo().Create();
        if (!pedido)
            throw Exception(kNaoLocalizadas);
        if (const TMemberInfo *app = pedido->ClassInfo().FindProperty(u"IsAppAssociado"))
            app->SetValue(*pedido, TValue(true));
        liberacao.Token = presenter->getTokenUser(*pedido);
    }
    liberacao.IdAssociado = ADados.IdAssociado;
    liberacao.LoginAssociado = ADados.LoginAssociado;
    liberacao.NomeAssociado = ADados.NomeAssociado;
    bool numero = false;
    // Example: a code of " 123 " gives 123, while "A123" does not read as a number and gives 0.
    const int numeroContrato = ADados.CodigoContrato.trimmed().toInt(&numero);
    liberacao.NumeroContrato = numero ? numeroContrato : 0;
    liberacao.IdContrato = ADados.IdContrato;
    liberacao.CpfAssociado = ADados.CpfAssociado;
    liberacao.CnpjEmpresa = ADados.CnpjEmpresa;
    // Checked after the record is filled: a token that is empty or equals the not-found warning
    // text stops the build with that warning.
    if (liberacao.Token.isEmpty() || liberacao.Token == kNaoLocalizadas)
        throw Exception(kNaoLocalizadas);
    return liberacao.QrText();
}

QString TFormSubViewDependenteContratoContato::getLiberacaoDispositivo(
    const TDependenteContratoContatoFrameAdapter &AFrame) const
{
    // Reads the row and then asks the back end, both on the calling thread; the copy and QR
    // handlers split these two steps between the main thread and a worker instead.
    return montarLiberacaoDispositivo(dadosLiberacaoDispositivo(AFrame));
}

void TFormSubViewDependenteContratoContato::ProcCopiarTokenFrame(TFrameBaseAdapter *AFrame)
{
    // Rows of another frame class are ignored.
    const auto *frame = dynamic_cast<const TDependenteContratoContatoFrameAdapter *>(AFrame);
    if (!frame)
        return;
    // Shared by both lambdas: the worker writes the text and the main-thread step reads it.
    auto texto = std::make_shared<QString>();
    // Read here on the main thread, since it touches widgets, and copied into the worker lambda.
    const TDadosLiberacaoDispositivo dados = dadosLiberacaoDispositivo(*frame);
    const QPointer<TFormSubViewDependenteContratoContato> self(this);
    RunLongAction(
        [texto, dados] {
            *texto = montarLiberacaoDispositivo(dados);
            // An empty or not-found text is raised as the not-found warning rather than returned
            // as a result.
            if (texto->isEmpty() || *texto == kNaoLocalizadas)
                throw Exception(kNaoLocalizadas);
        },
        [self, texto] {
            // The clipboard is set even when the view has been closed meanwhile; only the
            // confirmation needs the view.
            TClipboard::Current().SetText(*texto);
            if (self)
                self->ShowMessageBottom(kCopiado, 1500);
        });
}

void TFormSubViewDependenteContratoContato::ProcQRCodeFrame(TFrameBaseAdapter *AFrame)
{
    const auto *frame = dynamic_cast<const TDependenteContratoContatoFrameAdapter *>(AFrame);
    if (!frame)
        return;
    struct TResultado
    {
        QString Conteudo;
        QImage Bitmap;
    };
    // The text and its bitmap are both built on the worker and handed over in this shared record.
    auto resultado = std::make_shared<TResultado>();
    const TDadosLiberacaoDispositivo dados = dadosLiberacaoDispositivo(*frame);
    RunLongAction(
        [resultado, dados] {
            resultado->Conteudo = montarLiberacaoDispositivo(dados);
            resultado->Bitmap = TFormSubViewQrCode::GerarQRCodeBitmap(resultado->Conteudo);
        },
        // Shown once the wait screen has gone.
        [resultado] {
            // View and container are freed when this lambda ends, after Execute returns.
            const std::unique_ptr<TFormSubViewQrCode> view(TFormBase::Create<TFormSubViewQrCode>());
            view->Conteudo = resultado->Conteudo;
            view->SetQRCodeBitmap(resultado->Bitmap);
            const std::unique_ptr<TFormContainer> container = TFormContainer::New();
            container->SetModifyBackgroundApoio(false);
            container->SetFormView(view.get(), false);
            container->Execute();
        });
}
