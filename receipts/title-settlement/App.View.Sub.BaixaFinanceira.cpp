#include "App.View.Sub.BaixaFinanceira.h"

#include "App.Adapter.Frame.FormaBaixaFinanceira.h"
#include "App.Adapter.Frame.ParcelaBaixa.h"
#include "App.Lib.Exception.h"
#include "App.Lib.FormContainer.h"
#include "App.Lib.FrameList.h"
#include "App.Lib.Message.Form.h"
#include "App.Lib.Centavos.h"
#include "App.Lib.Utils.h"
#include "App.Presenter.BaixaFinanceira.h"
#include "App.Presenter.FormaBaixaFinanceira.h"
#include "App.Presenter.ParcelaBaixa.h"
#include "App.View.Sub.FormaBaixaFinanceira.h"
#include "Common.Lib.Utils.h"

#include "AniIndicator.h"
#include "DateEdit.h"
#include "DateTime.h"
#include "FormatSettings.h"
#include "Label.h"
#include "Layouts.h"
#include "ScrollBox.h"
#include "Shapes.h"
#include "SpeedButton.h"
#include "SysUtils.h"

#include <QPointer>

ZUNTA_REGISTER_FORM(TFormSubViewBaixaFinanceira)

namespace {

// A block's heading line: its title, then a total after its caption.
TLayout *cabecalhoBaixaFinanceira(QWidget *AParent,
                                  const QString &AName,
                                  const QString &ATitulo,
                                  TLabel *&ALabelTitulo,
                                  const QString &ATotal,
                                  TLabel *&ALabelTitleTotal,
                                  TLabel *&ALabelTotal)
{
    auto *linha = new TLayout(AParent, QStringLiteral("Layout") + AName);
    linha->setAlign(TAlignLayout::Top);
    linha->setHeight(36);
    const auto label = [linha](const QString &AName, const QString &AText, int x, int w) {
        auto *l = new TLabel(linha, AName);
        l->setText(AText);
        l->setGeometry(x, 8, w, 22);
        return l;
    };
    ALabelTitulo = label(QStringLiteral("LabelTitle") + AName, ATitulo, 8, 260);
    ALabelTitleTotal = label(QStringLiteral("LabelTitleTotal") + AName, ATotal, 280, 160);
    ALabelTotal = label(QStringLiteral("LabelTotal") + AName, QStringLiteral("0,00"), 440, 120);
    QFont destaque = ALabelTitulo->font();
    destaque.setBold(true);
    ALabelTitulo->setFont(destaque);
    ALabelTotal->setFont(destaque);
    return linha;
}

} // namespace

