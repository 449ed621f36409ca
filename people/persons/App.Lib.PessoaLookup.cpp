/*
 * Binds a required person lookup that can open the person window to register a person on the spot.
 */
#include "App.Lib.PessoaLookup.h"

#include "App.Lib.LookupBinding.h"

#include "Edit.h"

TItemControlBuilder BindPessoaLookup(TManagerControl &AManager,
                                     TEdit *AEdit,
                                     TLabel *ACaption,
                                     const QString &ATitle,
                                     const QString &AValueFixFilter)
{
    // The optional fixed filter is passed to TPesquisaPessoa unchanged; an empty one narrows
    // nothing.
    return BindLookup(AManager,
                      AEdit,
                      ATitle,
                      ACaption,
                      QStringLiteral("TPesquisaPessoa"),
                      AValueFixFilter)
        .Required()
        .Cadastro(QStringLiteral("TFormCadastroPessoa"));
}
