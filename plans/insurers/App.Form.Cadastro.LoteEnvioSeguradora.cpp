/*
 * Builds the window for the insurers' send batches and keeps the batch type, the draw-number
 * quantity and the insurer file window in step. A type search result, a filled record and a
 * cleared form each pass through aplicarTipoLoteEnvio, which stores the code, empties the quantity
 * unless the type is NEW and reruns afterEnabledControls so only NEW enables the quantity. The
 * batch's list row is read ahead beside its record and taken in afterFillForm. beforeSave
 * validates the quantity and hands it, the type and the row's request id to the presenter, since
 * the quantity control is not saved itself. After a save, and from the row and footer buttons,
 * abrirLayoutMapfre opens the insurer file window.
 */
#include "App.Form.Cadastro.LoteEnvioSeguradora.h"

#include "App.Interf.Form.LayoutMapfre.h"
#include "App.Lib.Application.h"
#include "App.Lib.Exception.h"
#include "App.Lib.CreateView.h"
#include "App.Lib.ItemControl.h"
#include "App.Lib.LookupBinding.h"
#include "App.Lib.ManagerControls.h"
#include "App.Lib.Message.Form.h"
#include "App.Lib.Placement.h"
#include "App.Lib.Theme.h"
#include "App.Lib.Utils.h"
#include "App.Service.LayoutMapfre.h"
#include "App.Service.LoteEnvioSeguradora.h"
#include "Common.Dto.ListaSistema.h"
#include "Common.Dto.LoteEnvioSeguradora.h"
#include "Common.Lib.Utils.h"

#include "CheckBox.h"
#include "DateEdit.h"
#include "DateTime.h"
#include "Edit.h"
#include "FormatSettings.h"
#include "Label.h"
#include "ScrollBox.h"
#include "Shapes.h"
#include "SysUtils.h"
#include "TabControl.h"

#include <memory>

ZUNTA_REGISTER_FORM(TFormCadastroLoteEnvioSeguradora)

namespace {

// The name abrirLayoutMapfre passes to CreateViewByClassName; it matches the name
// TFormLayoutMapfre registers itself under.
const QString LayoutMapfreFormClass = QStringLiteral("TFormLayoutMapfre");
// The most draw numbers one request may ask for: the NEW file's seven-digit field.
constexpr qint64 kQuantidadeNumeroSorteMaxima = 9999999;

} // namespace

// Lays out the fields on the scroll box's content and builds the footer of the list tab; the field
// bindings come later, in fillListControl.
TFormCadastroLoteEnvioSeguradora::TFormCadastroLoteEnvioSeguradora(QWidget *AParent)
    : TFormOf(QStringLiteral("TFormCadastroLoteEnvioSeguradora"), AParent)
{
    setWindowTitle(QStringLiteral("Gerador de Layouts MAPFRE"));
    const TPlacement place(VertScrollBoxControls->content(), 18, 30);
    place.Field(LabelSeguradora, EditSeguradora, u"Seguradora", 8, 8, 569);
    place.Field(LabelListaTipoLoteEnvio, EditListaTipoLoteEnvio, u"ListaTipoLoteEnvio", 8, 66, 569);
    place.Field(LabelData, DateEditData, u"Data", 8, 124, 135);
    place.Field(LabelAno, EditAno, u"Ano", 155, 124, 80);
    place.Field(LabelSequencial, EditSequencial, u"Sequencial", 247, 124, 110);
    place.Field(LabelQuantidade, EditQuantidade, u"Quantidade", 369, 124, 120);
    place.Control(CheckBoxGerado, u"Gerado", 8, 182, 160, 22);
    CheckBoxGerado->setText(QStringLiteral("Arquivo Gerado"));

    RectangleButtonsFooter
        = new TRectangle(TabItemPesquisa, QStringLiteral("RectangleButtonsFooter"));
    RectangleButtonsFooter->setHeight(44);
    RectangleButtonsFooter->setAlign(TAlignLayout::Bottom);
    RectangleButtonsFooter->setStrokeColor(TAlphaColors::Null);
    // Added right to left: "Números Disponíveis" ends up leftmost, "Importar" at the right.
    RectangleImportar
        = addFooterButton(QStringLiteral("Importar"), QStringLiteral("Importar"), LabelImportar);
    RectangleImportar->OnClick = [this](QObject *) { RectangleImportarClick(); };
    RectangleGerarExcel = addFooterButton(
        QStringLiteral("GerarExcel"), QStringLiteral("Gerar Excel"), LabelGerarExcel);
    RectangleGerarExcel->OnClick = [this](QObject *) { RectangleGerarExcelClick(); };
    RectangleNumerosDisponiveis = addFooterButton(QStringLiteral("NumerosDisponiveis"),
                                                  QStringLiteral("Números Disponíveis"),
                                                  LabelNumerosDisponiveis);
    RectangleNumerosDisponiveis->OnClick
        = [this](QObject *) { RectangleNumerosDisponiveisClick(); };
    SetControlFocus(EditSeguradora);
}