TFormSubViewBaixaFinanceira::TFormSubViewBaixaFinanceira(QWidget *AParent)
    : TFormBaseView(QStringLiteral("TFormSubViewBaixaFinanceira"), AParent)
    , FParcelaBaixaPresenter(TBasePresenter::Create<TParcelaBaixaPresenter>())
    , FParcelaBaixaFrameList(std::make_unique<TFrameList>())
    , FFormaBaixaPresenter(TBasePresenter::Create<TFormaBaixaFinanceiraPresenter>())
    , FFormaBaixaFinanceiraFrameList(std::make_unique<TFrameList>())
{
    setWindowTitle(QStringLiteral("Baixa Financeira"));
    resize(1100, 640);
    RectangleBotaoGerarBaixa = AddBottomButton(QStringLiteral("BotaoGerarBaixa"),
                                               QStringLiteral("Gerar Baixa"),
                                               LabelBotaoGerarBaixa,
                                               [this] { RectangleBotaoGerarBaixaClick(); });

    auto *formas = new TLayout(LayoutControlsForm, QStringLiteral("LayoutFormasBaixa"));
    formas->setAlign(TAlignLayout::Bottom);
    formas->setHeight(210);
    auto *parcelas = new TLayout(LayoutControlsForm, QStringLiteral("LayoutParcelasBaixa"));
    parcelas->setAlign(TAlignLayout::Client);

    TLayout *linhaParcelas = cabecalhoBaixaFinanceira(parcelas,
                                                      QStringLiteral("Parcela"),
                                                      QStringLiteral("PARCELAS PARA BAIXA"),
                                                      LabelTitleParcelas,
                                                      QStringLiteral("Total para Baixa:"),
                                                      LabelTitleTotalParcela,
                                                      LabelTotalParcela);
    LabelTitleDataBaixa = new TLabel(linhaParcelas, QStringLiteral("LabelTitleDataBaixa"));
    LabelTitleDataBaixa->setText(QStringLiteral("Data Baixa:"));
    LabelTitleDataBaixa->setGeometry(600, 8, 90, 22);
    DateEditDataBaixa = new TDateEdit(linhaParcelas, QStringLiteral("DateEditDataBaixa"));
    DateEditDataBaixa->setCaption(QStringLiteral("Data Baixa"));
    DateEditDataBaixa->setGeometry(690, 4, 140, 28);
    VertScrollBoxParcelasBaixa
        = new TVertScrollBox(parcelas, QStringLiteral("VertScrollBoxParcelasBaixa"));
    VertScrollBoxParcelasBaixa->setAlign(TAlignLayout::Client);

    TLayout *linhaFormas = cabecalhoBaixaFinanceira(formas,
                                                    QStringLiteral("FormaBaixa"),
                                                    QStringLiteral("FORMAS DA BAIXA"),
                                                    LabelTitleFormasBaixa,
                                                    QStringLiteral("Total formas de Baixa:"),
                                                    LabelTitleTotalFormaBaixa,
                                                    LabelTotalFormaBaixa);
    SpeedButtonAddFormaBaixa
        = new TSpeedButton(linhaFormas, QStringLiteral("SpeedButtonAddFormaBaixa"));
    SpeedButtonAddFormaBaixa->setStyleLookup(QStringLiteral("additembutton"));
    SpeedButtonAddFormaBaixa->setToolTip(QStringLiteral("Adicionar forma de baixa"));
    SpeedButtonAddFormaBaixa->setGeometry(600, 2, 34, 32);
    SpeedButtonAddFormaBaixa->OnClick = [this](QObject *) {
        TDravikHandleException::Guard([this] { SpeedButtonAddFormaBaixaClick(); });
    };
    VertScrollBoxFormasBaixa
        = new TVertScrollBox(formas, QStringLiteral("VertScrollBoxFormasBaixa"));
    VertScrollBoxFormasBaixa->setAlign(TAlignLayout::Client);
    AniIndicatorLoading->raise();
    AniIndicatorLoading->setVisible(false);

    DateEditDataBaixa->setDate(Date());
    DateEditDataBaixa->OnChange = [this](QObject *) {
        TDravikHandleException::Guard([this] { DateEditDataBaixaChange(); });
    };

    TFrameList &listaParcelas = *FParcelaBaixaFrameList;
    listaParcelas.SetLoading(AniIndicatorLoading);
    listaParcelas.SetVertScroll(VertScrollBoxParcelasBaixa);
    listaParcelas.SetPresenter(FParcelaBaixaPresenter);
    listaParcelas.SetIsFillIds(true);
    listaParcelas.SetProcFillPaginate([this] { totalParcelas(); });
    listaParcelas.SetProcFillFrameItem([this](TMemTable &ADataSet, TFrameBaseAdapter *&AFrame) {
        auto *row = TFrameBaseAdapter::New<TParcelaBaixaFrameAdapter>(VertScrollBoxParcelasBaixa,
                                                                      ADataSet);
        row->LabelDescricaoServico->setVisible(false);
        // Here an instalment can only leave this settlement: it is never removed from the
        // system, so the row offers the withdrawal alone.
        row->SpeedButtonRemover->setVisible(false);
        row->SpeedButtonMenuLateral->setVisible(false);
        TParcelaBaixaPresenter *presenter = FParcelaBaixaPresenter.get();
        row->ProcSalvar = [presenter](TFrameBaseAdapter *AFrame) {
            TDravikHandleException::Guard([presenter, AFrame] {
                presenter->PostDataSet(
                    &static_cast<TParcelaBaixaFrameAdapter *>(AFrame)->ParcelaBaixa());
                TAppUtils::MessageSystem(QStringLiteral("SUCCESSOperação realizada com sucesso."));
            });
        };
        row->ProcRetirar = [presenter](TFrameBaseAdapter *AFrame) {
            TDravikHandleException::Guard([presenter, AFrame] {
                presenter->Delete(TUtils::StrEmptyToInt64(AFrame->TagString));
            });
        };
        row->ProcRemover = row->ProcRetirar;
        AFrame = row;
    });
    FParcelaBaixaPresenter->ProcReloadDados = [this] { redesenharParcelas(); };

    TFrameList &listaFormas = *FFormaBaixaFinanceiraFrameList;
    listaFormas.SetLoading(AniIndicatorLoading);
    listaFormas.SetVertScroll(VertScrollBoxFormasBaixa);
    listaFormas.SetPresenter(FFormaBaixaPresenter);
    listaFormas.SetIsFillIds(false);
    listaFormas.SetProcFillFrameItem([this](TMemTable &ADataSet, TFrameBaseAdapter *&AFrame) {
        auto *row = TFrameBaseAdapter::New<TFormaBaixaFinanceiraFrameAdapter>(
            VertScrollBoxFormasBaixa, ADataSet);
        TFormaBaixaFinanceiraPresenter *presenter = FFormaBaixaPresenter.get();
        row->ProcRemover = [presenter](TFrameBaseAdapter *AFrame) {
            TDravikHandleException::Guard([presenter, AFrame] {
                presenter->Delete(TUtils::StrEmptyToInt64(AFrame->TagString));
            });
        };
        AFrame = row;
    });
    FFormaBaixaPresenter->ProcReloadDados = [this] { redesenharFormas(); };
}

