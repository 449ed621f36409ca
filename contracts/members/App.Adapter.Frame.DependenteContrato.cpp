/*
 * Shows one member of a contract as a list row. The constructor builds the labels plus the
 * side-menu and contacts buttons; fillRow reads the member's columns from the table's current
 * record; dependenteContratoCor picks the status colour. Clicks go out through ProcMenuLateral and
 * ProcAbrirContatos, which the owner sets. A removal also calls ProcTotalizadorContrato so the
 * contract's totals follow.
 */
#include "App.Adapter.Frame.DependenteContrato.h"

#include "App.Lib.Theme.h"
#include "App.Lib.Utils.h"

#include "Label.h"
#include "MemTable.h"
#include "Shapes.h"
#include "SpeedButton.h"

// Later checks override earlier ones, so deceased beats dropped and dropped beats grace period. It
// returns a pointer to a colour member of the theme, or null when no check applies. Example: a
// member in grace period with no drop date gets CadastroEmCarencia, and the same member dropped
// yesterday gets CadastroDesativado.
TAlphaColor TColorFinanceiroApp::*
dependenteContratoCor(const TDependenteContratoSituacao &ASituacao, TDateTime AAgora)
{
    TAlphaColor TColorFinanceiroApp::*cor = nullptr;
    if (ASituacao.IsEmCarencia)
        cor = &TColorFinanceiroApp::CadastroEmCarencia;
    // A zero drop date is skipped, and a date later than AAgora does not count yet, so a drop
    // scheduled for next month still leaves the row uncoloured by it.
    if (ASituacao.DataBaixa > 0 && ASituacao.DataBaixa <= AAgora)
        cor = &TColorFinanceiroApp::CadastroDesativado;
    if (ASituacao.IsFalecido)
        cor = &TColorFinanceiroApp::TitularFalecido;
    return cor;
}

TDependenteContratoFrameAdapter::TDependenteContratoFrameAdapter(QWidget *AOwner,
                                                                 const QString &name)
    : TFrameBaseAdapterCadastro(AOwner, name)
{
    LabelPessoa = AddHeadline(u"LabelPessoa", u"PESSOA");
    AddField(LabelTitleParentesco,
             LabelParentesco,
             { u"Parentesco", u"Parentesco:", 184, 270, 42, u"PARENTESCO" });
    AddField(LabelTitleDataFiliacao,
             LabelDataFiliacao,
             { u"DataFiliacao", u"Filiação:", 480, 550, 42, u"DATA_FILIACAO" });
    AddField(LabelTitleIdade, LabelIdade, { u"Idade", u"Idade:", 660, 710, 42 });
    AddField(LabelTitleDataBaixa,
             LabelDataBaixa,
             { u"DataBaixa", u"Data Baixa:", 184, 270, 62, u"DATA_BAIXA" });
    AddField(LabelTitleBaixaContrato,
             LabelBaixaContrato,
             { u"BaixaContrato", u"Motivo Baixa:", 480, 580, 62, u"BAIXA_CONTRATO" });
    AddField(LabelTitleContemServicosAdicionais,
             LabelContemServicosAdicionais,
             { u"ContemServicosAdicionais", u"Contêm Serviços Adicionais?", 184, 390, 82 });
    SpeedButtonMenuLateral = AddButton(QStringLiteral("SpeedButtonMenuLateral"),
                                       QStringLiteral("infotoolbutton"),
                                       [this] { SpeedButtonMenuLateralClick(); });
    SpeedButtonAbrirContatos = AddButton(QStringLiteral("SpeedButtonAbrirContatos"),
                                         QStringLiteral("contactstoolbutton"),
                                         [this] { SpeedButtonAbrirContatosClick(); });
    SpeedButtonAbrirContatos->setToolTip(QStringLiteral("Contatos"));
    LayoutButtons->setWidth(LayoutButtons->width() + 68);
    setSize(width(), 104);
    SetupLabels();
}

void TDependenteContratoFrameAdapter::fillRow(const TMemTable &ADataSet)
{
    const auto field
        = [&ADataSet](const char *AColumn) { return ADataSet.FieldByName(QLatin1String(AColumn)); };
    IdPessoa = field("ID_PESSOA")->AsLargeInt();
    CpfDependente = field("CPF_CNPJ")->AsString();
    LabelIdade->setText(TAppUtils::Idade(field("DATA_NASCIMENTO")->AsDateTime()));
    LabelContemServicosAdicionais->setText(field("CONTEM_SERVICOS_ADICIONAIS")->AsBoolean()
                                               ? QStringLiteral("Sim")
                                               : QStringLiteral("Não"));
    // The three situation values are passed in the order IsEmCarencia, DataBaixa, IsFalecido, and
    // Now() is taken once per row.
    const auto cor = dependenteContratoCor({ field("IS_EM_CARENCIA")->AsBoolean(),
                                             field("DATA_BAIXA")->AsDateTime(),
                                             field("IS_FALECIDO")->AsBoolean() },
                                           Now());
    // Without a status, the fill colour is not touched by this call.
    if (cor)
        RectangleColorStatus->setFillColor(TThemeApp::Instance().ColorFinanceiro().*cor);
}

void TDependenteContratoFrameAdapter::SpeedButtonMenuLateralClick()
{
    // Nothing happens when the owner set no procedure; the row passes itself so the owner knows
    // which member was clicked.
    if (ProcMenuLateral)
        ProcMenuLateral(this);
}

void TDependenteContratoFrameAdapter::SpeedButtonAbrirContatosClick()
{
    if (ProcAbrirContatos)
        ProcAbrirContatos(this);
}

void TDependenteContratoFrameAdapter::SpeedButtonRemoveClick()
{
    // The removal rebuilds the list and frees this row, so the procedure is kept first.
    const std::function<void()> totalizador = ProcTotalizadorContrato;
    TFrameBaseAdapterCadastro::SpeedButtonRemoveClick();
    if (totalizador)
        totalizador();
}