TFormCadastroLoteEnvioSeguradora::~TFormCadastroLoteEnvioSeguradora() = default;

// Makes one footer button 170 wide, docked right, so each later call lands to the left of the
// earlier ones. The label fills it with hit testing off, so a click on the text reaches the
// rectangle's OnClick. ALabel is set through the reference so ApplyThemeApp can style it.
TRectangle *TFormCadastroLoteEnvioSeguradora::addFooterButton(const QString &AName,
                                                              const QString &AText,
                                                              TLabel *&ALabel)
{
    auto *button = new TRectangle(RectangleButtonsFooter, QStringLiteral("Rectangle") + AName);
    button->setAlign(TAlignLayout::Right);
    button->setWidth(170);
    button->setMargins(4, 4, 8, 4);
    button->setStrokeColor(TAlphaColors::Null);
    button->setRadius(5, 5);
    button->setCursor(Qt::PointingHandCursor);
    ALabel = new TLabel(button, QStringLiteral("Label") + AName);
    ALabel->setAlign(TAlignLayout::Client);
    ALabel->setHorzAlign(TTextAlign::Center);
    ALabel->setText(AText);
    ALabel->setHitTest(false);
    return button;
}

// Valid only once SetInfoPresenter has put a TLoteEnvioSeguradoraPresenter into FPresenter; the
// static_cast does not check the type.
TLoteEnvioSeguradoraPresenter &TFormCadastroLoteEnvioSeguradora::presenter() const
{
    return static_cast<TLoteEnvioSeguradoraPresenter &>(*FPresenter);
}

void TFormCadastroLoteEnvioSeguradora::SetInfoPresenter()
{
    SetIsComplexPost(true);
    SetPresenter(TBasePresenter::Create<TLoteEnvioSeguradoraPresenter>());
    TFormBaseCadastro::SetInfoPresenter();
}

