/*
 * Lays out one row of a plot's use list: the deceased as a headline, then the start and release
 * date pairs, each tied to its column name, then the shared label setup.
 */
#include "App.Adapter.Frame.CemiterioLocalUso.h"

TCemiterioLocalUsoFrameAdapter::TCemiterioLocalUsoFrameAdapter(QWidget *AOwner, const QString &name)
    : TFrameBaseAdapterCadastro(AOwner, name)
{
    LabelFalecido = AddHeadline(u"LabelFalecido", u"FALECIDO");
    AddField(LabelTitleDataInicio,
             LabelDataInicio,
             { u"DataInicio", u"Data de Inicio :", 16, 130, 42, u"DATA_INICIO" });
    AddField(LabelTitleDataLiberacao,
             LabelDataLiberacao,
             { u"DataLiberacao", u"Data de Liberação :", 250, 390, 42, u"DATA_LIBERACAO" });
    SetupLabels();
}
