/*
 * Binds the contract lookup edit with upper-case typing, a caption, the contract search and the
 * company's own code, and keeps the id a view was opened for, to hold that lookup against it
 * later.
 */
#include "App.Lib.Contrato.Lookup.h"

#include "App.Lib.ItemControl.h"
#include "SysUtils.h"

#include "Edit.h"

TItemControlBuilder BindContratoLookup(TManagerControl &AManager, TEdit *AEdit, TLabel *ACaption)
{
    return AManager.Bind(AEdit, QStringLiteral("Contrato"))
        .Upper()
        .Caption(ACaption)
        .Lookup(QStringLiteral("TPesquisaContrato"))
        .CodigoPersonalizado();
}

void TContratoDaView::Fixar(TItemControl &AContrato, std::int64_t AIdContrato)
{
    m_idContrato = AIdContrato;
    AContrato.SetValueControl(QString::number(AIdContrato));
}

void TContratoDaView::Verificar(const TItemControl &AContrato) const
{
    // An id of 0 or below fails too, so a view opened with no real contract cannot act.
    if (m_idContrato
        && (*m_idContrato <= 0 || AContrato.IsEmpty() || AContrato.Id != *m_idContrato))
        throw Exception(AContrato.ErrorMessage());
}
