#include "App.Form.FilterReport.Pessoa.h"

#include "App.Lib.ManagerControls.h"
#include "App.Lib.Placement.h"

#include "CheckBox.h"
#include "Edit.h"
#include "Label.h"
#include "Layouts.h"

ZUNTA_REGISTER_FORM(TFormPessoaFilterReport)

TFormPessoaFilterReport::TFormPessoaFilterReport(QWidget *AParent)
    : TFilterReportOf(QStringLiteral("TFormPessoaFilterReport"), AParent)
{
    setWindowTitle(QStringLiteral("LISTAGEM DE CLIENTES/FORNECEDORES"));
    const TPlacement pessoa(AddLayoutLine(1), 18, 30);
    pessoa.Field(LabelPessoa, EditPessoa, u"Pessoa", 8, 4, 400);
    // The box sits at x 420, right of the 400-wide person field, which ends at 408. It uses y 26
    // instead of the fields' 4.
    pessoa.Control(CheckBoxSemIntegracao, u"SemIntegracao", 420, 26, 260, 24);
    CheckBoxSemIntegracao->setText(QStringLiteral("Clientes Sem Vinculação API?"));
    const TPlacement local(AddLayoutLine(2), 18, 30);
    local.Field(LabelMunicipio, EditMunicipio, u"Municipio", 8, 4, 300);
    local.Field(LabelBairro, EditBairro, u"Bairro", 320, 4, 300);
    const TPlacement nascimento(AddLayoutLine(3), 18, 30);
    nascimento.Field(
        LabelDataNascimentoInicial, EditDataNascimentoInicial, u"DataNascimentoInicial", 8, 4, 120);
    // The final birthday edit has no label of its own. It is placed at x 140 and y 22, beside the
    // initial field, which runs from x 8 to 128.
    nascimento.Control(EditDataNascimentoFinal, u"DataNascimentoFinal", 140, 22, 120);
}

void TFormPessoaFilterReport::CreateFilterControls()
{
    TManagerControl &manager = PresenterReport().ManagerFilterControls();
    BindLookup(EditPessoa,
               QStringLiteral("Cliente/Fornecedor"),
               LabelPessoa,
               QStringLiteral("TPesquisaPessoa"));
    // This "FALSE" default matches the value that every report kind's extra setting gives the same
    // box.
    BindDefault(CheckBoxSemIntegracao, QStringLiteral("Clientes Sem Vinculação API?"), "FALSE");
    BindMunicipioBairro(EditMunicipio, LabelMunicipio, EditBairro, LabelBairro);
    const QString nascimento = QStringLiteral("Período de Data de Nascimento (dd/mm)");
    manager.Bind(EditDataNascimentoInicial, nascimento)
        .Format(TFormatterEdit::DataNascimento)
        .Caption(LabelDataNascimentoInicial);
    manager.Bind(EditDataNascimentoFinal, nascimento)
        .Format(TFormatterEdit::DataNascimento)
        .Caption(LabelDataNascimentoInicial);
}