void TFormCadastroLoteEnvioSeguradora::fillListControl()
{
    TFormBaseCadastro::fillListControl();
    TManagerControl &manager = FPresenter->ManagerControls();
    BindLookup(manager,
               EditSeguradora,
               QStringLiteral("Seguradora"),
               LabelSeguradora,
               QStringLiteral("TPesquisaSeguradora"))
        .Required();
    BindLookup(manager,
               EditListaTipoLoteEnvio,
               QStringLiteral("Tipo de Lote"),
               LabelListaTipoLoteEnvio,
               QStringLiteral("TPesquisaLista"),
               QStringLiteral("LAYOUT_MAPFRE"))
        .Required()
        .OnPesquisa([this](TBaseDto *ARecord, TTypeEventProc AEvent) {
            // Only a search result chooses a type; any other event applies no code, and a record
            // that is not a TListaSistemaDto counts as none.
            const auto *tipo = AEvent == TTypeEventProc::epSearch
                ? dynamic_cast<const TListaSistemaDto *>(ARecord)
                : nullptr;
            aplicarTipoLoteEnvio(tipo ? tipo->Codigo : QString());
        });
    manager.Bind(DateEditData, QStringLiteral("Data"))
        .Required()
        .MaxLength(10)
        .Default(TValueDefault::Today())
        .Caption(LabelData);
    // Year and sequence are disabled, so the clerk never edits them here; the year defaults to the
    // current one in yyyy form.
    manager.Bind(EditAno, QStringLiteral("Ano"))
        .Default(TValueDefault::NowAs(QStringLiteral("yyyy")))
        .Disabled()
        .Caption(LabelAno);
    manager.Bind(EditSequencial, QStringLiteral("Sequencial")).Disabled().Caption(LabelSequencial);
    manager.Bind(CheckBoxGerado, QStringLiteral("Arquivo Gerado")).Disabled();
    // IgnoreSave keeps the quantity out of the record's own save, and beforeSave hands it to the
    // presenter instead. The mask takes ten digits, more than the seven allowed, so the range
    // check in beforeSave is what limits it.
    manager.Bind(EditQuantidade, QStringLiteral("Qtde. Núm. Sorte"))
        .Format(TFormatterEdit::Personalizado, QStringLiteral("##########"))
        .IgnoreSave()
        .Caption(LabelQuantidade);
}

void TFormCadastroLoteEnvioSeguradora::aplicarTipoLoteEnvio(const QString &ACodigo)
{
    // Stored first so the afterEnabledControls call at the end sees the new type.
    m_tipoLoteEnvio = ACodigo;
    TItemControl *quantidade = FPresenter->FindItemControl(EditQuantidade->objectName());
    // Without the quantity's item control nothing is cleared, and afterEnabledControls is skipped
    // as well.
    if (!quantidade)
        return;
    // Another type, or the type emptied, takes the quantity away; a type being typed over keeps
    // the quantity typed for the type chosen next (the NEW chosen again finds it as it was).
    const TItemControl *tipo = FPresenter->FindItemControl(EditListaTipoLoteEnvio->objectName());
    // True only when no code came and the type lookup is being typed over. Example: the clerk
    // chose NEW, typed 500, then starts retyping the type; the code is empty but 500 stays.
    const bool digitado = ACodigo.isEmpty() && tipo && tipo->IsTypedOver();
    if (ACodigo != u"NEW" && !digitado)
        quantidade->Clear();
    afterEnabledControls();
}

void TFormCadastroLoteEnvioSeguradora::afterEnabledControls()
{
    TFormBaseCadastro::afterEnabledControls();
    // Only the NEW file asks how many lucky numbers to request.
    enableByRule(EditQuantidade, m_tipoLoteEnvio == u"NEW");
}

void TFormCadastroLoteEnvioSeguradora::connectRow(TLoteEnvioSeguradoraFrameAdapter &ARow,
                                                  TMemTable &)
{
    // Each list row's generate action opens the insurer file window for that row's batch id.
    ARow.ProcGerarLayout = [this](std::int64_t ID) { GerarLayout(ID); };
}

void TFormCadastroLoteEnvioSeguradora::fillTopText()
{
    LabelTopText->setText(EditListaTipoLoteEnvio->text());
}

