#include "App.Form.FilterReport.Contrato.h"

#include "App.Lib.ItemControl.h"
#include "App.Lib.ManagerControls.h"
#include "App.Lib.Placement.h"

#include "CheckBox.h"
#include "DateEdit.h"
#include "Edit.h"
#include "Label.h"
#include "Layouts.h"

#include <QGroupBox>

#include <algorithm>
#include <array>
#include <initializer_list>
#include <iterator>

// Registration macro for this form; the constructor passes the base the same class name as text.
ZUNTA_REGISTER_FORM(TFormContratoFilterReport)

namespace {

// Width of every lookup and list field. Second columns start at x 320, which is 8 + 300 = 308 plus
// a 12-pixel gap.
constexpr int kContratoLookupWidth = 300;

QGroupBox *
contratoReportGroup(QWidget *AParent, const QString &AName, const QString &ATitle, int x, int w)
{
    auto *group = new QGroupBox(ATitle, AParent);
    group->setObjectName(AName);
    group->setGeometry(x, 2, w, 78);
    return group;
}

} // namespace

// Only creates and places widgets, in line order from 1 to 22; binding them to filters is left to
// CreateFilterControls.
TFormContratoFilterReport::TFormContratoFilterReport(QWidget *AParent)
    : TFilterReportOf(QStringLiteral("TFormContratoFilterReport"), AParent)
{
    setWindowTitle(QStringLiteral("IMPRESSÕES DO CONTRATO"));
    const auto line
        = [this](int ANumber, int AHeight = 60) { return AddLayoutLine(ANumber, AHeight); };
    // Every field shares the same TPlacement arguments, so changing them here moves all fields,
    // including those inside the group boxes.
    const auto place = [](QWidget *AParent) { return TPlacement(AParent, 18, 30); };
    const int w = kContratoLookupWidth;

    TLayout *linha = line(1);
    // Field creates the label and the editor, stores them in the two members passed and places
    // them at the given x, y and width.
    place(linha).Field(LabelPlano, EditPlano, u"Plano", 8, 4, w);
    CheckBoxApenasContratosAtivos
        = NewCheck<TCheckBox>(linha,
                              QStringLiteral("CheckBoxApenasContratosAtivos"),
                              QStringLiteral("Apenas Contratos Ativos"),
                              320,
                              26,
                              200);
    CheckBoxApenasPagamentoDia
        = NewCheck<TCheckBox>(linha,
                              QStringLiteral("CheckBoxApenasPagamentoDia"),
                              QStringLiteral("Apenas Contratos com Pagamentos em Dias"),
                              530,
                              26,
                              320);

    // Date pairs step by 160, a 150-wide editor plus a 10-pixel gap, which gives x 8, 168, 328 and
    // 488.
    const TPlacement linha2 = place(line(2));
    linha2.Field(
        LabelDataContratoInicial, DateEditDataContratoInicial, u"DataContratoInicial", 8, 4, 150);
    linha2.Field(
        LabelDataContratoFinal, DateEditDataContratoFinal, u"DataContratoFinal", 168, 4, 150);
    linha2.Field(
        LabelDataFiliacaoInicial, DateEditDataFiliacaoInicial, u"DataFiliacaoInicial", 328, 4, 150);
    linha2.Field(
        LabelDataFiliacaoFinal, DateEditDataFiliacaoFinal, u"DataFiliacaoFinal", 488, 4, 150);

    const TPlacement linha3 = place(line(3));
    linha3.Field(LabelMunicipio, EditMunicipio, u"Municipio", 8, 4, w);
    linha3.Field(LabelBairro, EditBairro, u"Bairro", 320, 4, w);

    linha = line(4);
    CheckBoxApenasAtivos = NewCheck<TCheckBox>(linha,
                                               QStringLiteral("CheckBoxApenasAtivos"),
                                               QStringLiteral("Apenas Associados/Segurados Ativos"),
                                               8,
                                               26,
                                               260);
    place(linha).Field(
        LabelDiaVencimentoInicial, EditDiaVencimentoInicial, u"DiaVencimentoInicial", 276, 4, 100);
    place(linha).Field(
        LabelDiaVencimentoFinal, EditDiaVencimentoFinal, u"DiaVencimentoFinal", 386, 4, 100);
    CheckBoxMostrarFinanceiro = NewCheck<TCheckBox>(linha,
                                                    QStringLiteral("CheckBoxMostrarFinanceiro"),
                                                    QStringLiteral("Mostrar Financeiro"),
                                                    500,
                                                    26,
                                                    160);
    CheckBoxApenasTitularesFalecidos
        = NewCheck<TCheckBox>(linha,
                              QStringLiteral("CheckBoxApenasTitularesFalecidos"),
                              QStringLiteral("Apenas Titulares Falecidos"),
                              670,
                              26,
                              220);

    const TPlacement linha5 = place(line(5));
    linha5.Field(LabelCarteira, EditCarteira, u"Carteira", 8, 4, w);
    linha5.Field(
        LabelListaFormaRecebimento, EditListaFormaRecebimento, u"ListaFormaRecebimento", 320, 4, w);

    linha = line(6, 94);
    CheckBoxContratosComServicosAdicionais
        = NewCheck<TCheckBox>(linha,
                              QStringLiteral("CheckBoxContratosComServicosAdicionais"),
                              QStringLiteral("Contratos com Serviços Adicionais"),
                              8,
                              6,
                              260);
    CheckBoxApenasTitularContrato
        = NewCheck<TCheckBox>(linha,
                              QStringLiteral("CheckBoxApenasTitularContrato"),
                              QStringLiteral("Apenas Titulares"),
                              276,
                              6,
                              160);
    CheckBoxIgnorarIdadeMenor1Ano
        = NewCheck<TCheckBox>(linha,
                              QStringLiteral("CheckBoxIgnorarIdadeMenor1Ano"),
                              QStringLiteral("Ignorar idade menor que 1 ano"),
                              446,
                              6,
                              240);
    CheckBoxApenasObservacaoAviso
        = NewCheck<TCheckBox>(linha,
                              QStringLiteral("CheckBoxApenasObservacaoAviso"),
                              QStringLiteral("Apenas Observações e Avisos"),
                              696,
                              6,
                              240);
    place(linha).Field(
        LabelListaBaixaContrato, EditListaBaixaContrato, u"ListaBaixaContrato", 8, 36, w);
    place(linha).Field(LabelMotivo, EditMotivo, u"Motivo", 320, 36, w);

    linha = line(7, 84);
    // Both period boxes are 330 wide, and the second starts at 348, which is 8 + 330 + 10.
    GroupBoxPeriodoDataContrato = contratoReportGroup(linha,
                                                      QStringLiteral("GroupBoxPeriodoDataContrato"),
                                                      QStringLiteral("Período de Data do Contrato"),
                                                      8,
                                                      330);
    place(GroupBoxPeriodoDataContrato)
        .Field(LabelPeriodoDataContratoInicial,
               DateEditPeriodoDataContratoInicial,
               u"PeriodoDataContratoInicial",
               10,
               22,
               150);
    place(GroupBoxPeriodoDataContrato)
        .Field(LabelPeriodoDataContratoFinal,
               DateEditPeriodoDataContratoFinal,
               u"PeriodoDataContratoFinal",
               170,
               22,
               150);
    GroupBoxPeriodoBaixaContrato
        = contratoReportGroup(linha,
                              QStringLiteral("GroupBoxPeriodoBaixaContrato"),
                              QStringLiteral("Período de Baixa do Contrato"),
                              348,
                              330);
    place(GroupBoxPeriodoBaixaContrato)
        .Field(LabelPeriodoBaixaContratoInicial,
               DateEditPeriodoBaixaContratoInicial,
               u"PeriodoBaixaContratoInicial",
               10,
               22,
               150);
    place(GroupBoxPeriodoBaixaContrato)
        .Field(LabelPeriodoBaixaContratoFinal,
               DateEditPeriodoBaixaContratoFinal,
               u"PeriodoBaixaContratoFinal",
               170,
               22,
               150);

    linha = line(8);
    place(linha).Field(LabelSeguradora, EditSeguradora, u"Seguradora", 8, 4, w);
    CheckBoxNaoSegurados = NewCheck<TCheckBox>(linha,
                                               QStringLiteral("CheckBoxNaoSegurados"),
                                               QStringLiteral("Não Segurados?"),
                                               320,
                                               26,
                                               200);

    linha = line(9, 84);
    // The age box is 400 wide for three fields that end at 280 + 100 = 380. Sexo sits outside the
    // box, at 420 on the line itself.
    GroupBoxPeriodoIdade = contratoReportGroup(
        linha, QStringLiteral("GroupBoxPeriodoIdade"), QStringLiteral("Período de Idade"), 8, 400);
    place(GroupBoxPeriodoIdade)
        .Field(LabelIdadeCompletaAteData,
               DateEditIdadeCompletaAteData,
               u"IdadeCompletaAteData",
               10,
               22,
               150);
    place(GroupBoxPeriodoIdade)
        .Field(LabelIdadeInicial, EditIdadeInicial, u"IdadeInicial", 170, 22, 100);
    place(GroupBoxPeriodoIdade).Field(LabelIdadeFinal, EditIdadeFinal, u"IdadeFinal", 280, 22, 100);
    place(linha).Field(LabelSexo, EditSexo, u"Sexo", 420, 4, 200);

    place(line(10)).Field(LabelContrato, EditContrato, u"Contrato", 8, 4, w);

    linha = line(11);
    place(linha).Field(LabelEmpresa, EditEmpresa, u"Empresa", 8, 4, w);
    CheckBoxIncluirFalecidosNaPesquisa
        = NewCheck<TCheckBox>(linha,
                              QStringLiteral("CheckBoxIncluirFalecidosNaPesquisa"),
                              QStringLiteral("Incluir Falecidos na Quantidade?"),
                              320,
                              26,
                              260);
    CheckBoxIncluirTextoCarencia
        = NewCheck<TCheckBox>(linha,
                              QStringLiteral("CheckBoxIncluirTextoCarencia"),
                              QStringLiteral("Incluir Texto em Carência?"),
                              590,
                              26,
                              240);

    place(line(12)).Field(LabelVendedor, EditVendedor, u"Vendedor", 8, 4, w);

    const TPlacement linha13 = place(line(13));
    linha13.Field(LabelListaTipoServico, EditListaTipoServico, u"ListaTipoServico", 8, 4, w);
    linha13.Field(
        LabelDataInicialServico, DateEditDataInicialServico, u"DataInicialServico", 320, 4, 150);
    linha13.Field(
        LabelDataFinalServico, DateEditDataFinalServico, u"DataFinalServico", 480, 4, 150);

    place(line(14)).Field(LabelServico, EditServico, u"Servico", 8, 4, w);

    linha = line(15, 40);
    RadioButtonContratosSemPagamentos
        = NewCheck<TRadioButton>(linha,
                                 QStringLiteral("RadioButtonContratosSemPagamentos"),
                                 QStringLiteral("Contratos sem Pagamentos"),
                                 8,
                                 8,
                                 240);
    RadioButtonContratosComApenasUmPagamento
        = NewCheck<TRadioButton>(linha,
                                 QStringLiteral("RadioButtonContratosComApenasUmPagamento"),
                                 QStringLiteral("Contratos com Apenas um Pagamento"),
                                 260,
                                 8,
                                 300);
    // The group "pagamentos": one at most, and none once the filter is cleared (an exclusive
    // group would keep its choice).
    const std::array<TRadioButton *, 2> pagamentos { RadioButtonContratosSemPagamentos,
                                                     RadioButtonContratosComApenasUmPagamento };
    // Auto-exclusion is turned off so both radios can be unchecked, and the lambda unchecks the
    // other radio when one turns on. Unchecking emits toggled(false), which the lambda ignores, so
    // the two handlers never loop.
    for (TRadioButton *radio : pagamentos) {
        radio->setAutoExclusive(false);
        connect(radio, &QRadioButton::toggled, this, [pagamentos, radio](bool AChecked) {
            if (AChecked)
                for (TRadioButton *other : pagamentos)
                    if (other != radio)
                        other->setChecked(false);
        });
    }

    place(line(16)).Field(LabelListaCarencia, EditListaCarencia, u"ListaCarencia", 8, 4, w);

    const TPlacement linha17 = place(line(17));
    linha17.Field(LabelPessoaEmpresaTransferencia,
                  EditPessoaEmpresaTransferencia,
                  u"PessoaEmpresaTransferencia",
                  8,
                  4,
                  w);
    linha17.Field(LabelDataInicialTransferencia,
                  DateEditDataInicialTransferencia,
                  u"DataInicialTransferencia",
                  320,
                  4,
                  150);
    linha17.Field(LabelDataFinalTransferencia,
                  DateEditDataFinalTransferencia,
                  u"DataFinalTransferencia",
                  480,
                  4,
                  150);

    CheckBoxAgruparPorPlano = NewCheck<TCheckBox>(line(18, 40),
                                                  QStringLiteral("CheckBoxAgruparPorPlano"),
                                                  QStringLiteral("Agrupar por Plano?"),
                                                  8,
                                                  8,
                                                  240);
    CheckBoxOrdenarPorNumeroContrato
        = NewCheck<TCheckBox>(line(19, 40),
                              QStringLiteral("CheckBoxOrdenarPorNumeroContrato"),
                              QStringLiteral("Ordenar por Número do Contrato?"),
                              8,
                              8,
                              300);

    place(line(20)).Field(LabelCobrador, EditCobrador, u"Cobrador", 8, 4, w);

    const TPlacement linha21 = place(line(21));
    linha21.Field(LabelPeriodoPagamentoInicial,
                  DateEditPeriodoPagamentoInicial,
                  u"PeriodoPagamentoInicial",
                  8,
                  4,
                  150);
    linha21.Field(LabelPeriodoPagamentoFinal,
                  DateEditPeriodoPagamentoFinal,
                  u"PeriodoPagamentoFinal",
                  168,
                  4,
                  150);
    linha21.Field(LabelOrdemParcelaPaga, EditOrdemParcelaPaga, u"OrdemParcelaPaga", 328, 4, w);

    const TPlacement linha22 = place(line(22));
    linha22.Field(LabelPeriodoInicial, DateEditPeriodoInicial, u"PeriodoInicial", 8, 4, 150);
    linha22.Field(LabelPeriodoFinal, DateEditPeriodoFinal, u"PeriodoFinal", 168, 4, 150);
}

