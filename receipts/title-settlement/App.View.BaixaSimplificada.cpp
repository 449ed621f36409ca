#include "App.View.BaixaSimplificada.h"

#include "App.Lib.Application.h"
#include "App.Lib.Exception.h"
#include "App.Lib.ItemControl.h"
#include "App.Lib.ManagerControls.h"
#include "App.Lib.Message.Form.h"
#include "App.Lib.Placement.h"
#include "App.Lib.ReadAhead.h"
#include "App.Lib.Utils.h"
#include "App.Presenter.BaixaSimplificada.h"
#include "App.Presenter.BaixaFinanceira.h"
#include "App.Presenter.ParcelaBaixaSimplificada.h"
#include "Common.Dto.ParcelaBaixaSimplificada.h"
#include "Common.Dto.Usuario.h"
#include "Common.Lib.Formatter.Edit.h"
#include "Common.Lib.Utils.h"

#include "AniIndicator.h"
#include "DateEdit.h"
#include "DateTime.h"
#include "Edit.h"
#include "FormatSettings.h"
#include "Label.h"
#include "Layouts.h"
#include "Shapes.h"
#include "SysUtils.h"

#include <QPointer>

#include <functional>
#include <memory>
#include <utility>

ZUNTA_REGISTER_FORM(TFormViewBaixaSimplificada)

TFormViewBaixaSimplificada::TFormViewBaixaSimplificada(QWidget *AParent)
    : TFormBaseView(QStringLiteral("TFormViewBaixaSimplificada"), AParent)
{
    setWindowTitle(QStringLiteral("BAIXA SIMPLIFICADA"));
    // Wide enough for the method's caption once it names the code ("... - Código: 01").
    resize(820, 300);
    RectangleGravar = AddGravarButton(LabelGravar, [this] { RectangleGravarClick(); });

    auto *campos = new TLayout(LayoutControlsForm, QStringLiteral("LayoutCampos"));
    campos->setAlign(TAlignLayout::Client);
    LayoutLinha1 = new TLayout(campos, QStringLiteral("LayoutLinha1"));
    LayoutLinha1->setAlign(TAlignLayout::Top);
    LayoutLinha1->setHeight(64);
    LayoutLinha2 = new TLayout(campos, QStringLiteral("LayoutLinha2"));
    LayoutLinha2->setAlign(TAlignLayout::Top);
    LayoutLinha2->setHeight(64);
    const TPlacement linha1(LayoutLinha1, 18, 30);
    linha1.Field(LabelParcelaTitulo, EditParcelaTitulo, u"ParcelaTitulo", 16, 8, 360);
    linha1.Field(LabelCodigo, EditCodigo, u"Codigo", 390, 8, 200);
    linha1.Field(LabelVencimento, DateEditVencimento, u"Vencimento", 604, 8, 150);
    const TPlacement linha2(LayoutLinha2, 18, 30);
    linha2.Field(LabelConta, EditConta, u"Conta", 16, 8, 230);
    linha2.Field(LabelData, DateEditData, u"Data", 260, 8, 150);
    linha2.Field(LabelValor, EditValor, u"Valor", 424, 8, 140);
    linha2.Field(
        LabelListaFormaPagamento, EditListaFormaPagamento, u"ListaFormaPagamento", 578, 8, 176);
    AniIndicatorLoading->raise();
    AniIndicatorLoading->setVisible(false);
}

TFormViewBaixaSimplificada::~TFormViewBaixaSimplificada()
{
    // The bindings give the controls their own handlers back while the controls still exist.
    FPresenter.reset();
}

void TFormViewBaixaSimplificada::FormCreate()
{
    TFormBaseView::FormCreate();
    FPresenter = TBasePresenter::Create<TBaixaSimplificadaPresenter>();
    FTipoTitulo.clear();
    FIsTituloSimplificado = false;
    FPresenter->SetProcFillListControl([this] { fillListControl(); });
    // Once the window shows, side by side: the defaults (the cash payment method among them,
    // looked up by its code) and the user's account.
    TOpeningStep abertura;
    abertura.SendAhead = [this](TDefaultPesquisas &ADefaults) {
        FPresenter->ManagerControls().SendDefaultsAhead(ADefaults);
        if (const std::int64_t conta = idContaUsuario())
            ADefaults.SendAhead(*FPresenter->ItemControl(QStringLiteral("EditConta")),
                                QString::number(conta));
    };
    abertura.Apply = [this](std::exception_ptr) {
        FPresenter->ManagerControls().Clear();
        FPresenter->EnabledControls();
        putContaUsuario();
    };
    ReadOnOpening(std::move(abertura));
}

