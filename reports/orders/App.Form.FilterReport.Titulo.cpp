/*
 * Builds the financial-title report filter window and keeps its filters in step with the chosen
 * report kind. The constructor lays out nine layout lines, mixing placed fields with rows of check
 * boxes created by NewCheck. CreateFilterControls binds every control to the presenter's filter
 * manager, and the account defaults to the logged-in user's. ClearFiltersForKind finds each item
 * by the control's objectName, so it depends on the names the constructor gives the controls.
 */
#include "App.Form.FilterReport.Titulo.h"

#include "App.Lib.ItemControl.h"
#include "App.Lib.ManagerControls.h"
#include "App.Lib.Placement.h"
#include "App.Lib.Service.Connection.h"
#include "Common.Dto.Usuario.h"

#include "CheckBox.h"
#include "DateEdit.h"
#include "DateTime.h"
#include "Edit.h"
#include "FormatSettings.h"
#include "Label.h"
#include "Layouts.h"

ZUNTA_REGISTER_FORM(TFormTituloFilterReport)

namespace {

// The logged-in user's account; 0 for a user without one.
std::int64_t tituloReportContaUsuario()
{
    const TUsuarioDto *usuario = TServiceConnection::GetInstance().UsuarioLogado();
    // A missing user and a user whose IdConta is 0 both give 0, which callers read as having no
    // account default.
    return usuario ? usuario->IdConta : 0;
}

} // namespace

TFormTituloFilterReport::TFormTituloFilterReport(QWidget *AParent)
    : TFilterReportOf(QStringLiteral("TFormTituloFilterReport"), AParent)
{
    setWindowTitle(QStringLiteral("IMPRESSÕES DO TÍTULO"));
    const auto line = [this](int ANumber) { return TPlacement(AddLayoutLine(ANumber), 18, 30); };
    // Each box is named "CheckBox" plus AName, which is the objectName ClearFiltersForKind looks
    // it up by. Every box is 220 wide at y 8, so x positions 8, 236 and 464 leave 8 between
    // neighbouring boxes.
    const auto check = [](QWidget *ALine, const QString &AName, const QString &AText, int x) {
        return NewCheck<TCheckBox>(ALine, QStringLiteral("CheckBox") + AName, AText, x, 8, 220);
    };
    const TPlacement linha1 = line(1);
    linha1.Field(LabelListaTipoTitulo, EditListaTipoTitulo, u"ListaTipoTitulo", 8, 4, 250);
    linha1.Field(LabelPessoa, EditPessoa, u"Pessoa", 270, 4, 350);
    const TPlacement linha2 = line(2);
    linha2.Field(LabelConta, EditConta, u"Conta", 8, 4, 300);
    linha2.Field(LabelListaFormaBaixa, EditListaFormaBaixa, u"ListaFormaBaixa", 320, 4, 300);
    const TPlacement linha3 = line(3);
    linha3.Field(LabelMunicipio, EditMunicipio, u"Municipio", 8, 4, 300);
    linha3.Field(LabelBairro, EditBairro, u"Bairro", 320, 4, 300);
    const TPlacement linha4 = line(4);
    linha4.Field(LabelDataInicial, DateEditDataInicial, u"DataInicial", 8, 4, 150);
    linha4.Field(LabelDataFinal, DateEditDataFinal, u"DataFinal", 170, 4, 150);
    TLayout *linha5 = AddLayoutLine(5, 40);
    CheckBoxAgruparPorMunicipio = check(
        linha5, QStringLiteral("AgruparPorMunicipio"), QStringLiteral("Agrupar por Município?"), 8);
    CheckBoxAgruparPorBairro = check(
        linha5, QStringLiteral("AgruparPorBairro"), QStringLiteral("Agrupar por Bairro?"), 236);
    CheckBoxApenasCobrancas = check(
        linha5, QStringLiteral("ApenasCobrancas"), QStringLiteral("Apenas Cobranças?"), 464);
    TLayout *linha6 = AddLayoutLine(6, 40);
    CheckBoxApenasCanceladas
        = check(linha6, QStringLiteral("ApenasCanceladas"), QStringLiteral("Apenas Canceladas"), 8);
    CheckBoxApenasBonificadas = check(
        linha6, QStringLiteral("ApenasBonificadas"), QStringLiteral("Apenas Bonificadas"), 236);
    CheckBoxApenasEstornadas = check(
        linha6, QStringLiteral("ApenasEstornadas"), QStringLiteral("Apenas Estornadas"), 464);
    const TPlacement linha7 = line(7);
    linha7.Field(LabelCarteira, EditCarteira, u"Carteira", 8, 4, 300);
    linha7.Field(LabelColaborador, EditColaborador, u"Colaborador", 320, 4, 300);
    TLayout *linha8 = AddLayoutLine(8, 40);
    CheckBoxBaixadas = check(linha8, QStringLiteral("Baixadas"), QStringLiteral("Baixadas?"), 8);
    CheckBoxEmAberto = check(linha8, QStringLiteral("EmAberto"), QStringLiteral("Em Aberto"), 236);
    line(9).Field(LabelUsuario, EditUsuario, u"Usuario", 8, 4, 400);
}

