/*
 * Charges and records new card validities for a set of members. fillListControl binds the service,
 * value, date, cash account, payment form and cheque controls through the presenter's manager, and
 * picking a service shows its price times the number of member ids. RectangleGravarClick copies
 * the controls into one validity post and asks for confirmation and the repeat check. It then
 * posts on a worker with its own presenter and, back on the main thread, calls the success or
 * error callback and closes. The ids given by SetIds feed both the price and the post.
 */
#include "App.View.Sub.EmissaoCartao.h"

#include "App.Lib.Application.h"
#include "App.Lib.ItemControl.h"
#include "App.Lib.ManagerControls.h"
#include "App.Lib.Padroes.h"
#include "App.Lib.Placement.h"
#include "App.Lib.Utils.h"
#include "App.Presenter.EmissaoCartao.h"
#include "Common.ComplexPost.DependenteContrato.ValidadeCartao.h"
#include "Common.Dto.Servico.h"
#include "Common.Dto.Usuario.h"
#include "Common.Lib.Formatter.Edit.h"

#include "DateEdit.h"
#include "DateTime.h"
#include "Edit.h"
#include "FormatSettings.h"
#include "Label.h"
#include "Shapes.h"
#include "SpeedButton.h"
#include "SysUtils.h"

#include <QPointer>
#include <QTimer>

ZUNTA_REGISTER_FORM(TFormSubViewEmissaoCartao)

TFormSubViewEmissaoCartao::TFormSubViewEmissaoCartao(QWidget *AParent)
    : TFormBaseViewOperacaoContrato(QStringLiteral("TFormSubViewEmissaoCartao"), AParent)
{
    setWindowTitle(QStringLiteral("EMISSÃO DE CARTÕES"));
    resize(761, 560);
    const TPlacement place(LayoutCampos, 18, 30);
    place.Field(LabelServico, EditServico, u"Servico", 16, 12, 500);
    place.Field(LabelValorServico, EditValorServico, u"ValorServico", 532, 12, 180);
    place.Field(LabelData, DateEditData, u"Data", 16, 68, 180);
    place.Field(LabelContaEntrada, EditContaEntrada, u"ContaEntrada", 212, 68, 500);
    place.Field(
        LabelListaFormaPagamento, EditListaFormaPagamento, u"ListaFormaPagamento", 16, 124, 696);

    RectangleChequeRecebimento
        = new TRectangle(LayoutCampos, QStringLiteral("RectangleChequeRecebimento"));
    RectangleChequeRecebimento->setGeometry(8, 176, 712, 190);
    // Seven placements for the cheque fields inside the cheque rectangle, in the order
    // placeChequeRecebimento takes them.
    placeChequeRecebimento({ { { 8, 26, 330 },
                               { 346, 26, 110 },
                               { 464, 26, 240 },
                               { 8, 82, 160 },
                               { 176, 82, 160 },
                               { 346, 82, 160 },
                               { 8, 138, 696 } } });
}

TFormSubViewEmissaoCartao *TFormSubViewEmissaoCartao::New()
{
    return TFormBase::Create<TFormSubViewEmissaoCartao>();
}

// Only the address is kept; the setters return the view so calls can be chained.
TFormSubViewEmissaoCartao &TFormSubViewEmissaoCartao::SetIds(const QStringList &AIds)
{
    FList = &AIds;
    return *this;
}

TFormSubViewEmissaoCartao &
TFormSubViewEmissaoCartao::SetProcSucessoValidadeCartao(std::function<void()> AProcSucesso)
{
    FProcSucesso = std::move(AProcSucesso);
    return *this;
}

TFormSubViewEmissaoCartao &
TFormSubViewEmissaoCartao::SetProcErroValidadeCartao(std::function<void()> AProcErro)
{
    FProcErro = std::move(AProcErro);
    return *this;
}

std::unique_ptr<TBasePresenter> TFormSubViewEmissaoCartao::createPresenter()
{
    return TBasePresenter::Create<TEmissaoCartaoPresenter>();
}

void TFormSubViewEmissaoCartao::FormCreate()
{
    TFormBaseViewOperacaoContrato::FormCreate();
    // The cheque block starts hidden; the payment-form lookup shows or hides it through
    // showChequeRecebimento.
    RectangleChequeRecebimento->setVisible(false);
}

