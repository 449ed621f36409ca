/*
 * Lays out a row of the staff list: a headline read from the COLABORADOR column, then four
 * captioned fields, each read from its named column, and finally SetupLabels, once every label has
 * been added.
 */
#include "App.Adapter.Frame.Colaborador.h"

TColaboradorFrameAdapter::TColaboradorFrameAdapter(QWidget *AOwner, const QString &name)
    : TFrameBaseAdapterCadastro(AOwner, name)
{
    // A second line of values.
    setHeight(85);
    LabelColaborador = AddHeadline(u"LabelColaborador", u"COLABORADOR");
    AddField(LabelTitleFuncao, LabelFuncao, { u"Funcao", u"Função:", 184, 237, 42, u"FUNCAO" });
    AddField(LabelTitleDataAdmissao,
             LabelDataAdmissao,
             { u"DataAdmissao", u"Admissão:", 400, 467, 42, u"DATA_ADMISSAO" });
    AddField(LabelTitleDataDemissao,
             LabelDataDemissao,
             { u"DataDemissao", u"Desligamento:", 600, 695, 42, u"DATA_DEMISSAO" });
    // This is the only field placed at 62 instead of 42, which puts the company on the second line
    // that the height of 85 leaves room for.
    AddField(
        LabelTitleEmpresa, LabelEmpresa, { u"Empresa", u"Empresa:", 184, 244, 62, u"EMPRESA" });
    SetupLabels();
}