// Calls the base first so that its entries come before the three group boxes appended to the
// presenter's ListContainer.
void TFormContratoFilterReport::RegisterLayoutLines()
{
    TFormBaseFilterReport::RegisterLayoutLines();
    for (QWidget *group : std::initializer_list<QWidget *> {
             GroupBoxPeriodoDataContrato, GroupBoxPeriodoBaixaContrato, GroupBoxPeriodoIdade })
        Presenter().ListContainer.append(group);
}

// Binds each member the constructor created to the presenter's filter manager, giving its title,
// caption label and lookup class, default or format. Every member used here must already exist.
void TFormContratoFilterReport::CreateFilterControls()
{
    TManagerControl &manager = Presenter().ManagerFilterControls();
    // All list lookups go through TPesquisaLista with the list's name. The binding is returned so
    // a caller can chain more settings, as Sexo does with MaxLength(50).
    const auto lista
        = [this](TEdit *AEdit, const QString &ATitle, TLabel *ACaption, const QString &ALista) {
              return BindLookup(AEdit, ATitle, ACaption, QStringLiteral("TPesquisaLista"), ALista);
          };
    // Makes a digit field: upper-cased, masked, and capped at the mask's length, which is 3 for
    // "###" and 2 for "##". The lambda returns nothing, so no call can chain onto it.
    const auto digitos
        = [&manager](TEdit *AEdit, const QString &ATitle, TLabel *ACaption, const QString &AMask) {
              manager.Bind(AEdit, ATitle)
                  .Upper()
                  .Format(TFormatterEdit::Personalizado, AMask)
                  .MaxLength(int(AMask.size()))
                  .Caption(ACaption);
          };

    BindLookup(EditPlano, QStringLiteral("Plano"), LabelPlano, QStringLiteral("TPesquisaPlano"));
    // Check defaults are given as text, "TRUE" or "FALSE"; the age check and the two payment
    // radios pass an empty default instead.
    BindDefault(CheckBoxApenasContratosAtivos, QStringLiteral("Apenas Contratos Ativos"), "TRUE");
    BindDefault(CheckBoxApenasPagamentoDia,
                QStringLiteral("Apenas Contratos com Pagamentos em Dias"),
                "FALSE");
    BindDefault(CheckBoxMostrarFinanceiro, QStringLiteral("Mostrar Financeiro"), "TRUE");
    BindDefault(
        CheckBoxApenasTitularesFalecidos, QStringLiteral("Apenas Titulares Falecidos"), "FALSE");
    // Each BindData ties a date edit to its title and caption label.
    BindData(DateEditDataFiliacaoInicial,
             QStringLiteral("Dt. Inicial Filiação"),
             LabelDataFiliacaoInicial);
    BindData(
        DateEditDataFiliacaoFinal, QStringLiteral("Dt. Baixa Filiação"), LabelDataFiliacaoFinal);
    BindData(DateEditDataContratoInicial,
             QStringLiteral("Dt. Inicial Contrato"),
             LabelDataContratoInicial);
    BindData(
        DateEditDataContratoFinal, QStringLiteral("Dt. Final Contrato"), LabelDataContratoFinal);
    BindMunicipioBairro(EditMunicipio, LabelMunicipio, EditBairro, LabelBairro);
    // The due-day pair is masked and capped at 2 like the digits lambda, but is bound directly and
    // without Upper.
    manager.Bind(EditDiaVencimentoInicial, QStringLiteral("Dia Venc. Inicial"))
        .Format(TFormatterEdit::Personalizado, QStringLiteral("##"))
        .MaxLength(2)
        .Caption(LabelDiaVencimentoInicial);
    manager.Bind(EditDiaVencimentoFinal, QStringLiteral("Dia Venc. Final"))
        .Format(TFormatterEdit::Personalizado, QStringLiteral("##"))
        .MaxLength(2)
        .Caption(LabelDiaVencimentoFinal);
    BindDefault(CheckBoxApenasAtivos, QStringLiteral("Apenas Associados/Segurados Ativos"), "TRUE");
    BindLookup(EditCarteira,
               QStringLiteral("Carteira"),
               LabelCarteira,
               QStringLiteral("TPesquisaCarteira"));
    // This payment-form list is the field KeepsVisibilityAcrossKinds keeps, together with its
    // label.
    lista(EditListaFormaRecebimento,
          QStringLiteral("Forma de Recebimento"),
          LabelListaFormaRecebimento,
          QStringLiteral("FORMA_RECEBIMENTO"));
    lista(EditListaBaixaContrato,
          QStringLiteral("Motivo Baixa"),
          LabelListaBaixaContrato,
          QStringLiteral("BAIXA_CONTRATO"));
    // This lookup, like the transfer-company one below, passes a fixed extra argument to its
    // lookup class.
    BindLookup(EditMotivo,
               QStringLiteral("Motivo do Encerramento do Plano"),
               LabelMotivo,
               QStringLiteral("TPesquisaMotivo"),
               QStringLiteral("09"));
    BindDefault(CheckBoxContratosComServicosAdicionais,
                QStringLiteral("Contratos com Serviços Adicionais"),
                "FALSE");
    BindDefault(CheckBoxApenasTitularContrato, QStringLiteral("Apenas Titulares"), "TRUE");
    BindDefault(CheckBoxIgnorarIdadeMenor1Ano, QStringLiteral("Ignorar idade menor que 1 ano"), "");
    BindDefault(
        CheckBoxApenasObservacaoAviso, QStringLiteral("Apenas Observações e Avisos"), "FALSE");
    BindData(DateEditPeriodoDataContratoInicial,
             QStringLiteral("Período Inicial"),
             LabelPeriodoDataContratoInicial);
    BindData(DateEditPeriodoDataContratoFinal,
             QStringLiteral("Período Final"),
             LabelPeriodoDataContratoFinal);
    BindData(DateEditPeriodoBaixaContratoInicial,
             QStringLiteral("Período Inicial"),
             LabelPeriodoBaixaContratoInicial);
    BindData(DateEditPeriodoBaixaContratoFinal,
             QStringLiteral("Período Final"),
             LabelPeriodoBaixaContratoFinal);
    BindLookup(EditSeguradora,
               QStringLiteral("Seguradora"),
               LabelSeguradora,
               QStringLiteral("TPesquisaSeguradora"));
    BindDefault(CheckBoxNaoSegurados, QStringLiteral("Não Segurados?"), "FALSE");
    // Age bounds take at most three digits each, as set by the "###" mask.
    digitos(EditIdadeInicial,
            QStringLiteral("Idade Inicial"),
            LabelIdadeInicial,
            QStringLiteral("###"));
    digitos(EditIdadeFinal, QStringLiteral("Idade Final"), LabelIdadeFinal, QStringLiteral("###"));
    BindData(DateEditIdadeCompletaAteData,
             QStringLiteral("Idade Completa Até:"),
             LabelIdadeCompletaAteData);
    // The list lookup returns its binding, which lets Sexo cap its text at 50.
    lista(EditSexo, QStringLiteral("Sexo"), LabelSexo, QStringLiteral("SEXO")).MaxLength(50);
    // The contract lookup chains CodigoPersonalizado onto its binding.
    BindLookup(EditContrato,
               QStringLiteral("Contrato"),
               LabelContrato,
               QStringLiteral("TPesquisaContrato"))
        .CodigoPersonalizado();
    BindLookup(
        EditEmpresa, QStringLiteral("Empresa"), LabelEmpresa, QStringLiteral("TPesquisaEmpresa"));
    BindDefault(
        CheckBoxIncluirTextoCarencia, QStringLiteral("Incluir Texto em Carência?"), "FALSE");
    BindDefault(CheckBoxIncluirFalecidosNaPesquisa,
                QStringLiteral("Incluir Falecidos na Quantidade?"),
                "FALSE");
    // The seller and the collector further down both use TPesquisaColaborador.
    BindLookup(EditVendedor,
               QStringLiteral("Vendedor"),
               LabelVendedor,
               QStringLiteral("TPesquisaColaborador"));
    lista(EditListaTipoServico,
          QStringLiteral("Tipo de Serviço"),
          LabelListaTipoServico,
          QStringLiteral("SERVICO"));
    BindData(
        DateEditDataInicialServico, QStringLiteral("Período Inicial"), LabelDataInicialServico);
    BindData(DateEditDataFinalServico, QStringLiteral("Período Final"), LabelDataFinalServico);
    BindLookup(
        EditServico, QStringLiteral("Serviço"), LabelServico, QStringLiteral("TPesquisaServico"));
    BindDefault(RadioButtonContratosSemPagamentos, QStringLiteral("Contratos sem Pagamentos"), "");
    BindDefault(RadioButtonContratosComApenasUmPagamento,
                QStringLiteral("Contratos com Apenas um Pagamento"),
                "");
    lista(EditListaCarencia,
          QStringLiteral("Tipo de Carência"),
          LabelListaCarencia,
          QStringLiteral("CARENCIA"));
    // The transfer-company lookup goes through TPesquisaPessoa with the fixed argument "EMP".
    BindLookup(EditPessoaEmpresaTransferencia,
               QStringLiteral("Empresa Contr. Transf."),
               LabelPessoaEmpresaTransferencia,
               QStringLiteral("TPesquisaPessoa"),
               QStringLiteral("EMP"));
    BindData(DateEditDataInicialTransferencia,
             QStringLiteral("Data Transf. Inicial"),
             LabelDataInicialTransferencia);
    BindData(DateEditDataFinalTransferencia,
             QStringLiteral("Data Transf. Final"),
             LabelDataFinalTransferencia);
    BindDefault(CheckBoxAgruparPorPlano, QStringLiteral("Agrupar por Plano?"), "FALSE");
    BindDefault(CheckBoxOrdenarPorNumeroContrato,
                QStringLiteral("Ordenar por Número do Contrato?"),
                "TRUE");
    BindLookup(EditCobrador,
               QStringLiteral("Cobrador"),
               LabelCobrador,
               QStringLiteral("TPesquisaColaborador"));
    BindData(DateEditPeriodoPagamentoInicial,
             QStringLiteral("Período Pgto. Inicial"),
             LabelPeriodoPagamentoInicial);
    BindData(DateEditPeriodoPagamentoFinal,
             QStringLiteral("Período Pgto. Final"),
             LabelPeriodoPagamentoFinal);
    // The paid-instalment order takes at most two digits, from its "##" mask.
    digitos(EditOrdemParcelaPaga,
            QStringLiteral("Sequência paga (1° parcela, 2° parcela...)"),
            LabelOrdemParcelaPaga,
            QStringLiteral("##"));
    BindData(DateEditPeriodoInicial, QStringLiteral("Período Inicial"), LabelPeriodoInicial);
    BindData(DateEditPeriodoFinal, QStringLiteral("Período Final"), LabelPeriodoFinal);
}