void TFormViewBaixaSimplificada::fillListControl()
{
    TManagerControl &manager = FPresenter->ManagerControls();
    manager.Bind(EditParcelaTitulo, QStringLiteral("Parcela do Título"))
        .Required()
        .Upper()
        .MaxLength(100)
        .Lookup(QStringLiteral("TPesquisaParcelaBaixaSimplificada"))
        .CodigoPersonalizado()
        .Caption(LabelParcelaTitulo)
        .OnPesquisa([this](TBaseDto *ARecord, TTypeEventProc AEvent) {
            const auto *parcela = dynamic_cast<const TParcelaBaixaSimplificadaDto *>(ARecord);
            if (AEvent != TTypeEventProc::epSearch || !parcela) {
                // The date is the clerk's, not the instalment's: another instalment keeps it.
                limparParcela(false);
                return;
            }
            EditValor->setText(FormatFloat(QStringLiteral(",0.00"), parcela->Valor));
            mostrarDaParcela(EditCodigo, [&] { EditCodigo->setText(parcela->NumeroDocumento); });
            mostrarDaParcela(DateEditVencimento,
                             [&] { DateEditVencimento->setDate(parcela->Vencimento); });
            FTipoTitulo = parcela->TipoTitulo;
        });
    manager.Bind(DateEditVencimento, QStringLiteral("Vencimento"))
        .Required()
        .MaxLength(10)
        .Caption(LabelVencimento);
    manager.Bind(EditCodigo, QStringLiteral("Código"))
        .Required()
        .Upper()
        .MaxLength(100)
        .Caption(LabelCodigo);
    manager.Bind(EditConta, QStringLiteral("Conta"))
        .Required()
        .Upper()
        .Lookup(QStringLiteral("TPesquisaConta"), QStringLiteral("08"))
        .Caption(LabelConta);
    manager.Bind(DateEditData, QStringLiteral("Data"))
        .Required()
        .MaxLength(10)
        .Default(TValueDefault::Today())
        .Caption(LabelData);
    manager.Bind(EditListaFormaPagamento, QStringLiteral("Forma da Movimentação"))
        .Required()
        .Upper()
        .Lookup(QStringLiteral("TPesquisaLista"), QStringLiteral("FORMA_BAIXA_FINANCEIRA"))
        .Default(QStringLiteral("01"))
        .Caption(LabelListaFormaPagamento);
    // The value sent is the instalment's own.
    manager.Bind(EditValor, QStringLiteral("Valor"))
        .Required()
        .Money()
        .Disabled()
        .Caption(LabelValor);
}

std::int64_t TFormViewBaixaSimplificada::idContaUsuario()
{
    const TUsuarioDto *usuario = TApplicationZunta::GetInstance().UsuarioLogado();
    return usuario ? usuario->IdConta : 0;
}

void TFormViewBaixaSimplificada::putContaUsuario()
{
    const std::int64_t id = idContaUsuario();
    if (id == 0)
        return;
    // As the window opens, its read sent ahead.
    FPresenter->ItemControl(QStringLiteral("EditConta"))->SetValueSentAhead(QString::number(id));
}

void TFormViewBaixaSimplificada::mostrarDaParcela(QWidget *AControl,
                                                  const std::function<void()> &AMostrar)
{
    // Into a control the clerk left as the instalment before gave it, or empty: one he typed into
    // meanwhile (the lookup's answer late) keeps his text. A lookup a settlement confirms fills
    // only what is empty.
    if (!TItemControl::Propose(AControl, AMostrar) && TItemControl::Of(AControl)->IsEmpty())
        AMostrar();
}

void TFormViewBaixaSimplificada::limparParcela(bool AComData)
{
    FPresenter->ItemControl(QStringLiteral("EditValor"))->Clear();
    for (const char *name : { "EditCodigo", "DateEditVencimento" }) {
        TItemControl *item = FPresenter->ItemControl(QLatin1String(name));
        // Another instalment takes back what the one before showed, not what the clerk typed.
        if (AComData)
            item->Clear();
        else
            item->TakeBackProposal([item] { item->Clear(); });
    }
    // Settled, the window is ready for the next instalment, dated today again.
    if (AComData)
        FPresenter->ItemControl(QStringLiteral("DateEditData"))->Clear();
    FTipoTitulo.clear();
}

