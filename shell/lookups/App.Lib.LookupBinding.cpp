/*
 * Binds a lookup edit in a fixed chain: upper case, a 100-character limit, the caption, then the
 * lookup class and fixed filter; callers add further steps to the builder returned.
 */
#include "App.Lib.LookupBinding.h"

#include "Edit.h"

TItemControlBuilder BindLookup(TManagerControl &AManager,
                               TEdit *AEdit,
                               const QString &ATitle,
                               TLabel *ACaption,
                               const QString &AClassPesquisa,
                               const QString &AValueFixFilter)
{
    return AManager.Bind(AEdit, ATitle)
        .Upper()
        .MaxLength(100)
        .Caption(ACaption)
        .Lookup(AClassPesquisa, AValueFixFilter);
}
