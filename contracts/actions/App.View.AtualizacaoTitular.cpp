#include "App.View.AtualizacaoTitular.h"

#include "App.Lib.Contrato.Lookup.h"
#include "App.Lib.Exception.h"
#include "App.Lib.ItemControl.h"
#include "App.Lib.ManagerControls.h"
#include "App.Lib.Message.Form.h"
#include "App.Lib.Placement.h"
#include "App.Lib.Utils.h"
#include "App.Presenter.AtualizacaoTitular.h"
#include "App.Presenter.Contrato.h"
#include "App.Presenter.DependenteContrato.h"
#include "Common.Dto.Contrato.h"
#include "Common.Dto.DependenteContrato.h"
#include "Common.Dto.FechamentoOrdemServico.h"
#include "Common.Lib.Formatter.Edit.h"

#include "DateEdit.h"
#include "DateTime.h"
#include "Edit.h"
#include "FormatSettings.h"
#include "Label.h"
#include "Memo.h"
#include "SpeedButton.h"
#include "SysUtils.h"

#include <QPointer>

#include <memory>

ZUNTA_REGISTER_FORM(TFormViewAtualizacaoTitular)

namespace {

const QString kAvisoCobrancas = QStringLiteral(
    "WARNING:Caso haja cobranças em aberto do titular atual, será gerado novas cobranças para o "
    "novo titular, cancelaremos as cobranças do titular atual.\r\nATENÇÃO: Serão atualizadas as "
    "cobranças eletrônicas que tenham vencimento maior que a data atual, não sendo possível "
    "atualizar as atrasadas. Caso o contrato tenha assinatura de cartão é necessário a alteração "
    "manualmente.");

// More than 11 digits is a company's tax id.
QString cpfCnpjNovoTitular(const QString &ACpfCnpj)
{
    QString digits;
    for (const QChar c : ACpfCnpj)
        if (c.isDigit())
            digits += c;
    return FormatTextByType(digits,
                            digits.size() > 11 ? TFormatterEdit::CNPJ : TFormatterEdit::CPF);
}

} // namespace

TFormViewAtualizacaoTitular::TFormViewAtualizacaoTitular(QWidget *AParent)
    : TFormBaseViewOperacaoContrato(QStringLiteral("TFormViewAtualizacaoTitular"), AParent)
{
    setWindowTitle(QStringLiteral("ALTERAÇÃO DE TITULAR"));
    // Room for the banner on two lines: the one a service order's closing shows takes them.
    resize(761, 500);
    LabelTrocaTitular = addBanner(QStringLiteral("LabelTrocaTitular"),
                                  QStringLiteral("INFORME UM NOVO TITULAR PARA O CONTRATO"));
    const TPlacement place(LayoutCampos, 18, 30);
    place.Field(LabelContrato, EditContrato, u"Contrato", 16, 12, 696);
    place.Field(LabelNovoTitular, EditNovoTitular, u"NovoTitular", 16, 68, 500);
    place.Field(LabelCpfCnpjNovo, EditCpfCnpjNovo, u"CpfCnpjNovo", 532, 68, 180);
    place.Field(
        LabelListaBaixaContrato, EditListaBaixaContrato, u"ListaBaixaContrato", 16, 124, 500);
    place.Field(LabelDataBaixa, DateEditDataBaixa, u"DataBaixa", 532, 124, 180);
    LabelJustificativa = place.Caption(QStringLiteral("LabelJustificativa"), 16, 180);
    place.Control(MemoJustificativa, u"Justificativa", 16, 198, 696, 120);
}

void TFormViewAtualizacaoTitular::FormCreate()
{
    TFormBaseViewOperacaoContrato::FormCreate();
    avisarCobrancas();
}

std::unique_ptr<TBasePresenter> TFormViewAtualizacaoTitular::createPresenter()
{
    return TBasePresenter::Create<TAtualizacaoTitularPresenter>();
}

