/*
 * Turns a contract list row's data into its visible row. contratoStatus maps the row's situation
 * flags to a status text and a pointer to a theme colour member. The frame's constructor adds the
 * warning and side-menu buttons and lays out the labelled fields. fillRow reads the current
 * dataset row for the holder id, address, phone, warning and status. The status colour is looked
 * up in the current theme's financial palette when the row is filled. Both buttons only forward to
 * the window's procedures when those are set.
 */
#include "App.Adapter.Frame.Contrato.h"

#include "App.Lib.ImageList.h"
#include "App.Lib.Theme.h"
#include "Common.Lib.Formatter.Edit.h"

#include "Label.h"
#include "MemTable.h"
#include "Shapes.h"
#include "SpeedButton.h"

namespace {

// The side-menu button's picture in the main image list.
constexpr int ContratoMenuLateralImageIndex = 14;

} // namespace

// For example, a row in its waiting period with 95 open days stays "ATIVO" in the waiting-period
// colour; a row both cancelled and paid off reads "QUITADO".
TContratoStatus contratoStatus(const TContratoSituacao &ASituacao)
{
    TContratoStatus status { QStringLiteral("ATIVO") };
    // At most one of these three applies, and the waiting period is checked first: 95 days takes
    // the 90 branch, 75 days the 60 branch, and 59 days sets no colour.
    if (ASituacao.IsEmCarencia)
        status.Cor = &TColorFinanceiroApp::CadastroEmCarencia;
    else if (ASituacao.DiasParcelasEmAberto >= 90)
        status.Cor = &TColorFinanceiroApp::SessentaDiasParcelasAbertas;
    else if (ASituacao.DiasParcelasEmAberto >= 60)
        status.Cor = &TColorFinanceiroApp::QuarentaCincoDiasParcelasAbertas;
    // From here on, each flag overwrites whatever was set before it, so the order decides the
    // winner.
    if (ASituacao.IsCancelado) {
        status.Cor = &TColorFinanceiroApp::CadastroDesativado;
        status.Texto = QStringLiteral("DESATIVADO");
    }
    // Only the colour changes, so the text stays "ATIVO" or "DESATIVADO".
    if (ASituacao.IsTitularFalecido)
        status.Cor = &TColorFinanceiroApp::TitularFalecido;
    if (ASituacao.IsSuspenso) {
        status.Cor = &TColorFinanceiroApp::CadastroSuspenso;
        status.Texto = QStringLiteral("INATIVO");
    }
    // Checked last, so a paid-off contract shows "QUITADO" whatever its other flags.
    if (ASituacao.IsQuitado) {
        status.Cor = &TColorFinanceiroApp::CadastroQuitado;
        status.Texto = QStringLiteral("QUITADO");
    }
    return status;
}