void TFormCadastroLoteEnvioSeguradora::afterFillForm()
{
    TFormBaseCadastro::afterFillForm();
    // The type's rule once the whole batch is in the window.
    if (const TItemControl *tipo
        = FPresenter->FindItemControl(EditListaTipoLoteEnvio->objectName()))
        aplicarTipoLoteEnvio(tipo->Id != 0 ? tipo->OtherInfo : QString());
    const std::int64_t id = TUtils::StrEmptyToInt64(EditID->text());
    // Moving out consumes the read-ahead, so it serves one fill at most and a later fill reads
    // again.
    const auto lido = std::move(m_loteEnvioAhead);
    m_loteEnvioDto
        = lido && m_loteEnvioAheadId == id ? lido->Take() : presenter().getLoteEnvioDto(id);
    // No row, or a quantity of 0, leaves the edit empty rather than showing 0.
    EditQuantidade->setText(m_loteEnvioDto && m_loteEnvioDto->QuantidadeNumeroSorte != 0
                                ? QString::number(m_loteEnvioDto->QuantidadeNumeroSorte)
                                : QString());
}

// Starts reading the batch's list row beside the record the base reads for AId; afterFillForm
// takes it when the ids match.
void TFormCadastroLoteEnvioSeguradora::readAheadRegistro(std::int64_t AId)
{
    TFormBaseCadastro::readAheadRegistro(AId);
    // An earlier read-ahead is dropped first, so a row for another id does not linger.
    m_loteEnvioAhead.reset();
    m_loteEnvioAheadId = AId;
    // A non-positive id starts no read, leaving the pointer empty so afterFillForm reads through
    // the presenter.
    if (AId <= 0)
        return;
    // Its own service: the record is read meanwhile through the presenter's.
    m_loteEnvioAhead
        = std::make_unique<TValueReadAhead<std::unique_ptr<TLoteEnvioSeguradoraDto>>>([AId] {
              return TLoteEnvioSeguradoraService().findPesquisaById<TLoteEnvioSeguradoraDto>(
                  AId, QString());
          });
}

void TFormCadastroLoteEnvioSeguradora::dropReadAheadRegistro()
{
    TFormBaseCadastro::dropReadAheadRegistro();
    // Id 0 and an empty pointer make afterFillForm fall back to the presenter.
    m_loteEnvioAheadId = 0;
    m_loteEnvioAhead.reset();
}

void TFormCadastroLoteEnvioSeguradora::afterClearForm()
{
    TFormBaseCadastro::afterClearForm();
    m_loteEnvioDto.reset();
    // With no code the quantity is disabled, and it is emptied unless the type lookup is being
    // typed over.
    aplicarTipoLoteEnvio(QString());
}

void TFormCadastroLoteEnvioSeguradora::beforeSave()
{
    TFormBaseCadastro::beforeSave();
    // The NEW file's detail holds seven digits: a wider quantity is refused here, not at the
    // generation (nor read as 0 past the integer's range).
    const TItemControl *quantidade = FPresenter->ItemControl(EditQuantidade->objectName());
    const std::int64_t valor = quantidade->ValueInt64();
    // A NEW batch is a request for draw numbers: without a quantity (emptied when the type was
    // typed over, or never typed) it would ask the insurer for none.
    if (m_tipoLoteEnvio == u"NEW" && valor <= 0)
        throw Exception(quantidade->ErrorMessage());
    // Example: 12000000 is refused with the maximum 9999999 named, while 9999999 passes. A
    // negative value is refused for any type; 0 passes for every type but NEW.
    if (valor < 0 || valor > kQuantidadeNumeroSorteMaxima)
        throw Exception(Format(
            QStringLiteral("WARNING:A informação %s é inválida.\r\nO máximo "
                           "é %s."),
            { QStringLiteral("Qtde. Núm. Sorte"), QString::number(kQuantidadeNumeroSorteMaxima) }));
    TLoteEnvioSeguradoraPresenter &lote = presenter();
    // The range check above keeps the value within int, so the narrowing cannot wrap.
    lote.QuantidadeNumeroSorte = int(valor);
    lote.TipoLoteEnvio = m_tipoLoteEnvio;
    // A new batch, with no row loaded, sends request id 0; a stored one keeps the id its row
    // holds.
    lote.IdRequisicaoNumeroSorteio = m_loteEnvioDto ? m_loteEnvioDto->IdRequisicaoNumeroSorteio : 0;
}