void TFormViewAtualizacaoTitular::fillListControl()
{
    TManagerControl &manager = FPresenter->ManagerControls();
    BindContratoLookup(manager, EditContrato, LabelContrato)
        .Required()
        .MaxLength(100)
        .OnPesquisa([this](TBaseDto *ARecord, TTypeEventProc AEvent) {
            const auto *contrato = AEvent == TTypeEventProc::epSearch
                ? dynamic_cast<const TContratoDto *>(ARecord)
                : nullptr;
            // Only the chosen contract's members are offered; none while no contract is chosen.
            // A cleared contract keeps the last holder: nothing can be sent without a member.
            if (contrato)
                FAtualizacaoTitular.IdPessoaAtual = contrato->IdTitular;
            limparNovoTitular(contrato ? QString::number(contrato->Id) : QStringLiteral("0"));
        });
    manager.Bind(EditNovoTitular, QStringLiteral("Novo Titular"))
        .Required()
        .Upper()
        .MaxLength(100)
        .Caption(LabelNovoTitular)
        .Lookup(QStringLiteral("TPesquisaDependenteContratoSemTitular"), QStringLiteral("0"))
        .OnPesquisa([this](TBaseDto *ARecord, TTypeEventProc AEvent) {
            const auto *dependente = AEvent == TTypeEventProc::epSearch
                ? dynamic_cast<const TDependenteContratoDto *>(ARecord)
                : nullptr;
            FAtualizacaoTitular.IdPessoaNovo = dependente ? dependente->IdPessoa : 0;
            EditCpfCnpjNovo->setText(dependente ? cpfCnpjNovoTitular(dependente->CpfCnpj)
                                                : QString());
        });
    manager.Bind(EditCpfCnpjNovo, QStringLiteral("CPF/CNPJ"))
        .MaxLength(50)
        .IgnoreSave()
        .Disabled()
        .Caption(LabelCpfCnpjNovo);
    manager.Bind(EditListaBaixaContrato, QStringLiteral("Motivo da Baixa"))
        .Upper()
        .MaxLength(100)
        .Caption(LabelListaBaixaContrato)
        .Lookup(QStringLiteral("TPesquisaLista"), QStringLiteral("BAIXA_CONTRATO"))
        .OnPesquisa([this](TBaseDto *ARecord, TTypeEventProc AEvent) {
            FAtualizacaoTitular.ListaBaixaContrato
                = AEvent == TTypeEventProc::epSearch && ARecord ? ARecord->Id : 0;
        });
    manager.Bind(DateEditDataBaixa, QStringLiteral("Data da Baixa"))
        .MaxLength(10)
        .Default(TValueDefault::Today())
        .Caption(LabelDataBaixa);
    manager.Bind(MemoJustificativa, QStringLiteral("Justificativa"))
        .MaxLength(200)
        .Caption(LabelJustificativa);
}

void TFormViewAtualizacaoTitular::avisarCobrancas()
{
    TAppUtils::MessageSystem(kAvisoCobrancas);
}

void TFormViewAtualizacaoTitular::limparNovoTitular(const QString &AFixFilter)
{
    TItemControl *novoTitular = FPresenter->ItemControl(QStringLiteral("EditNovoTitular"));
    // A member chosen belongs to the contract it was chosen in and goes with it; a text the
    // clerk typed and has not confirmed (typed while the contract was still being looked up)
    // stays his, and "Gravar" looks it up among the members of the contract now chosen.
    if (!novoTitular->IsPesquisaPending())
        novoTitular->Clear();
    novoTitular->ValueFixFilter = AFixFilter;
    FAtualizacaoTitular.IdPessoaNovo = 0;
    EditCpfCnpjNovo->clear();
}

