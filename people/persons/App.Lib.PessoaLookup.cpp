#include "App.Lib.PessoaLookup.h"

#include "Edit.h"

TItemControlBuilder
BindPessoaLookup(TManagerControl &AManager, TEdit *AEdit, TLabel *ACaption, const QString &ATitle)
{
    return AManager.Bind(AEdit, ATitle)
        .Required()
        .Upper()
        .MaxLength(100)
        .Caption(ACaption)
        .Lookup(QStringLiteral("TPesquisaPessoa"))
        .Cadastro(QStringLiteral("TFormCadastroPessoa"));
}
