/*
 * Builds one row of the collection follow-up list: a side button, a headline with the holder's
 * name and twelve titled fields. Most fields show the dataset field named last in their AddField
 * entry. fillRow sets only what such a name can't give, which is the joined appointment date and
 * time. It also keeps the holder's id on the frame, because ProcMenuLateral receives the frame and
 * nothing else.
 */
#include "App.Adapter.Frame.AcompanhamentoCobranca.h"

#include "Label.h"
#include "MemTable.h"
#include "SpeedButton.h"

TAcompanhamentoCobrancaFrameAdapter::TAcompanhamentoCobrancaFrameAdapter(QWidget *AOwner,
                                                                         const QString &name)
    : TFrameBaseAdapter(AOwner, name)
{
    // Wide enough for the single side button; this row has none of the edit, remove or view
    // buttons, while the schedule row, which has them, takes 145.
    LayoutButtons->setWidth(40);
    SpeedButtonMenuLateral = AddButton(QStringLiteral("SpeedButtonMenuLateral"),
                                       QStringLiteral("infotoolbutton"),
                                       [this] { SpeedButtonMenuLateralClick(); });
    SpeedButtonMenuLateral->setToolTip(QStringLiteral("Impressões"));

    LabelNomeTitular = AddHeadline(u"LabelNomeTitular", u"NOME_TITULAR");
    // Each entry gives the field's name, its title, a left offset for the title and one for the
    // value, the line's top and the dataset field shown; entries sharing a top (42, 62 or 82) form
    // one line.
    AddField(LabelTitleContrato,
             LabelContrato,
             { u"Contrato", u"Contrato:", 16, 82, 42, u"CODIGO_CONTRATO" });
    AddField(LabelTitleCarteira,
             LabelCarteira,
             { u"Carteira", u"Carteira:", 200, 266, 42, u"CARTEIRA" });
    AddField(LabelTitleCobrador,
             LabelCobrador,
             { u"Cobrador", u"Cobrador:", 480, 550, 42, u"COLABORADOR" });
    // Date and time joined (fillRow).
    AddField(LabelTitleUltimoAgendamento,
             LabelUltimoAgendamento,
             { u"UltimoAgendamento", u"Agendamento mais recente:", 760, 940, 42 });
    AddField(LabelTitleUltimoVencimentoAberto,
             LabelUltimoVencimentoAberto,
             { u"UltimoVencimentoAberto",
               u"Em aberto mais recente:",
               16,
               180,
               62,
               u"MAIOR_VENCIMENTO_ABERTO" });
    AddField(LabelTitleVencimentoAntigoAberto,
             LabelVencimentoAntigoAberto,
             { u"VencimentoAntigoAberto",
               u"Em aberto mais antigo:",
               280,
               438,
               62,
               u"MENOR_VENCIMENTO_ABERTO" });
    AddField(LabelTitleQuantidadeCobrancasAbertas,
             LabelQuantidadeCobrancasAbertas,
             { u"QuantidadeCobrancasAbertas",
               u"Qtd. cobranças em aberto:",
               530,
               710,
               62,
               u"QUANTIDADE_COBRANCAS_ABERTAS" });
    AddField(
        LabelTitleValorTotalAberto,
        LabelValorTotalAberto,
        { u"ValorTotalAberto", u"Valor total em aberto:", 760, 915, 62, u"TOTAL_VALOR_ABERTO" });
    AddField(LabelTitleUltimaParcelaPaga,
             LabelUltimaParcelaPaga,
             { u"UltimaParcelaPaga",
               u"Pagamento mais recente:",
               16,
               180,
               82,
               u"MAIOR_VENCIMENTO_BAIXADO" });
    AddField(LabelTitleValorUltimaParcelaPaga,
             LabelValorUltimaParcelaPaga,
             { u"ValorUltimaParcelaPaga",
               u"Valor pagamento mais recente:",
               280,
               486,
               82,
               u"VALOR_ULTIMA_BAIXA" });
    AddField(LabelTitleQuantidadeCobrancasBaixadas,
             LabelQuantidadeCobrancasBaixadas,
             { u"QuantidadeCobrancasBaixadas",
               u"Qtd. cobranças baixadas:",
               530,
               710,
               82,
               u"QUANTIDADE_COBRANCAS_BAIXADAS" });
    AddField(
        LabelTitleValorTotalBaixados,
        LabelValorTotalBaixados,
        { u"ValorTotalBaixados", u"Valor total baixado:", 760, 915, 82, u"TOTAL_VALOR_BAIXADO" });
    // Tall enough for the third line of fields, whose top is 82.
    setSize(width(), 110);
    SetupLabels();
}

void TAcompanhamentoCobrancaFrameAdapter::SpeedButtonMenuLateralClick()
{
    // With no handler set, the click does nothing.
    if (ProcMenuLateral)
        ProcMenuLateral(this);
}

void TAcompanhamentoCobrancaFrameAdapter::fillRow(const TMemTable &ADataSet)
{
    // The date and time display texts are joined by one space; an empty time leaves a trailing
    // space.
    LabelUltimoAgendamento->setText(
        ADataSet.FieldByName(QStringLiteral("ULTIMA_DATA_AGENDADA"))->DisplayText() + u' '
        + ADataSet.FieldByName(QStringLiteral("ULTIMA_HORA_AGENDADA"))->DisplayText());
    // Kept on the frame, since the side button's handler is given only the frame.
    IdPessoa = ADataSet.FieldByName(QStringLiteral("ID_PESSOA"))->AsLargeInt();
}
