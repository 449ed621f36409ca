/*
 * Free helpers bind the controls shared by service rows, and the base sub-form keeps the value and
 * the index of a row linked through the service's price in FValorServico. A lookup event reaches
 * ProcPesquisaServico, which stores the price and, for a new row, proposes the uses, the usage
 * kind and the value. Typing in either edit runs the matching change tracking through the handlers
 * set by TrackValorIndice. afterFillForm and afterClearForm reset FValorDigitado, so each row
 * starts with the index in charge.
 */
#include "App.Form.SubCadastro.Base.ServicoPlano.h"

#include "App.Lib.LookupBinding.h"
#include "App.Lib.ManagerControls.h"
#include "App.Lib.Placement.h"
#include "App.Lib.Plano.Calculo.h"
#include "App.Base.Presenter.h"
#include "Common.Dto.Servico.h"
#include "Common.Lib.Utils.h"

#include "Edit.h"
#include "FormatSettings.h"

void BindValorServico(TManagerControl &AManager, TEdit *AValor, TLabel *ACaption)
{
    // IgnoreSave keeps the shown value out of the saved row; only the index is stored.
    AManager.Bind(AValor, QStringLiteral("Valor do Serviço"))
        .Required()
        .IgnoreSave()
        .Money()
        .Caption(ACaption);
}

void BindTipoUtilizacao(TManagerControl &AManager, TEdit *ATipoUtilizacao, TLabel *ACaption)
{
    BindLookup(AManager,
               ATipoUtilizacao,
               QStringLiteral("Tipo Utilização"),
               ACaption,
               QStringLiteral("TPesquisaLista"),
               QStringLiteral("TIPO_UTILIZACAO"))
        .Required();
}

void BindIndiceServico(TManagerControl &AManager,
                       TEdit *AIndice,
                       TLabel *ACaption,
                       const QString &ATitle)
{
    // A new row starts with index "1", so its value equals the price.
    AManager.Bind(AIndice, ATitle)
        .Required()
        .Format(TFormatterEdit::Valor)
        .Decimals(4)
        .MaxLength(15)
        .Default(QStringLiteral("1"))
        .Caption(ACaption);
}

void BindCobrancaServico(TManagerControl &AManager,
                         TEdit *AListaCobrancaServico,
                         TLabel *ALabelListaCobrancaServico,
                         TEdit *AListaTipoCobranca,
                         TLabel *ALabelListaTipoCobranca,
                         const QString &ADefault)
{
    // Both lists take the same ADefault code.
    AManager.Bind(AListaCobrancaServico, QStringLiteral("Forma de Cobrança do Serviço"))
        .Required()
        .Upper()
        .MaxLength(100)
        .Default(ADefault)
        .Lookup(QStringLiteral("TPesquisaLista"), QStringLiteral("COBRANCA_SERVICO"))
        .Caption(ALabelListaCobrancaServico);
    AManager.Bind(AListaTipoCobranca, QStringLiteral("Tipo da Cobrança"))
        .Required()
        .Upper()
        .MaxLength(100)
        .Default(ADefault)
        .Lookup(QStringLiteral("TPesquisaLista"), QStringLiteral("TIPO_COBRANCA"))
        .Caption(ALabelListaTipoCobranca);
}

void SeguirServicoEscolhido(bool APropoe,
                            QWidget *AValor,
                            bool AValorDigitado,
                            const std::function<void()> &APropor,
                            const std::function<void()> &AValorSegue,
                            const std::function<void()> &AIndiceSegue)
{
    // Where the value follows the index, the value proposed is the one the index makes of the
    // price: the row stores the index, and an index the clerk typed first stays his.
    if (APropoe && TItemControl::Propose(AValor, AValorSegue ? AValorSegue : APropor))
        return;
    // Reached when not proposing, or when Propose returned false. A value the clerk typed wins and
    // the index is recomputed; otherwise the value follows the index, but only when proposing with
    // a follow callback. With both flags false nothing changes.
    if (AValorDigitado)
        AIndiceSegue();
    else if (APropoe && AValorSegue)
        AValorSegue();
}