void TFormSubViewEmissaoCartao::fillListControl()
{
    TManagerControl &manager = FPresenter->ManagerControls();
    manager.Bind(EditServico, QStringLiteral("Serviço"))
        .Upper()
        .MaxLength(100)
        .Caption(LabelServico)
        .Lookup(QStringLiteral("TPesquisaServico"))
        .OnPesquisa([this](TBaseDto *ARecord, TTypeEventProc AEvent) {
            // Cleared first, so a cleared or failed lookup leaves no old price.
            EditValorServico->clear();
            const auto *servico = AEvent == TTypeEventProc::epSearch
                ? dynamic_cast<const TServicoDto *>(ARecord)
                : nullptr;
            if (!servico)
                return;
            // Example: a service of 25.00 for three ids shows 75.00; with no list set it shows
            // 0.00.
            const int membros = FList ? static_cast<int>(FList->size()) : 0;
            // Shown only: the back end prices the renewal itself.
            EditValorServico->setText(
                FormatFloat(QStringLiteral(",0.00"), servico->Valor * membros));
        });
    manager.Bind(EditValorServico, QStringLiteral("Valor"))
        .Disabled()
        .Money()
        .Caption(LabelValorServico);
    manager.Bind(DateEditData, QStringLiteral("Data"))
        .MaxLength(10)
        .Default(TValueDefault::Today(365))
        .Caption(LabelData);
    const TUsuarioDto *usuario = TApplicationZunta::GetInstance().UsuarioLogado();
    // Without a logged user the default account id is 0.
    const std::int64_t idConta = usuario ? usuario->IdConta : 0;
    manager.Bind(EditContaEntrada, QStringLiteral("Conta Movimentação"))
        .Upper()
        .Lookup(QStringLiteral("TPesquisaConta"))
        .Default(IdPadrao(idConta))
        .Caption(LabelContaEntrada);
    manager.Bind(EditListaFormaPagamento, QStringLiteral("Forma da Movimentação"))
        .Upper()
        .Lookup(QStringLiteral("TPesquisaLista"), QStringLiteral("FORMA_BAIXA_FINANCEIRA"))
        // A system list's lookup reads a text of up to two characters as the row's code.
        .Default(QStringLiteral("01"))
        .Caption(LabelListaFormaPagamento)
        .OnPesquisa([this](TBaseDto *ARecord, TTypeEventProc AEvent) {
            showChequeRecebimento(ARecord, AEvent);
        });
    bindChequeRecebimento(manager);
}

// The id held by the named control's bound item; 0 when no control of that name is bound.
std::int64_t TFormSubViewEmissaoCartao::idDe(const char *AControl) const
{
    const TItemControl *item = FPresenter->FindItemControl(QLatin1String(AControl));
    return item ? item->Id : 0;
}

// Closes through the close button's handler, the same path as pressing it.
void TFormSubViewEmissaoCartao::fechar()
{
    SpeedButtonClose->OnClick(SpeedButtonClose);
}

void TFormSubViewEmissaoCartao::RectangleGravarClick()
{
    // The worker reads only this record, filled here; the cheque goes whatever the payment form.
    // Filled before the question: a date typed in part is refused first. What of the cheque the
    // clerk cannot see (another form chosen) refuses nothing, as the checks before this step pass
    // over it: a date or number there that does not read goes as none.
    const auto lido = [this](const QWidget *AControl) {
        return FPresenter->ItemControl(AControl->objectName());
    };
    // Shared so the worker lambda keeps the post alive after this method returns.
    auto validade = std::make_shared<TValidadeCartaoDependenteContratoComplexPost>();
    // The ids are copied into the post, so the worker never reads the caller's list.
    if (FList)
        *validade->ListDependenteContrato = *FList;
    validade->DataValidadeCartao = DateEditData->date();
    // Ids come from the lookups' bound items, not from the edits' texts.
    validade->IdServico = idDe("EditServico");
    validade->IdContaEntrada = idDe("EditContaEntrada");
    validade->ListaFormaPagamento = idDe("EditListaFormaPagamento");
    validade->IdBancoChequeRecebimento = idDe("EditBancoChequeRecebimento");
    // A cheque number or branch that is no whole number is refused, naming it, never sent as 0.
    validade->AgenciaChequeRecebimento = lido(EditAgenciaChequeRecebimento)->ValueIntegerToSave();
    validade->ContaChequeRecebimento = EditContaChequeRecebimento->text();
    validade->NumeroChequeRecebimento = lido(EditNumeroChequeRecebimento)->ValueIntegerToSave();
    validade->DataChequeRecebimento = lido(DateEditDataChequeRecebimento)->ValueDateToSave();
    validade->NomeChequeRecebimento = EditNomeChequeRecebimento->text();
    validade->VencimentoChequeRecebimento
        = lido(DateEditVencimentoChequeRecebimento)->ValueDateToSave();
    if (!confirmar(QStringLiteral("novas validades de cartões dos dependentes selecionados")))
        return;
    // The same renewal whose reply never came is asked about before it goes again.
    if (!TEmissaoCartaoPresenter::AcaoValidadeCartao(*validade).Liberar())
        return;

    // The view may be closed while the worker runs; the guard turns a gone view into a null
    // pointer the callback checks.
    const QPointer<TFormSubViewEmissaoCartao> self(this);
    RunLongActionThen(
        [validade] {
            // A presenter of the worker's own: the view's binds the controls.
            TBasePresenter::Create<TEmissaoCartaoPresenter>()->postValidadeCartao(*validade);
        },
        [self](bool AFalhou) {
            // Nothing is called back when the view is already gone.
            if (!self)
                return;
            if (!AFalhou) {
                // The caller's success callback runs before the message and the close.
                if (self->FProcSucesso)
                    self->FProcSucesso();
                TAppUtils::MessageSystem(QStringLiteral("SUCCESSOperação realizada com sucesso."));
                self->fechar();
                return;
            }
            // After the base has shown the refusal.
            QTimer::singleShot(0, self.data(), [self] {
                // The error callback runs on a refusal, and the view closes in both outcomes, so
                // each opening allows one attempt.
                if (self->FProcErro)
                    self->FProcErro();
                self->fechar();
            });
        });
}