void TFormViewAtualizacaoTitular::SetFechamentoOrdemServico(TFechamentoOrdemServicoDto *AFechamento)
{
    if (!AFechamento)
        return;
    FFechamentoOrdemServico = AFechamento;
    for (QWidget *control : { static_cast<QWidget *>(EditContrato),
                              static_cast<QWidget *>(EditListaBaixaContrato),
                              static_cast<QWidget *>(DateEditDataBaixa),
                              static_cast<QWidget *>(MemoJustificativa) })
        FPresenter->ItemControl(control->objectName())->SetDesactiveEnabled(true);
    LabelTrocaTitular->setText(
        QStringLiteral("PARA PROFESSEGUIR É NECESSÁRIO INFORMAR UM NOVO TITULAR NO LUGAR DO "
                       "FALECIDO"));
    // Once the window shows, side by side: the deceased holder's contract and the id of the
    // reason of death; the reason is then looked up under the busy sign, the close taken. What
    // cannot be read leaves no holder to choose: told once, the window goes, and the closing
    // counts it as not done.
    const std::int64_t contrato = AFechamento->IdContratoTitular;
    auto falecimento = std::make_shared<std::int64_t>(0);
    TOpeningStep obito;
    obito.SendAhead = [this, contrato](TDefaultPesquisas &) {
        FPresenter->ItemControl(QStringLiteral("EditContrato"))->SendPesquisaAhead(contrato);
    };
    obito.Read
        = [falecimento] { *falecimento = TDependenteContratoPresenter::findIdBaixaFalecimento(); };
    obito.Apply = [this, contrato, falecimento](std::exception_ptr AFailure) {
        if (AFailure) {
            FAberturaFalhou = true;
            TDravikHandleException::Handle(AFailure);
            ExecuteProcCloseForm();
            return;
        }
        const TBusySign ocupada(*this);
        FPresenter->ItemControl(QStringLiteral("DateEditDataBaixa"))->Clear();
        FPresenter->ItemControl(QStringLiteral("EditContrato"))
            ->SetValueControl(QString::number(contrato));
        MemoJustificativa->setText(QStringLiteral("FALECIMENTO DO TITULAR"));
        FPresenter->ItemControl(QStringLiteral("EditListaBaixaContrato"))
            ->SetValueControl(QString::number(*falecimento));
    };
    ReadOnOpening(std::move(obito));
}

void TFormViewAtualizacaoTitular::conferir()
{
    if (FFechamentoOrdemServico) {
        FPresenter->ManagerControls().ConfirmPesquisas();
        return;
    }
    TFormBaseViewOperacaoContrato::conferir();
    if (MemoJustificativa->linesText().isEmpty())
        throw Exception(
            Format(QStringLiteral("WARNING:É necessário preencher o campo %s para prosseguir."),
                   { QStringLiteral("justificativa") }));
}

void TFormViewAtualizacaoTitular::RectangleGravarClick()
{
    avisarCobrancas();
    if (FFechamentoOrdemServico) {
        FFechamentoOrdemServico->IdPessoaNovoTitular = FAtualizacaoTitular.IdPessoaNovo;
        SpeedButtonClose->OnClick(SpeedButtonClose);
        return;
    }
    const TDateTime dataBaixa = DateEditDataBaixa->date();
    if (!confirmar(QStringLiteral("a atualização do titular")))
        return;

    // The worker reads only this copy, never the view.
    auto atualizacao = std::make_shared<TAtualizacaoTitularContratoDto>();
    atualizacao->IdPessoaAtual = FAtualizacaoTitular.IdPessoaAtual;
    atualizacao->IdPessoaNovo = FAtualizacaoTitular.IdPessoaNovo;
    atualizacao->ListaBaixaContrato = FAtualizacaoTitular.ListaBaixaContrato;
    atualizacao->DataBaixa = dataBaixa;
    atualizacao->Justificativa = MemoJustificativa->linesText();
    // The same change whose reply never came is asked about before it goes again.
    if (!TContratoPresenter::AcaoAtualizarTitular(*atualizacao).Liberar())
        return;

    auto aceita = std::make_shared<bool>(false);
    const QPointer<TFormViewAtualizacaoTitular> self(this);
    RunLongActionThen(
        [atualizacao, aceita] {
            // The contract presenter's action shows the outcome itself.
            *aceita = TBasePresenter::Create<TContratoPresenter>()->AtualizarTitular(*atualizacao);
        },
        [self, aceita](bool AFalhou) {
            // A refusal keeps the typed values, so the user can correct them and send again.
            if (AFalhou || !*aceita || !self)
                return;
            self->Presenter().ManagerControls().Clear();
        });
}