void TrackValorIndice(TEdit *AIndice,
                      TEdit *AValor,
                      bool &AValorDigitado,
                      std::function<void()> AValorSegue,
                      std::function<void()> AIndiceSegue)
{
    // The flag is captured by reference, so the bool passed in must live as long as the edits, as
    // a form member does. A key in the index hands control back to the index.
    AIndice->OnTyping = [&AValorDigitado, segue = std::move(AValorSegue)](QObject *) {
        AValorDigitado = false;
        segue();
    };
    // A key in the value marks the value as the clerk's own, so a later service choice recomputes
    // the index instead.
    AValor->OnTyping = [&AValorDigitado, segue = std::move(AIndiceSegue)](QObject *) {
        AValorDigitado = true;
        segue();
    };
}

void TFormBaseSubCadastroServicoPlano::afterFillForm()
{
    TFormBaseSubCadastro::afterFillForm();
    // An opened row starts with its stored index in charge, and the value is rebuilt from it and
    // the current price.
    FValorDigitado = false;
    calcularValorServico();
}

void TFormBaseSubCadastroServicoPlano::afterClearForm()
{
    TFormBaseSubCadastro::afterClearForm();
    FValorDigitado = false;
}

void TFormBaseSubCadastroServicoPlano::ProcPesquisaServico(TBaseDto *ARecord, TTypeEventProc AEvent)
{
    const auto *servico = dynamic_cast<const TServicoDto *>(ARecord);
    if (AEvent == TTypeEventProc::epSearch && servico) {
        // The price is stored even for an opened row, so the value and the index can follow it.
        FValorServico = servico->Valor;
        // An ID other than 0 is a stored row; it keeps its fields and only takes the price.
        if (TUtils::StrEmptyToInt64(EditID->text()) != 0)
            return;
        const bool propoe = proposesForNewRecord();
        // What the clerk set since the last choice stays his.
        if (propoe) {
            // Propose decides whether the uses field still takes the suggestion.
            TItemControl::Propose(EditUtilizacao, [&] {
                EditUtilizacao->setText(QString::number(servico->BaseUtilizacao));
            });
            TItemControl *tipo = FPresenter->ItemControl(QStringLiteral("EditListaTipoUtilizacao"));
            tipo->Propose(
                [&] { tipo->SetValueControl(QString::number(servico->ListaTipoUtilizacao)); });
        }
        TItemControl *valor = FPresenter->ItemControl(QStringLiteral("EditValor"));
        // APropor writes the raw price as the value. The follow callback exists only after
        // trackValorIndice; otherwise an empty function is passed and SeguirServicoEscolhido skips
        // it.
        SeguirServicoEscolhido(
            propoe,
            EditValor,
            FValorDigitado,
            [&] { valor->SetValueControl(FormatFloat(QStringLiteral(",0.00"), servico->Valor)); },
            FSegueValorIndice ? std::function<void()>([this] { calcularValorServico(); })
                              : std::function<void()>(),
            [this] { EditValorChangeTracking(); });
    } else if (AEvent == TTypeEventProc::epClear) {
        // With no service the price is 0; for a new row the three proposed edits are taken back
        // through TakeBackProposal.
        FValorServico = 0;
        if (!proposesForNewRecord())
            return;
        for (TEdit *edit : { EditUtilizacao, EditListaTipoUtilizacao, EditValor })
            TItemControl::TakeBackProposal(edit, [edit] { edit->setText(QString()); });
    }
}

