#include "App.View.Sub.TransferenciaSaldo.h"

#include "AniIndicator.h"
#include "App.Lib.Application.h"
#include "App.Lib.ItemControl.h"
#include "App.Lib.ManagerControls.h"
#include "App.Lib.Message.Form.h"
#include "App.Lib.Pesquisa.h"
#include "App.Lib.Placement.h"
#include "App.Lib.Utils.h"
#include "App.Presenter.TransferenciaSaldo.h"
#include "Common.Dto.Conta.h"
#include "Common.Dto.Usuario.h"
#include "Common.Lib.Formatter.Edit.h"

#include "DateEdit.h"
#include "DateTime.h"
#include "Edit.h"
#include "FormatSettings.h"
#include "Label.h"
#include "Layouts.h"
#include "Memo.h"
#include "Shapes.h"
#include "SpeedButton.h"
#include "SysUtils.h"

#include <QPointer>

ZUNTA_REGISTER_FORM(TFormSubViewTransferenciaSaldo)

namespace {

const QString kTransferencia = QStringLiteral("a transferência");

} // namespace

TFormSubViewTransferenciaSaldo::TFormSubViewTransferenciaSaldo(QWidget *AParent)
    : TFormBaseView(QStringLiteral("TFormSubViewTransferenciaSaldo"), AParent)
{
    setWindowTitle(QStringLiteral("TRANSFERÊNCIA DE SALDO ENTRE CONTAS"));
    resize(700, 440);
    RectangleGravar = AddGravarButton(LabelGravar, [this] { RectangleGravarClick(); });

    auto *campos = new TLayout(LayoutControlsForm, QStringLiteral("LayoutCampos"));
    campos->setAlign(TAlignLayout::Client);
    const TPlacement place(campos, 18, 30);
    place.Field(LabelContaOrigem, EditContaOrigem, u"ContaOrigem", 16, 12, 310);
    place.Field(LabelContaDestino, EditContaDestino, u"ContaDestino", 336, 12, 310);
    place.Field(LabelValor, EditValor, u"Valor", 16, 72, 180);
    place.Field(LabelData, DateEditData, u"Data", 206, 72, 160);
    LabelObservacao = place.Caption(QStringLiteral("LabelObservacao"), 16, 132);
    place.Control(MemoObservacao, u"Observacao", 16, 150, 630, 120);
    AniIndicatorLoading->raise();
    AniIndicatorLoading->setVisible(false);
    // The base's close stays the one that closes: it also ends an opening under way.
    m_fechar = SpeedButtonClose->OnClick;
    SpeedButtonClose->OnClick = [this](QObject *) { SpeedButtonCloseClick(); };
}

TFormSubViewTransferenciaSaldo::~TFormSubViewTransferenciaSaldo()
{
    // The bindings give the controls their own handlers back while the controls still exist.
    FPresenter.reset();
}

void TFormSubViewTransferenciaSaldo::FormCreate()
{
    TFormBaseView::FormCreate();
    FSaldo = 0;
    FPresenter = TBasePresenter::Create<TTransferenciaSaldoPresenter>();
    FPresenter->SetProcFillListControl([this] { fillListControl(); });
    FPresenter->ManagerControls().Clear();
    // The origin proposed (the one the host suggests, else the clerk's own account) is looked up
    // once the dialog shows, its read sent ahead.
    TOpeningStep proposta;
    proposta.SendAhead = [this](TDefaultPesquisas &ADefaults) {
        if (const std::int64_t conta = contaOrigemProposta())
            ADefaults.SendAhead(*FPresenter->ItemControl(QStringLiteral("EditContaOrigem")),
                                QString::number(conta));
    };
    proposta.Apply = [this](std::exception_ptr) { proporContaOrigem(contaOrigemProposta()); };
    ReadOnOpening(std::move(proposta));
}

std::int64_t TFormSubViewTransferenciaSaldo::contaOrigemProposta() const
{
    if (FContaOrigemSugerida > 0)
        return FContaOrigemSugerida;
    const TUsuarioDto *usuario = TApplicationZunta::GetInstance().UsuarioLogado();
    return usuario ? usuario->IdConta : 0;
}

void TFormSubViewTransferenciaSaldo::proporContaOrigem(std::int64_t AConta)
{
    if (AConta <= 0)
        return;
    FPresenter->ItemControl(QStringLiteral("EditContaOrigem"))
        ->SetValueSentAhead(QString::number(AConta));
}