TFormSubViewBaixaFinanceira::~TFormSubViewBaixaFinanceira()
{
    // A read still running keeps the instalment presenter; nothing of it may reach this window.
    FParcelaBaixaPresenter->DetachWindowCallbacks();
    FFormaBaixaPresenter->DetachWindowCallbacks();
}

void TFormSubViewBaixaFinanceira::ApplyThemeApp()
{
    TFormBaseView::ApplyThemeApp();
    AddPermissionMovimentar(RectangleBotaoGerarBaixa);
}

void TFormSubViewBaixaFinanceira::SetParcelasBaixa(const TListInt64 &AIdsParcelaTitulo,
                                                   const QString &ATipoTitulo)
{
    FListaIdsParcelas = AIdsParcelaTitulo;
    FTipoTitulo = ATipoTitulo;
}

void TFormSubViewBaixaFinanceira::PrepararBaixa()
{
    FIsBaixado = false;
    if (FListaIdsParcelas.empty())
        throw Exception(QStringLiteral("WARNING:Não existe(m) parcela(s) selecionada(s)."));
    FParcelaBaixaFrameList->ClearList();
    FParcelaBaixaPresenter->ListIdsParcela = &FListaIdsParcelas;
    FParcelaBaixaFrameList->Paginate.Page = 1;
    FParcelaBaixaFrameList->Paginate.Limit = TParcelaTituloService::ParcelasBaixaLimit;
    // An empty answer shows no message: the list stays empty.
    FParcelaBaixaFrameList->fillDados(
        true, TTypePosition::tpTop, nullptr, true, true, false, QString());
    redesenharFormas();
}

void TFormSubViewBaixaFinanceira::redesenharParcelas()
{
    // The instalments are the same: what the clerk typed into a row and did not confirm stays.
    TParcelaBaixaFrameAdapter::KeepTypedAmounts(*FParcelaBaixaFrameList);
    FParcelaBaixaFrameList->ClearList();
    FParcelaBaixaFrameList->SetDataSetToFrame(true);
    totalParcelas();
}

void TFormSubViewBaixaFinanceira::redesenharFormas()
{
    FFormaBaixaFinanceiraFrameList->ClearList();
    FFormaBaixaFinanceiraFrameList->SetDataSetToFrame(true);
    totalFormas();
}

void TFormSubViewBaixaFinanceira::totalParcelas()
{
    LabelTotalParcela->setText(
        FormatFloat(QStringLiteral(",0.00"), FParcelaBaixaPresenter->GetTotalBaixa()));
}

void TFormSubViewBaixaFinanceira::totalFormas()
{
    LabelTotalFormaBaixa->setText(
        FormatFloat(QStringLiteral(",0.00"), FFormaBaixaPresenter->GetTotalFormaBaixa()));
}

void TFormSubViewBaixaFinanceira::DateEditDataBaixaChange()
{
    // An emptied date dates nothing: adding a line or generating the settlement refuses it.
    if (DateEditDataBaixa->isEmpty() || DateEditDataBaixa->holdsInvalidDate())
        return;
    const TDateTime data = DateEditDataBaixa->date();
    if (data != Date()
        && TAppUtils::MessageSystem(Format(QStringLiteral("QUESTION:Realmente deseja alterar %s?"),
                                           { QStringLiteral("a data de baixa") }))
            == mrNo) {
        // Today's date comes back, and with it the lines' date.
        DateEditDataBaixa->setDate(Date());
        return;
    }
    // The date posted is the date shown: the lines already added take it too.
    FFormaBaixaPresenter->SetDataBaixa(data);
}

