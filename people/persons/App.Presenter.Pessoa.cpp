/*
 * Drives the person window and the person lookups. The constructor declares the list's columns and
 * ties the address, contact and payment-API presenters as children, each with its removal list and
 * its two members in TPessoaComplexPost. loadRows checks the search text before the base reads;
 * getById decodes the stored photo into Foto, and both saves encode Foto into the body, the
 * aggregate save also carrying the children and RemoverFoto.
 */
#include "App.Presenter.Pessoa.h"

#include "App.Presenter.Contato.h"
#include "App.Presenter.Endereco.h"
#include "App.Presenter.PessoaIntegracaoApi.h"
#include "Common.Lib.PictureText.h"

#include "FormatSettings.h"
#include "MemTable.h"
#include "SysUtils.h"

ZUNTA_REGISTER_PRESENTER(TPessoaPresenter)

namespace {

// Shortest search text accepted unless the text parses as an integer.
constexpr int MinimumSearchLength = 3;

} // namespace

TPessoaPresenter::TPessoaPresenter()
    : TAggregatePresenterOf(QStringLiteral("TPessoaPresenter"),
                            { { "NOME", 100 },
                              { "CPF_CNPJ", 14 },
                              { "PESQUISA", 30 },
                              { "DATA_NASCIMENTO", 0, "dd/mm/yyyy" },
                              { "NUMERO_CONTRATO" },
                              { "QUANTIDADE_PARCELAS_ABERTAS_AVULSAS" },
                              { "QUANTIDADE_PARCELAS_ABERTAS_CONTRATO" },
                              { "DEPENDENTE_ATIVO" },
                              { "PLANO", 200 },
                              { "PARENTESCO", 100 },
                              { "COMPLEMENTO", 100 },
                              { "LOGRADOURO", 100 },
                              { "NUMERO", 100 },
                              { "BAIRRO", 100 },
                              { "LISTA_TIPO_PESSOA", 0, "0000000000" },
                              { "TIPO_PESSOA", 100 },
                              { "CODIGO_TIPO_PESSOA", 2 },
                              { "EXISTE_TITULOS_VINCULADOS" },
                              { "TIPO_CONTATO", 100 },
                              { "TELEFONE", 20 },
                              { "INTERNET", 150 } })
{
    using P = TPessoaComplexPost;
    // Each child is linked to its removal list and to the post's members for kept and removed
    // rows, which AppendChildren fills before the aggregate save.
    Child<TEnderecoPresenter>(m_listRemoveEndereco, &P::Enderecos, &P::RemoveEnderecos);
    Child<TContatoPresenter>(m_listRemoveContato, &P::Contatos, &P::RemoveContatos);
    Child<TPessoaIntegracaoApiPresenter>(
        m_listRemovePessoaIntegracaoApi, &P::PessoaIntegracaoApis, &P::RemovePessoaIntegracaoApis);
}

void TPessoaPresenter::validarTextoPesquisa(const QString &ATextSearch)
{
    int number = 0;
    // "ab" has 2 characters and is no integer, so it throws; "12" parses and passes; "abc" reaches
    // the minimum and passes. The empty text is short and does not parse, so it throws.
    if (ATextSearch.size() < MinimumSearchLength && !TryStrToInt(ATextSearch, number))
        throw Exception(Format(
            QStringLiteral("WARNING:Para realizar a pesquisa é necessário %s letras no mínimo."),
            { QString::number(MinimumSearchLength) }));
}

void TPessoaPresenter::loadRows()
{
    // Checked before the base reads, so a short text never reaches the service.
    validarTextoPesquisa(TextSearch);
    TAggregatePresenterOf::loadRows();
}

std::unique_ptr<TSerializeObject> TPessoaPresenter::getById(std::int64_t AId)
{
    std::unique_ptr<TPessoaEntity> pessoa = service().findById<TPessoaEntity>(AId);
    // Foto is set only when the stored photo is not empty.
    if (pessoa && !pessoa->Foto.isEmpty())
        Foto = TPictureText::Decode(pessoa->Foto);
    return pessoa;
}

std::unique_ptr<TSerializeObject> TPessoaPresenter::PostService()
{
    TPessoaComplexPost &pessoa = *entity();
    // Encoded on every simple save, empty or not.
    pessoa.Foto = TPictureText::Encode(Foto);
    return service().post(pessoa);
}

std::unique_ptr<TSerializeObject> TPessoaPresenter::PostComplexService()
{
    TPessoaComplexPost &pessoa = *entity();
    // The children go into the body before the photo fields are set.
    AppendChildren(pessoa);
    if (!Foto.isEmpty())
        pessoa.Foto = TPictureText::Encode(Foto);
    else if (RemoverFoto)
        // The body started from the person as read: a removed photo must not travel back.
        pessoa.Foto = TSString();
    // The flag travels with every aggregate save, whatever the photo branch above did.
    pessoa.RemoverFoto = RemoverFoto;
    return postComplex(pessoa);
}