void TFormCadastroLoteEnvioSeguradora::afterSave()
{
    // The id and the generated flag are read before the base afterSave is called, and those values
    // are used after it.
    const std::int64_t id = TUtils::StrEmptyToInt64(EditID->text());
    const bool gerado = CheckBoxGerado->isChecked();
    TFormBaseCadastro::afterSave();
    // A batch already generated is not offered again; otherwise only a Yes opens the insurer file
    // window for it.
    if (gerado
        || TAppUtils::MessageSystem(
               QStringLiteral("QUESTION:Deseja gerar o arquivo de layout agora?"))
            != mrYes)
        return;
    GerarLayout(id);
}

void TFormCadastroLoteEnvioSeguradora::abrirLayoutMapfre(
    const std::function<void(IFormLayoutMapfre &)> &AConfigurar)
{
    // A failure to open it is shown here: the batch itself was saved.
    TDravikHandleException::Guard([this, &AConfigurar] {
        {
            // The enclosing block ends the file window's life before the list question below.
            auto layout = CreateViewByClassName<IFormLayoutMapfre>(LayoutMapfreFormClass);
            {
                // The batch's row is read before the file window shows: this window's busy sign
                // meanwhile, and a close of it ends the step with nothing shown.
                const TBusySign busy(*this);
                AConfigurar(*layout);
            }
            layout.ShowModal(false, true);
        }
        // The offer to search again comes only while the list tab is active, and a Yes runs the
        // list's search as its button would.
        if (IsListTabActive()
            && TAppUtils::MessageSystem(
                   QStringLiteral("QUESTION:Deseja atualizar as informações da listagem?"))
                == mrYes)
            SearchEditButtonPesquisarClick(nullptr);
    });
}

void TFormCadastroLoteEnvioSeguradora::GerarLayout(std::int64_t ID)
{
    // SetID reads the batch's row inside the busy step of abrirLayoutMapfre.
    abrirLayoutMapfre([ID](IFormLayoutMapfre &ALayout) { ALayout.SetID(ID); });
}

void TFormCadastroLoteEnvioSeguradora::RectangleImportarClick()
{
    abrirLayoutMapfre([](IFormLayoutMapfre &ALayout) { ALayout.SetImportar(true); });
}

void TFormCadastroLoteEnvioSeguradora::RectangleGerarExcelClick()
{
    abrirLayoutMapfre([](IFormLayoutMapfre &ALayout) { ALayout.SetGerarExcel(true); });
}

void TFormCadastroLoteEnvioSeguradora::RectangleNumerosDisponiveisClick()
{
    // The count lives in a shared int so the first lambda can write it and the second can show it.
    auto quantidade = std::make_shared<int>(0);
    RunLongAction(
        [quantidade] { *quantidade = TLayoutMapfreService().findQuantidadeNumerosSorteio(); },
        [quantidade] {
            TAppUtils::MessageSystem(
                Format(QStringLiteral("SUCCESSQuantidade de Números de Sorteio Disponíveis:\r\n%s"),
                       { QString::number(*quantidade) }));
        });
}

void TFormCadastroLoteEnvioSeguradora::ApplyThemeApp()
{
    // Applied after the base theme: footer buttons take the secondary colour, and their labels
    // take a bold secondary font.
    TFormBaseCadastro::ApplyThemeApp();
    const TThemeApp &theme = TApplicationZunta::GetInstance().ThemeApp();
    QFont font = theme.FontApp().SecondaryFont();
    font.setBold(true);
    for (TRectangle *button :
         { RectangleImportar, RectangleGerarExcel, RectangleNumerosDisponiveis })
        button->setFillColor(theme.ColorApp().SecondaryColor);
    for (TLabel *label : { LabelImportar, LabelGerarExcel, LabelNumerosDisponiveis }) {
        label->setTextFont(font);
        label->setFontColor(theme.ColorApp().TextSecondaryColor);
    }
}
