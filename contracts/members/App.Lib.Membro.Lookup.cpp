/*
 * Thin wrappers that fix the lookup kind for a member's person and kinship fields and return the
 * builder so a window can chain further settings.
 */
#include "App.Lib.Membro.Lookup.h"

#include "App.Lib.LookupBinding.h"
#include "App.Lib.PessoaLookup.h"

TItemControlBuilder
BindPessoaMembro(TManagerControl &AManager, TEdit *AEdit, TLabel *ACaption, const QString &ATitle)
{
    return BindPessoaLookup(AManager, AEdit, ACaption, ATitle, QStringLiteral("NEP"));
}

TItemControlBuilder
BindParentesco(TManagerControl &AManager, TEdit *AEdit, TLabel *ACaption, const QString &ATitle)
{
    // Required is chained so the kinship cannot be left empty.
    return BindLookup(AManager,
                      AEdit,
                      ATitle,
                      ACaption,
                      QStringLiteral("TPesquisaLista"),
                      QStringLiteral("PARENTESCO"))
        .Required();
}
