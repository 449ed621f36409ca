#include "App.Lib.Contrato.Lookup.h"

#include "Edit.h"

TItemControlBuilder BindContratoLookup(TManagerControl &AManager, TEdit *AEdit, TLabel *ACaption)
{
    return AManager.Bind(AEdit, QStringLiteral("Contrato"))
        .Upper()
        .Caption(ACaption)
        .Lookup(QStringLiteral("TPesquisaContrato"))
        .CodigoPersonalizado();
}