void TFormBaseSubCadastroServicoPlano::calcularValorServico()
{
    const TItemControl *item = FPresenter->ItemControl(QStringLiteral("EditIndice"));
    // An index that makes no number (one being typed) leaves the value as it was.
    if (item->HoldsInvalidValue())
        return;
    // The value is recomputed from this index and the last price, then formatted ",0.00".
    const double indice = item->ValueFloat();
    FPresenter->ItemControl(QStringLiteral("EditValor"))
        ->SetValueControl(FormatFloat(QStringLiteral(",0.00"),
                                      PlanoCalculo::ValorServico(indice, FValorServico)));
}

void TFormBaseSubCadastroServicoPlano::EditIndiceChangeTracking()
{
    // Errors from a half-typed index are swallowed so typing never stops.
    try {
        calcularValorServico();
    } catch (const std::exception &) {
        // A half-typed index is no failure: the value shows again once it reads.
    }
}

void TFormBaseSubCadastroServicoPlano::EditValorChangeTracking()
{
    try {
        // IndiceFromValor may return no index; in that case the index text stays untouched.
        const auto indice = PlanoCalculo::IndiceFromValor(
            FPresenter->ItemControl(QStringLiteral("EditValor"))->ValueFloat(), FValorServico);
        if (indice)
            FPresenter->ItemControl(QStringLiteral("EditIndice"))
                ->SetValueControl(FloatToStr(*indice));
    } catch (const std::exception &) {
        // The index keeps its text until the value reads.
    }
}

void TFormBaseSubCadastroServicoPlano::placeServico(const TPlacement &APlace)
{
    // The service takes the whole first line; value, index and uses share the second.
    APlace.Field(LabelServico, EditServico, u"Servico", 8, 8, 569);
    APlace.Field(LabelValor, EditValor, u"Valor", 8, 66, 180);
    APlace.Field(LabelIndice, EditIndice, u"Indice", 200, 66, 150);
    APlace.Field(LabelUtilizacao, EditUtilizacao, u"Utilizacao", 362, 66, 100);
    APlace.Field(
        LabelListaTipoUtilizacao, EditListaTipoUtilizacao, u"ListaTipoUtilizacao", 8, 124, 569);
}

void TFormBaseSubCadastroServicoPlano::bindServicoValor(TManagerControl &AManager,
                                                        const QString &AFixFilter)
{
    // AFixFilter narrows the service lookup for each descendant; a found or cleared service goes
    // to ProcPesquisaServico.
    BindLookup(AManager,
               EditServico,
               QStringLiteral("Serviço"),
               LabelServico,
               QStringLiteral("TPesquisaServico"),
               AFixFilter)
        .Required()
        .OnPesquisa([this](TBaseDto *ARecord, TTypeEventProc AEvent) {
            ProcPesquisaServico(ARecord, AEvent);
        });
    BindValorServico(AManager, EditValor, LabelValor);
}

void TFormBaseSubCadastroServicoPlano::bindIndice(TManagerControl &AManager, const QString &ATitle)
{
    BindIndiceServico(AManager, EditIndice, LabelIndice, ATitle);
}

void TFormBaseSubCadastroServicoPlano::bindUtilizacao(TManagerControl &AManager,
                                                      const QString &AMask)
{
    // MaxLength is the mask's length, so a mask "###" allows three characters.
    AManager.Bind(EditUtilizacao, QStringLiteral("Utilização"))
        .Required()
        .Format(TFormatterEdit::Personalizado, AMask)
        .MaxLength(AMask.size())
        .Caption(LabelUtilizacao);
    BindTipoUtilizacao(AManager, EditListaTipoUtilizacao, LabelListaTipoUtilizacao);
}

void TFormBaseSubCadastroServicoPlano::trackValorIndice()
{
    // Set first, so that ProcPesquisaServico passes a value-follow callback from now on.
    FSegueValorIndice = true;
    TrackValorIndice(
        EditIndice,
        EditValor,
        FValorDigitado,
        [this] { EditIndiceChangeTracking(); },
        [this] { EditValorChangeTracking(); });
}