void TFormSubViewTransferenciaSaldo::fillListControl()
{
    TManagerControl &manager = FPresenter->ManagerControls();
    manager.Bind(EditContaOrigem, QStringLiteral("Conta de Origem"))
        .Required()
        .Upper()
        .Caption(LabelContaOrigem)
        .Lookup(QStringLiteral("TPesquisaConta"))
        .OnPesquisa([this](TBaseDto *ARecord, TTypeEventProc AEvent) {
            const auto *conta = dynamic_cast<const TContaDto *>(ARecord);
            FSaldo = AEvent == TTypeEventProc::epSearch && conta ? conta->Saldo : 0;
        });
    manager.Bind(EditContaDestino, QStringLiteral("Conta de Destino"))
        .Required()
        .Upper()
        .Caption(LabelContaDestino)
        .Lookup(QStringLiteral("TPesquisaConta"));
    manager.Bind(EditValor, QStringLiteral("Valor")).Required().Money().Caption(LabelValor);
    manager.Bind(DateEditData, QStringLiteral("Data"))
        .Required()
        .MaxLength(10)
        .Default(TValueDefault::Today())
        .Caption(LabelData);
    manager.Bind(MemoObservacao, QStringLiteral("Observação"))
        .Upper()
        .MaxLength(1000)
        .Caption(LabelObservacao);
}

void TFormSubViewTransferenciaSaldo::ApplyThemeApp()
{
    TFormBaseView::ApplyThemeApp();
    AddPermissionMovimentar(RectangleGravar);
}

void TFormSubViewTransferenciaSaldo::SetFocusedPrincipalComponent()
{
    EditContaOrigem->setFocus();
}

void TFormSubViewTransferenciaSaldo::SetValorTransferenciaSugerida(double AValue)
{
    FValorTransferenciaSugerida = AValue;
    if (AValue > 0)
        EditValor->setText(FormatFloat(QStringLiteral(",0.00"), AValue));
}

void TFormSubViewTransferenciaSaldo::SetContaOrigemSugerida(std::int64_t AValue)
{
    FContaOrigemSugerida = AValue;
    // Suggested before the dialog opened, it is the one its opening proposes.
    if (!IsOpening())
        proporContaOrigem(AValue);
}

double TFormSubViewTransferenciaSaldo::valorInformado() const
{
    return ValueFloat(EditValor);
}

void TFormSubViewTransferenciaSaldo::preencherTransferencia(TTransferenciaSaldoDto &ADto) const
{
    ADto.Id = 0;
    ADto.ContaOrigem = FPresenter->ItemControl(QStringLiteral("EditContaOrigem"))->Id;
    ADto.ContaDestino = FPresenter->ItemControl(QStringLiteral("EditContaDestino"))->Id;
    ADto.Valor = valorInformado();
    ADto.Data = DateEditData->date();
    ADto.Observacao = MemoObservacao->linesText();
}

void TFormSubViewTransferenciaSaldo::RectangleGravarClick()
{
    // The required fields, the value and the accounts are checked before any question: a
    // transfer without them must never reach the back end as zeros.
    FPresenter->ValidControls();
    TTransferenciaSaldoDto &transferencia = FPresenter->TransferenciaSaldoDto();
    preencherTransferencia(transferencia);
    TTransferenciaSaldoPresenter::ValidarTransferencia(transferencia);

    if (transferencia.Valor > FSaldo
        && TAppUtils::MessageSystem(QStringLiteral(
               "QUESTION:Verificamos que o saldo da conta de origem está menor do que o valor "
               "informado para transferência.\r\nAo prosseguir o saldo da conta ficará negativo. "
               "Deseja prosseguir?"))
            == mrNo)
        return;
    if (TAppUtils::MessageSystem(
            Format(QStringLiteral("QUESTION:Confirma gerar %s?"), { kTransferencia }))
        != mrYes)
        return;
    // The same transfer whose reply never came is asked about before it goes again.
    if (!FPresenter->AcaoTransferencia().Liberar())
        return;

    // The worker holds the presenter until it ends: the view may close meanwhile.
    const std::shared_ptr<TTransferenciaSaldoPresenter> presenter = FPresenter;
    const QPointer<TFormSubViewTransferenciaSaldo> self(this);
    RunLongActionThen([presenter] { presenter->postTransferenciaSaldo(); },
                      [self](bool AFalhou) {
                          if (AFalhou || !self)
                              return;
                          self->FSalvo = true;
                          self->SpeedButtonClose->OnClick(self->SpeedButtonClose);
                      });
}

bool TFormSubViewTransferenciaSaldo::semDados() const
{
    // A value or date that does not read is typed work all the same: asked for on closing,
    // refused only by Gravar.
    for (const std::unique_ptr<TItemControl> &item : FPresenter->ListControlsFill())
        if (item->HoldsInvalidValue())
            return false;
    TTransferenciaSaldoDto atual;
    preencherTransferencia(atual);
    return atual.ContaOrigem == 0 && atual.ContaDestino == 0 && atual.Valor == 0
        && atual.Data == TDateTime() && atual.Observacao.isEmpty();
}

void TFormSubViewTransferenciaSaldo::SpeedButtonCloseClick()
{
    // While the proposal is read nothing can have been typed: the dialog closes at once.
    if (!FSalvo && !IsOpening()) {
        if (!semDados()
            && TAppUtils::MessageSystem(
                   Format(QStringLiteral("QUESTION:Você não salvou %s. Confirma sair?"),
                          { kTransferencia }))
                == mrNo)
            return;
    }
    m_fechar(SpeedButtonClose);
}