void TFormSubViewBaixaFinanceira::SpeedButtonAddFormaBaixaClick()
{
    // The settlement date chosen above is each new line's date, which dates the settlement: one
    // typed in part or left empty is refused before the line's dialog is made.
    const TDateTime data = DateEditDataBaixa->requiredDate();
    // The line proposes what the lines leave unpaid of "Total para Baixa": the instalments still
    // being read are waited for, as the settlement waits for them.
    const QPointer<TFormSubViewBaixaFinanceira> self(this);
    AwaitListReads();
    if (!self)
        return;
    const std::int64_t restante = Centavos(TUtils::StrEmptyToFloat(LabelTotalParcela->text()))
        - Centavos(TUtils::StrEmptyToFloat(LabelTotalFormaBaixa->text()));
    const std::unique_ptr<TFormSubViewFormaBaixaFinanceira> dialogo(
        TFormBase::Create<TFormSubViewFormaBaixaFinanceira>());
    dialogo->SetTipoTitulo(FTipoTitulo);
    {
        // The dialog reads its method, its account and the user's proposal before it shows.
        const TBusySign busy(*this);
        dialogo->SetPresenter(FFormaBaixaPresenter.get());
    }
    dialogo->SetData(data);
    dialogo->SetValor(ValorDeCentavos(restante));
    const std::unique_ptr<TFormContainer> container = TFormContainer::New();
    container->SetFormView(dialogo.get(), false);
    container->Execute();
}

void TFormSubViewBaixaFinanceira::RectangleBotaoGerarBaixaClick()
{
    // The settlement reads the instalments listed: those still being read are waited for.
    AwaitListReads();
    auto baixa = std::shared_ptr<TBaixaFinanceiraPresenter>(
        TBasePresenter::Create<TBaixaFinanceiraPresenter>());
    baixa->Tabelas.Parcela = &FParcelaBaixaPresenter->DataSetInfo();
    baixa->Tabelas.FormaBaixa = &FFormaBaixaPresenter->DataSetInfo();
    baixa->TipoTitulo = FTipoTitulo;
    // What cannot be settled (nothing to settle, lines that do not pay "Total para Baixa" to the
    // cent, a method or account the settlement cannot carry, a settlement date typed in part or
    // left empty, which the lines no longer show, amounts typed into a row and not confirmed,
    // which the table does not carry) is refused before anything is asked.
    DateEditDataBaixa->requiredDate();
    TParcelaBaixaFrameAdapter::RefuseUnsavedAmounts(*FParcelaBaixaFrameList);
    baixa->Verificar();
    if (TAppUtils::MessageSystem(Format(QStringLiteral("QUESTION:Confirma gerar %s?"),
                                        { QStringLiteral("a(s) baixa(s) da(s) parcela(s)") }))
        == mrNo)
        return;
    const TBaixaFinanceiraRespostas respostas = baixa->Decidir();
    const QPointer<TFormSubViewBaixaFinanceira> self(this);
    // Settled, the instalments leave the title's list, which the title window reads again.
    const auto baixado = [self] {
        if (!self)
            return;
        self->FIsBaixado = true;
        self->ExecuteProcCloseForm();
    };
    // A settlement of these instalments that got no reply: read back, or asked, before a second.
    if (!baixa->LiberarBaixa(baixado))
        return;
    // The worker reads the view's two tables: it holds their presenters until it ends, since the
    // view may close meanwhile.
    const std::shared_ptr<TParcelaBaixaPresenter> parcelas = FParcelaBaixaPresenter;
    const std::shared_ptr<TFormaBaixaFinanceiraPresenter> formas = FFormaBaixaPresenter;
    RunLongActionThen([baixa, parcelas, formas, respostas] { baixa->BaixaFinanceira(respostas); },
                      [baixado](bool AFalhou) {
                          if (AFalhou)
                              return;
                          TAppUtils::MessageSystem(
                              QStringLiteral("SUCCESSOperação realizada com sucesso."));
                          baixado();
                      });
}