void TFormViewBaixaSimplificada::SetIdTitulo(std::int64_t AIdTitulo, bool AIsTituloSimplificado)
{
    LayoutLinha1->setVisible(false);
    FIsTituloSimplificado = AIsTituloSimplificado;
    // Once the window shows, beside its defaults: the title's instalments. Its first one is then
    // looked up under the busy sign, the close taken. A title that cannot be read leaves nothing
    // to settle: told once, the window goes.
    using TParcelas = TValueReadAhead<std::int64_t>;
    auto parcelas = std::make_shared<std::unique_ptr<TParcelas>>();
    auto fim = std::make_shared<std::function<void()>>();
    TOpeningStep titulo;
    titulo.SendAhead = [parcelas, fim, AIdTitulo](TDefaultPesquisas &) {
        *parcelas = std::make_unique<TParcelas>(
            [AIdTitulo] { return TBaixaSimplificadaPresenter::findParcelaByTitulo(AIdTitulo); });
        *fim = (*parcelas)->EndAwaiter();
    };
    titulo.Read = [fim] {
        if (*fim)
            (*fim)();
    };
    titulo.Apply = [this, parcelas](std::exception_ptr AFailure) {
        std::int64_t parcela = 0;
        try {
            if (AFailure)
                std::rethrow_exception(AFailure);
            parcela = (*parcelas)->Take();
        } catch (...) {
            TDravikHandleException::PassStepOfClosedWindow();
            TDravikHandleException::Handle(std::current_exception());
            ExecuteProcCloseForm();
            return;
        }
        const TBusySign ocupada(*this);
        FPresenter->ItemControl(QStringLiteral("EditParcelaTitulo"))
            ->SetValueControl(QString::number(parcela));
    };
    ReadOnOpening(std::move(titulo));
}

void TFormViewBaixaSimplificada::ApplyThemeApp()
{
    TFormBaseView::ApplyThemeApp();
    AddPermissionMovimentar(RectangleGravar);
}

void TFormViewBaixaSimplificada::SetFocusedPrincipalComponent()
{
    if (LayoutLinha1->isVisible())
        EditParcelaTitulo->setFocus();
    else
        EditConta->setFocus();
}

void TFormViewBaixaSimplificada::RectangleGravarClick()
{
    // Every check runs before the question: a refused settlement asks nothing.
    FPresenter->IsValidate();
    const auto id
        = [this](const char *AName) { return FPresenter->ItemControl(QLatin1String(AName))->Id; };
    const std::int64_t parcela = id("EditParcelaTitulo");
    // The instalment's line is hidden for a title, so the check of visible fields passes it: a
    // title without instalments is refused here.
    if (parcela == 0)
        throw Exception(
            FPresenter->ItemControl(QStringLiteral("EditParcelaTitulo"))->ErrorMessage());
    const std::int64_t conta = id("EditConta");
    const std::int64_t forma = id("EditListaFormaPagamento");
    const double valor = ValueFloat(EditValor);
    const TDateTime data = DateEditData->date();
    const QString tipo = FTipoTitulo;
    TParcelaBaixaSimplificadaPresenter::verificarParcela(parcela, conta, forma, tipo, valor, data);
    if (TAppUtils::MessageSystem(Format(QStringLiteral("QUESTION:Confirma gerar %s?"),
                                        { QStringLiteral("a(s) baixa(s) da(s) parcela(s)") }))
        == mrNo)
        return;
    const QPointer<TFormViewBaixaSimplificada> self(this);
    // Settled, the instalment leaves the window.
    const auto baixada = [self] {
        if (!self)
            return;
        if (self->FIsTituloSimplificado) {
            self->ExecuteProcCloseForm();
            return;
        }
        self->limparParcela(true);
        self->FPresenter->ItemControl(QStringLiteral("EditParcelaTitulo"))->Clear();
    };
    // A settlement of this instalment that got no reply: read back, or asked, before a second.
    // The instalment is paid whole.
    if (!TBaixaFinanceiraPresenter::LiberarBaixa({ parcela }, 0, false, baixada))
        return;
    RunLongActionThen(
        [=] {
            TParcelaBaixaSimplificadaPresenter::baixarParcela(
                parcela, conta, forma, tipo, valor, data);
        },
        [baixada](bool AFalhou) {
            if (AFalhou)
                return;
            TAppUtils::MessageSystem(QStringLiteral("SUCCESSOperação realizada com sucesso."));
            baixada();
        });
}