void TFormTituloFilterReport::CreateFilterControls()
{
    TManagerControl &manager = PresenterReport().ManagerFilterControls();
    // Each box is bound under its own text, so the name shown follows the caption given in the
    // constructor. ADefault is either "TRUE" or "FALSE".
    const auto check = [this](TCheckBox *ACheck, const char *ADefault) {
        BindDefault(ACheck, ACheck->text(), ADefault);
    };

    BindLookup(EditListaTipoTitulo,
               QStringLiteral("Tipo do Título"),
               LabelListaTipoTitulo,
               QStringLiteral("TPesquisaLista"),
               QStringLiteral("TIPO_TITULO"));
    BindLookup(
        EditPessoa, QStringLiteral("Favorecido"), LabelPessoa, QStringLiteral("TPesquisaPessoa"));
    // BindLookup returns the item's builder, so the account can take more settings after its
    // lookup is attached.
    TItemControlBuilder conta = BindLookup(
        EditConta, QStringLiteral("Conta"), LabelConta, QStringLiteral("TPesquisaConta"));
    conta.MaxLength(0);
    // A user with no account gets no default; a user whose IdConta is 42 starts the field at "42".
    if (const std::int64_t idConta = tituloReportContaUsuario())
        conta.Default(QString::number(idConta));
    BindLookup(EditListaFormaBaixa,
               QStringLiteral("Forma de Baixa"),
               LabelListaFormaBaixa,
               QStringLiteral("TPesquisaLista"),
               QStringLiteral("FORMA_BAIXA_FINANCEIRA"));
    BindMunicipioBairro(
        EditMunicipio, LabelMunicipio, EditBairro, LabelBairro, QStringLiteral("Cidade"));
    // Both dates are required and default to the first and last day of the current month, so a
    // report covers this month unless the user changes the dates.
    manager.Bind(DateEditDataInicial, QStringLiteral("Data Inicial"))
        .Required()
        .Default(TValueDefault::FirstDayOfMonth())
        .Caption(LabelDataInicial);
    manager.Bind(DateEditDataFinal, QStringLiteral("Data Final"))
        .Required()
        .Default(TValueDefault::LastDayOfMonth())
        .Caption(LabelDataFinal);
    // The grouping and "Apenas" boxes start unticked, while Baixadas and Em Aberto below start
    // ticked, so by default both settled and open titles are included.
    check(CheckBoxAgruparPorMunicipio, "FALSE");
    check(CheckBoxAgruparPorBairro, "FALSE");
    check(CheckBoxApenasCobrancas, "FALSE");
    check(CheckBoxApenasCanceladas, "FALSE");
    check(CheckBoxApenasBonificadas, "FALSE");
    check(CheckBoxApenasEstornadas, "FALSE");
    BindLookup(EditCarteira,
               QStringLiteral("Carteira"),
               LabelCarteira,
               QStringLiteral("TPesquisaCarteira"));
    BindLookup(EditColaborador,
               QStringLiteral("Cobrador"),
               LabelColaborador,
               QStringLiteral("TPesquisaColaborador"));
    check(CheckBoxBaixadas, "TRUE");
    check(CheckBoxEmAberto, "TRUE");
    BindLookup(
        EditUsuario, QStringLiteral("Usuário"), LabelUsuario, QStringLiteral("TPesquisaUsuario"));
}

// Works only from the window's state, looking up items by each control's objectName.
void TFormTituloFilterReport::ClearFiltersForKind(const TReportKind &)
{
    TBasePresenterReport &presenter = PresenterReport();
    const auto item = [&presenter](QWidget *AControl) {
        return presenter.FindItemFilterControl(AControl->objectName());
    };
    // Each of these twelve controls must have been bound in CreateFilterControls, because the item
    // found for it is dereferenced without a check.
    for (QWidget *control : std::initializer_list<QWidget *> { EditListaTipoTitulo,
                                                               EditPessoa,
                                                               EditMunicipio,
                                                               EditBairro,
                                                               EditListaFormaBaixa,
                                                               DateEditDataInicial,
                                                               DateEditDataFinal,
                                                               CheckBoxBaixadas,
                                                               CheckBoxEmAberto,
                                                               CheckBoxApenasCobrancas,
                                                               CheckBoxAgruparPorBairro,
                                                               CheckBoxAgruparPorMunicipio })
        item(control)->Clear();
    // These are the entries the presenter's kinds can mark not visible: the statement kind hides
    // forma de baixa and tipo, and the cancellation kind hides tipo. Showing them here undoes what
    // the previous kind hid.
    for (QWidget *control : { EditListaFormaBaixa, EditListaTipoTitulo, EditPessoa })
        item(control)->SetVisible(true);
    // The account rule, by the line the previous kind left showing (it shows when the window
    // opens).
    TItemControl *conta = item(EditConta);
    if (LayoutLine(1)->Visible()) {
        conta->ValueDefault.clear();
        conta->Clear();
    } else if (const std::int64_t idConta = tituloReportContaUsuario()) {
        conta->SetValueControl(QString::number(idConta));
    }
}
