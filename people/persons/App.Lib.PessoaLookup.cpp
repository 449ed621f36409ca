#include "App.Lib.PessoaLookup.h"

#include "App.Lib.LookupBinding.h"

#include "Edit.h"

TItemControlBuilder
BindPessoaLookup(TManagerControl &AManager, TEdit *AEdit, TLabel *ACaption, const QString &ATitle)
{
    return BindLookup(AManager, AEdit, ATitle, ACaption, QStringLiteral("TPesquisaPessoa"))
        .Required()
        .Cadastro(QStringLiteral("TFormCadastroPessoa"));
}
