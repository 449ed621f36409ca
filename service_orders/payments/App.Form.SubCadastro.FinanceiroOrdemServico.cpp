/*
 * Implements the payment-lines subform of a service order. It places the value, due date, account
 * and payment-form fields, plus a cheque panel that starts hidden. It adds a "Gerar Parcelas"
 * button that an event filter keeps shown and enabled exactly as "+". fillListControl binds the
 * fields with their defaults and lookups. afterNovo prefills a new line with the amount still
 * unplanned. The button opens the instalment generator modally and then reloads the lines.
 */
#include "App.Form.SubCadastro.FinanceiroOrdemServico.h"

#include "App.Lib.Application.h"
#include "App.Lib.FormContainer.h"
#include "App.Lib.ManagerControls.h"
#include "App.Lib.Padroes.h"
#include "App.Lib.Placement.h"
#include "App.View.Sub.FinanceiroOrdemServico.GeradorParcela.h"
#include "Common.Dto.Usuario.h"

#include "Align.h"
#include "DateEdit.h"
#include "DateTime.h"
#include "Edit.h"
#include "FormatSettings.h"
#include "Label.h"
#include "ScrollBox.h"
#include "Shapes.h"
#include "SpeedButton.h"

#include <QEvent>

ZUNTA_REGISTER_FORM(TFormSubCadastroFinanceiroOrdemServico)

namespace {

// The plan button shows and is enabled as "+" is: it adds lines as "+" does, so whatever hides
// or disables "+" (a record only viewed, no permission to insert) does the same to it.
class TSegueBotaoNovoFinanceiro final : public QObject
{
public:
    // The filter's parent is the plan button, so the filter is freed with it. The current state is
    // copied now, because the filter sees only later changes.
    TSegueBotaoNovoFinanceiro(QWidget *ANovo, QWidget *ASegue)
        : QObject(ASegue)
        , m_segue(ASegue)
    {
        ANovo->installEventFilter(this);
        m_segue->setVisible(!ANovo->isHidden());
        m_segue->setEnabled(ANovo->isEnabled());
    }

protected:
    bool eventFilter(QObject *AWatched, QEvent *AEvent) override
    {
        const auto *novo = static_cast<const QWidget *>(AWatched);
        switch (AEvent->type()) {
        // isHidden reflects the explicit show/hide of "+" itself, not its ancestors, so the plan
        // button copies the flag of "+" alone.
        case QEvent::ShowToParent:
        case QEvent::HideToParent:
            m_segue->setVisible(!novo->isHidden());
            break;
        case QEvent::EnabledChange:
            m_segue->setEnabled(novo->isEnabled());
            break;
        default:
            break;
        }
        // The event is passed on, so "+" still handles it normally.
        return QObject::eventFilter(AWatched, AEvent);
    }

private:
    QWidget *m_segue;
};

} // namespace

TFormSubCadastroFinanceiroOrdemServico::TFormSubCadastroFinanceiroOrdemServico(QWidget *AParent)
    : TFormOf(QStringLiteral("TFormSubCadastroFinanceiroOrdemServico"), AParent)
{
    setWindowTitle(QStringLiteral("FINANCEIRO"));
    const TPlacement place(VertScrollBoxControls->content(), 18, 30);
    place.Field(LabelValor, EditValor, u"Valor", 8, 8, 180);
    place.Field(LabelVencimento, DateEditVencimento, u"Vencimento", 199, 8, 130);
    place.Field(LabelContaEntrada, EditContaEntrada, u"ContaEntrada", 8, 66, 279);
    place.Field(
        LabelListaFormaPagamento, EditListaFormaPagamento, u"ListaFormaPagamento", 298, 66, 279);
    // The cheque panel sits at y 120, below the two field rows at 8 and 66. It has no border or
    // fill, so it reads as part of the form.
    RectangleChequeRecebimento = new TRectangle(VertScrollBoxControls->content(),
                                                QStringLiteral("RectangleChequeRecebimento"));
    RectangleChequeRecebimento->setPosition(0, 120);
    RectangleChequeRecebimento->setSize(590, 210);
    RectangleChequeRecebimento->setStrokeColor(TAlphaColors::Null);
    RectangleChequeRecebimento->setFillColor(TAlphaColors::Null);
    // Seven x, y, width triples for the cheque fields, measured inside the panel.
    placeChequeRecebimento({ { { 8, 26, 279 },
                               { 298, 26, 130 },
                               { 439, 26, 138 },
                               { 8, 84, 130 },
                               { 149, 84, 130 },
                               { 290, 84, 130 },
                               { 8, 142, 569 } } });
    // The panel starts hidden; showChequeRecebimento, called from the payment-form lookup, decides
    // when it appears.
    RectangleChequeRecebimento->setVisible(false);

    // In the title strip beside "+", which the lines show in every state (a child list has no
    // search tool bar): the plan is made where its lines are listed, whenever a line may be added.
    SpeedButtonGerarParcelas
        = new TSpeedButton(RectangleTitle, QStringLiteral("SpeedButtonGerarParcelas"));
    SpeedButtonGerarParcelas->setText(QStringLiteral("Gerar Parcelas"));
    SpeedButtonGerarParcelas->setToolTip(QStringLiteral("Gerar parcelas do valor a pagar"));
    SpeedButtonGerarParcelas->setSize(120, 30);
    SpeedButtonGerarParcelas->setAlign(TAlignLayout::Right);
    SpeedButtonGerarParcelas->OnClick = [this](QObject *) { SpeedButtonGerarParcelasClick(); };
    // Not leaked: its parent is the plan button.
    new TSegueBotaoNovoFinanceiro(SpeedButtonNovo, SpeedButtonGerarParcelas);
    SetControlFocus(EditValor);
}

