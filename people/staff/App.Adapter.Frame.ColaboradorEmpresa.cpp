/*
 * Lays out a row of a staff member's employments: a headline read from the EMPRESA column, then
 * the registration code and both dates, each captioned and read from its named column, all at 42
 * on the base height, with SetupLabels last.
 */
#include "App.Adapter.Frame.ColaboradorEmpresa.h"

TColaboradorEmpresaFrameAdapter::TColaboradorEmpresaFrameAdapter(QWidget *AOwner,
                                                                 const QString &name)
    : TFrameBaseAdapterCadastro(AOwner, name)
{
    LabelEmpresa = AddHeadline(u"LabelEmpresa", u"EMPRESA");
    AddField(LabelTitleCodigoRegistro,
             LabelCodigoRegistro,
             { u"CodigoRegistro", u"Código Registro:", 184, 300, 42, u"CODIGO_REGISTRO" });
    AddField(LabelTitleDataAdmissao,
             LabelDataAdmissao,
             { u"DataAdmissao", u"Data Admissão:", 400, 502, 42, u"DATA_ADMISSAO" });
    AddField(LabelTitleDataDemissao,
             LabelDataDemissao,
             { u"DataDemissao", u"Data Desligamento:", 600, 730, 42, u"DATA_DEMISSAO" });
    SetupLabels();
}
