/*
 * Registers the person aggregate body, and resets it: first the base entity, then each child and
 * removal list, then the photo flag.
 */
#include "Common.ComplexPost.Pessoa.h"

#include "Common.Base.ClassInfo.Build.h"

ZUNTA_DEFINE_CLASS(TPessoaComplexPost)

void TPessoaComplexPost::AfterClear()
{
    TPessoaEntity::AfterClear();
    EmptyList(Enderecos);
    EmptyList(RemoveEnderecos);
    EmptyList(Contatos);
    EmptyList(RemoveContatos);
    EmptyList(RemovePessoaIntegracaoApis);
    EmptyList(PessoaIntegracaoApis);
    RemoverFoto = false;
}
