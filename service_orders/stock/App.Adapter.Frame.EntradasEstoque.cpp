/*
 * A row of the stock entry list, with the supplier as its headline and two captioned fields below
 * it: the entry's date and its document.
 */
#include "App.Adapter.Frame.EntradasEstoque.h"

TEntradasEstoqueFrameAdapter::TEntradasEstoqueFrameAdapter(QWidget *AOwner, const QString &name)
    : TFrameBaseAdapterCadastro(AOwner, name)
{
    LabelFornecedor = AddHeadline(u"LabelFornecedor", u"PESSOA");
    // The last value of each field names the row column it shows, here DATA; DOCUMENTO is shown
    // the same way below.
    AddField(LabelTitleData, LabelData, { u"Data", u"Data da Entrada:", 16, 130, 42, u"DATA" });
    AddField(LabelTitleDocumento,
             LabelDocumento,
             { u"Documento", u"Documento:", 250, 330, 42, u"DOCUMENTO" });
    SetupLabels();
}
