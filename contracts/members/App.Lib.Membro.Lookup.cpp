#include "App.Lib.Membro.Lookup.h"

#include "Edit.h"

TItemControlBuilder
BindPessoaMembro(TManagerControl &AManager, TEdit *AEdit, TLabel *ACaption, const QString &ATitle)
{
    return AManager.Bind(AEdit, ATitle)
        .Required()
        .Upper()
        .MaxLength(100)
        .Caption(ACaption)
        .Lookup(QStringLiteral("TPesquisaPessoa"), QStringLiteral("NEP"))
        .Cadastro(QStringLiteral("TFormCadastroPessoa"));
}

TItemControlBuilder
BindParentesco(TManagerControl &AManager, TEdit *AEdit, TLabel *ACaption, const QString &ATitle)
{
    return AManager.Bind(AEdit, ATitle)
        .Required()
        .Upper()
        .MaxLength(100)
        .Caption(ACaption)
        .Lookup(QStringLiteral("TPesquisaLista"), QStringLiteral("PARENTESCO"));
}