TContratoFrameAdapter::TContratoFrameAdapter(QWidget *AOwner, const QString &name)
    : TFrameBaseAdapterCadastro(AOwner, name)
{
    LayoutButtons->setWidth(180);
    SpeedButtonAviso = AddButton(QStringLiteral("SpeedButtonAviso"),
                                 QStringLiteral("bookmarkstoolbutton"),
                                 [this] { SpeedButtonAvisoClick(); });
    SpeedButtonAviso->setToolTip(QStringLiteral("Avisos"));
    // Hidden until SetAviso receives non-empty text.
    SpeedButtonAviso->setVisible(false);
    SpeedButtonMenuLateral = AddButton(QStringLiteral("SpeedButtonMenuLateral"),
                                       QStringLiteral("infotoolbutton"),
                                       [this] { SpeedButtonMenuLateralClick(); });
    SpeedButtonMenuLateral->setImages(&TDataModuleImageList::Instance().ImageListPrincipal);
    SpeedButtonMenuLateral->setImageIndex(ContratoMenuLateralImageIndex);

    LabelTitular = AddHeadline(u"LabelTitular", u"TITULAR");
    // The fields share left positions 184, 420, 580 and 790 and lines at y 42, 64 and 86. Status,
    // phone and address get no column name; fillRow fills them itself.
    AddField(LabelTitleCodigo,
             LabelCodigo,
             { u"Codigo", u"Número do Contrato:", 184, 320, 42, u"CODIGO" });
    AddField(LabelTitleDiaVencimento,
             LabelDiaVencimento,
             { u"DiaVencimento", u"Dia Vencimento:", 420, 530, 42, u"DIA_VENCIMENTO" });
    AddField(LabelTitleDataContrato,
             LabelDataContrato,
             { u"DataContrato", u"Data Contrato:", 580, 680, 42, u"DATA_CONTRATO" });
    AddField(LabelTitleStatusPlano, LabelStatusPlano, { u"StatusPlano", u"Status:", 790, 840, 42 });
    AddField(LabelTitlePlano, LabelPlano, { u"Plano", u"Plano:", 184, 230, 64, u"PLANO" });
    AddField(LabelTitleCarteira,
             LabelCarteira,
             { u"Carteira", u"Carteira:", 420, 485, 64, u"CARTEIRA" });
    AddField(LabelTitleTelefone, LabelTelefone, { u"Telefone", u"Telefone:", 580, 650, 64 });
    AddField(LabelTitleQuantidadeDependenteAtivo,
             LabelQuantidadeDependenteAtivo,
             { u"QuantidadeDependenteAtivo",
               u"Qtde Dep. Ativos:",
               790,
               910,
               64,
               u"QUANTIDADE_DEPENDENTE_ATIVO" });
    AddField(LabelTitleEndereco, LabelEndereco, { u"Endereco", u"Endereço:", 184, 254, 86 });
    AddField(LabelTitleUltimaDataRecebida,
             LabelUltimaDataRecebida,
             { u"UltimaDataRecebida", u"Último Recebido:", 580, 695, 86, u"ULTIMA_DATA_RECEBIDA" });
    AddField(LabelTitleVendedor,
             LabelVendedor,
             { u"Vendedor", u"Vendedor:", 790, 860, 86, u"VENDEDOR" });
    // Three lines of values under the holder's name.
    setSize(width(), 112);
    SetupLabels();
}

void TContratoFrameAdapter::SetAviso(const QString &AValue)
{
    FAviso = AValue;
    // Keeps the button in step with the text, so an empty warning on a refilled row hides it
    // again.
    SpeedButtonAviso->setVisible(!AValue.isEmpty());
}

void TContratoFrameAdapter::SpeedButtonAvisoClick()
{
    // Does nothing when the window set no procedure.
    if (ProcAviso)
        ProcAviso(this);
}

void TContratoFrameAdapter::SpeedButtonMenuLateralClick()
{
    if (ProcMenuLateral)
        ProcMenuLateral(this);
}

void TContratoFrameAdapter::fillRow(const TMemTable &ADataSet)
{
    // field looks a column up by name in the dataset's current row; text takes that column's
    // display text.
    const auto field
        = [&ADataSet](const char *AColumn) { return ADataSet.FieldByName(QLatin1String(AColumn)); };
    const auto text = [&field](const char *AColumn) { return field(AColumn)->DisplayText(); };

    IdPessoaTitular = field("ID_TITULAR")->AsLargeInt();
    // "RUA X", "CENTRO", "SAO PAULO" and "SP" give "RUA X, CENTRO - SAO PAULO, SP"; empty columns
    // still leave their separators.
    LabelEndereco->setText(text("LOGRADOURO") + QStringLiteral(", ") + text("BAIRRO")
                           + QStringLiteral(" - ") + text("MUNICIPIO") + QStringLiteral(", ")
                           + text("UF"));
    // Formatted as a mobile number whatever the stored digits are.
    LabelTelefone->setText(FormatTextByType(text("TELEFONE"), TFormatterEdit::Celular));
    SetAviso(text("AVISO"));

    // The values follow TContratoSituacao's declaration order, because the braces fill its members
    // in sequence.
    const TContratoStatus status = contratoStatus({ field("IS_EM_CARENCIA")->AsBoolean(),
                                                    field("DIAS_PARCELAS_EM_ABERTO")->AsInteger(),
                                                    field("IS_CANCELADO")->AsBoolean(),
                                                    field("IS_TITULAR_FALECIDO")->AsBoolean(),
                                                    field("IS_SUSPENSO")->AsBoolean(),
                                                    field("IS_QUITADO")->AsBoolean() });
    LabelStatusPlano->setText(status.Texto);
    // Cor selects a member of the theme's financial palette at fill time; a null Cor, as for a
    // plain active contract, gives Slategray.
    RectangleColorStatus->setFillColor(
        status.Cor ? TThemeApp::Instance().ColorFinanceiro().*status.Cor : TAlphaColors::Slategray);
}
