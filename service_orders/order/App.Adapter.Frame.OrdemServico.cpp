/*
 * Chooses the stripe colour of a service order row and fills the row frame from the list's current
 * record. OrdemServicoCor returns a pointer to a member of the financial colour set rather than a
 * colour, so fillRow reads the colour from whichever theme is current. The constructor lays out
 * the headline and the label pairs. fillRow copies the status, the deceased's id, the finance flag
 * and the cancellation note into public fields that the order form reads when a row is opened or
 * its menu is used.
 */
#include "App.Adapter.Frame.OrdemServico.h"

#include "App.Lib.Theme.h"

#include "FormatSettings.h"
#include "Label.h"
#include "MemTable.h"
#include "Shapes.h"
#include "SpeedButton.h"

TAlphaColor TColorFinanceiroApp::*OrdemServicoCor(const TOrdemServicoSituacao &ASituacao)
{
    TAlphaColor TColorFinanceiroApp::*cor = nullptr;
    if (ASituacao.IsTitularFalecido)
        cor = &TColorFinanceiroApp::TitularFalecido;
    if (ASituacao.CodigoStatus == QLatin1String("C"))
        cor = &TColorFinanceiroApp::CobrancaEletronica;
    if (ASituacao.IsExisteParcelasAbertas)
        cor = &TColorFinanceiroApp::CadastroEmCarencia;
    if (ASituacao.IsTodasParcelasPagas)
        cor = &TColorFinanceiroApp::CadastroQuitado;
    // Later tests overwrite earlier ones. Status "X" with every instalment paid yields
    // CadastroDesativado, and status "C" with open instalments yields CadastroEmCarencia.
    if (ASituacao.CodigoStatus == QLatin1String("X"))
        cor = &TColorFinanceiroApp::CadastroDesativado;
    return cor;
}

TOrdemServicoFrameAdapter::TOrdemServicoFrameAdapter(QWidget *AOwner, const QString &name)
    : TFrameBaseAdapterCadastro(AOwner, name)
{
    LayoutButtons->setWidth(180);
    SpeedButtonMenuLateral = AddButton(QStringLiteral("SpeedButtonMenuLateral"),
                                       QStringLiteral("detailstoolbutton"),
                                       [this] { SpeedButtonMenuLateralClick(); });
    SpeedButtonMenuLateral->setToolTip(QStringLiteral("Ações da O.S"));

    LabelContratante = AddHeadline(u"LabelContratante", u"CONTRATANTE");
    AddField(LabelTitleData, LabelData, { u"Data", u"Data Atendimento:", 184, 320, 42, u"DATA" });
    AddField(LabelTitleStatus, LabelStatus, { u"Status", u"Status:", 420, 475, 42, u"STATUS" });
    AddField(LabelTitleAtendente,
             LabelAtendente,
             { u"Atendente", u"Atendente:", 640, 720, 42, u"ATENDENTE" });
    AddField(LabelTitleTipoOrdemServico,
             LabelTipoOrdemServico,
             { u"TipoOrdemServico", u"Tipo da O.S:", 184, 280, 64, u"TIPO_ORDEM_SERVICO" });
    // The five fields without a column name, the total and the four yes/no flags, are the ones
    // fillRow writes itself.
    AddField(LabelTitleValorTotalFinanceiro,
             LabelValorTotalFinanceiro,
             { u"ValorTotalFinanceiro", u"Valor Total do Financeiro:", 420, 610, 64 });
    AddField(LabelTitleFalecido,
             LabelFalecido,
             { u"Falecido", u"Falecido:", 640, 710, 64, u"FALECIDO" });
    AddField(LabelTitleIsSocial, LabelIsSocial, { u"IsSocial", u"Social?", 184, 245, 86 });
    AddField(LabelTitleIsFilial, LabelIsFilial, { u"IsFilial", u"Filial?", 300, 355, 86 });
    AddField(LabelTitleIsConveniado,
             LabelIsConveniado,
             { u"IsConveniado", u"Conveniado?", 420, 515, 86 });
    AddField(LabelTitleIsParticular,
             LabelIsParticular,
             { u"IsParticular", u"Particular?", 640, 725, 86 });
    setSize(width(), 112);
    SetupLabels();
}

void TOrdemServicoFrameAdapter::SpeedButtonMenuLateralClick()
{
    // While no callback is set, the button does nothing.
    if (ProcMenuLateral)
        ProcMenuLateral(this);
}

void TOrdemServicoFrameAdapter::fillRow(const TMemTable &ADataSet)
{
    const auto field
        = [&ADataSet](const char *AColumn) { return ADataSet.FieldByName(QLatin1String(AColumn)); };
    const auto simNao
        = [](bool AValue) { return AValue ? QStringLiteral("Sim") : QStringLiteral("Não"); };

    // Kept on the frame for the order form, which reads them when the row is opened or its menu is
    // used.
    CodigoStatus = field("CODIGO_STATUS")->AsString();
    IdPessoaFalecido = field("ID_PESSOA_FALECIDO")->AsLargeInt();
    ContemFinanceiro = field("CONTEM_FINANCEIRO")->AsBoolean();
    JustificativaCancelamento = field("JUSTIFICATIVA_CANCELAMENTO")->AsString();

    // An R$ prefix, then thousands grouped and two decimals in the format settings' separators.
    LabelValorTotalFinanceiro->setText(
        QStringLiteral("R$ ")
        + FormatFloat(QStringLiteral(",0.00"), field("VALOR_TOTAL")->AsFloat()));
    // An empty name hides both the value and its title.
    const bool semFalecido = field("FALECIDO")->AsString().isEmpty();
    LabelFalecido->setVisible(!semFalecido);
    LabelTitleFalecido->setVisible(!semFalecido);
    const bool social = field("IS_SOCIAL")->AsBoolean();
    const bool filial = field("IS_FILIAL")->AsBoolean();
    const bool conveniado = field("IS_CONVENIADO")->AsBoolean();
    LabelIsSocial->setText(simNao(social));
    LabelIsFilial->setText(simNao(filial));
    LabelIsConveniado->setText(simNao(conveniado));
    // Private only when none of the three flags is set: social, branch and agreement all false
    // gives Sim.
    LabelIsParticular->setText(simNao(!social && !filial && !conveniado));

    // Resolved against the current theme, so a theme change shows on the next fill; with no rule
    // matched, the fill is left as it was.
    if (const auto cor = OrdemServicoCor({ CodigoStatus,
                                           field("IS_TITULAR_FALECIDO")->AsBoolean(),
                                           field("IS_EXISTE_PARCELAS_ABERTAS")->AsBoolean(),
                                           field("IS_TODAS_PARCELAS_PAGAS")->AsBoolean() }))
        RectangleColorStatus->setFillColor(TThemeApp::Instance().ColorFinanceiro().*cor);
}