// Returns true for every widget that is a QCheckBox, for the payment-form list editor and its
// label, and for the closing-period box. A QRadioButton is not a QCheckBox, so the payment radios
// do not keep their visibility.
bool TFormContratoFilterReport::KeepsVisibilityAcrossKinds(const QWidget *AWidget) const
{
    return qobject_cast<const QCheckBox *>(AWidget) || AWidget == EditListaFormaRecebimento
        || AWidget == LabelListaFormaRecebimento || AWidget == GroupBoxPeriodoBaixaContrato;
}

// The kind passed in is not used. Every fill control is cleared except the five in mantidos, and
// the default seller is set afterwards.
void TFormContratoFilterReport::ClearFiltersForKind(const TReportKind &)
{
    // These keep their values: the payment-day check, the service-type list with its two dates,
    // and the waiting-period list.
    const QWidget *mantidos[] = { CheckBoxApenasPagamentoDia,
                                  EditListaTipoServico,
                                  DateEditDataInicialServico,
                                  DateEditDataFinalServico,
                                  EditListaCarencia };
    // Runs a linear search over the five kept controls for each item, and any item whose control
    // is not listed is cleared.
    for (const std::unique_ptr<TItemControl> &item : Presenter().ListFilterControlsFill())
        if (std::find(std::begin(mantidos), std::end(mantidos), item->Control())
            == std::end(mantidos))
            item->Clear();
    // Comes after the clearing loop, so the default seller it sets is not wiped by that loop.
    Presenter().SetVendedorPadrao();
}
