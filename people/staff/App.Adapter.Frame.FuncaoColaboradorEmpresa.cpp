/*
 * Lays out a row of an employment's function and salary history: a headline read from the FUNCAO
 * column, then date, reason and salary at 42, and the salary type on the second line.
 */
#include "App.Adapter.Frame.FuncaoColaboradorEmpresa.h"

TFuncaoColaboradorEmpresaFrameAdapter::TFuncaoColaboradorEmpresaFrameAdapter(QWidget *AOwner,
                                                                             const QString &name)
    : TFrameBaseAdapterCadastro(AOwner, name)
{
    // A second line of values.
    setHeight(85);
    LabelFuncao = AddHeadline(u"LabelFuncao", u"FUNCAO");
    AddField(LabelTitleData, LabelData, { u"Data", u"Data:", 184, 223, 42, u"DATA" });
    AddField(LabelTitleMotivo, LabelMotivo, { u"Motivo", u"Motivo:", 400, 453, 42, u"MOTIVO" });
    AddField(
        LabelTitleSalario, LabelSalario, { u"Salario", u"Salário:", 600, 660, 42, u"SALARIO" });
    // This field is placed at 62 where the others use 42, which puts it on the second line that
    // the height of 85 leaves room for.
    AddField(LabelTitleTipoSalario,
             LabelTipoSalario,
             { u"TipoSalario", u"Tipo do Salário:", 184, 300, 62, u"TIPO_SALARIO" });
    SetupLabels();
}