void TFormSubCadastroFinanceiroOrdemServico::FormCreate()
{
    TFormOf::FormCreate();
    // "+" has moved into the title strip: the plan button stands left of it.
    SpeedButtonGerarParcelas->setPosition(SpeedButtonNovo->x() - SpeedButtonGerarParcelas->width(),
                                          0);
}

void TFormSubCadastroFinanceiroOrdemServico::fillListControl()
{
    TFormBaseSubCadastro::fillListControl();
    TManagerControl &manager = FPresenter->ManagerControls();
    const TUsuarioDto *usuario = TApplicationZunta::GetInstance().UsuarioLogado();
    // With no logged-in user, 0 is passed as the default account id.
    const std::int64_t idConta = usuario ? usuario->IdConta : 0;
    manager.Bind(EditValor, QStringLiteral("Valor")).Required().Money().Caption(LabelValor);
    manager.Bind(DateEditVencimento, QStringLiteral("Vencimento"))
        .Required()
        .MaxLength(10)
        .Default(TValueDefault::Today())
        .Caption(LabelVencimento);
    manager.Bind(EditContaEntrada, QStringLiteral("Conta Movimentação"))
        .Upper()
        .Caption(LabelContaEntrada)
        .Lookup(QStringLiteral("TPesquisaConta"))
        .DefaultId(IdPadrao(idConta));
    // A new line defaults to payment form "01". Choosing a form calls showChequeRecebimento with
    // the chosen record.
    manager.Bind(EditListaFormaPagamento, QStringLiteral("Forma da Movimentação"))
        .Upper()
        .Caption(LabelListaFormaPagamento)
        .Lookup(QStringLiteral("TPesquisaLista"), QStringLiteral("FORMA_BAIXA_FINANCEIRA"))
        .Default(QStringLiteral("01"))
        .OnPesquisa([this](TBaseDto *ARecord, TTypeEventProc AEvent) {
            showChequeRecebimento(ARecord, AEvent);
        });
    bindChequeRecebimento(manager);
}

double TFormSubCadastroFinanceiroOrdemServico::valorTotalLiquido() const
{
    // Without a callback the total counts as 0, so afterNovo never prefills a value.
    return ValorTotalLiquido ? ValorTotalLiquido() : 0;
}

void TFormSubCadastroFinanceiroOrdemServico::afterNovo()
{
    TFormBaseSubCadastro::afterNovo();
    // Example: total 1000 and planned 600 leave 400, prefilled as "400.00". A planned amount of
    // 1000 or more leaves the field empty.
    const double restante = valorTotalLiquido() - presenter().ValorPlanejado();
    if (restante > 0)
        EditValor->setText(FormatFloat(QStringLiteral(",0.00"), restante));
}

void TFormSubCadastroFinanceiroOrdemServico::SpeedButtonGerarParcelasClick()
{
    // The plan adds lines: it asks what "+" asks, and an order only viewed takes none.
    if (parentReadOnly())
        return;
    // The insert permission is checked before the generator window is created.
    requireSubCadastroPermission(FPermissionInserir);
    auto *gerador = TFormBase::Create<TFormSubViewFinanceiroOrdemServicoGeradorParcela>();
    // The unique_ptr owns the generator and frees it at return, even when Execute throws.
    const std::unique_ptr<TFormSubViewFinanceiroOrdemServicoGeradorParcela> dono(gerador);
    gerador->SetValorTotalServico(valorTotalLiquido());
    gerador->SetPresenterFinanceiroOrdemServico(&presenter());
    {
        // The inner scope destroys the container before the reload, so the generator's window is
        // gone when the lines are refreshed.
        const std::unique_ptr<TFormContainer> container = TFormContainer::New();
        container->SetFormView(gerador).Execute();
    }
    // The reload shows any lines the generator added.
    reloadDados();
}
