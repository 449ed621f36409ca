/*
 * Holds one commission-type row as the type service returns it. Each of the four classifications
 * is kept as a Lista id, a Codigo and a description, like the LISTA_, CODIGO_ and plain columns
 * the type presenter declares.
 */
#pragma once

#include "Common.Base.Dto.h"

#include <cstdint>

// One commission type of a model's function, with the code and description of each of its four
// classifications.
class TTipoComissaoFuncaoDto final : public TBaseDto
{
    ZUNTA_CLASS(TTipoComissaoFuncaoDto)

    std::int64_t IdComissaoFuncao = 0;
    // There is one Lista id per classification, and its code and description follow among the
    // strings below.
    std::int64_t ListaCategoriaRealizacao = 0;
    std::int64_t ListaOrigemCalculoComissao = 0;
    std::int64_t ListaBaseComissao = 0;
    std::int64_t ListaTipoComissao = 0;
    // The codes and descriptions are declared out of classification order, and the describe list
    // below follows that same order.
    QString CodigoOrigemCalculoComissao;
    QString CodigoCategoriaRealizacao;
    QString BaseComissao;
    QString TipoComissao;
    QString CodigoBaseComissao;
    QString OrigemCalculoComissao;
    QString CategoriaRealizacao;
    QString CodigoTipoComissao;
};
BOOST_DESCRIBE_STRUCT(TTipoComissaoFuncaoDto,
                      (TBaseDto),
                      (IdComissaoFuncao,
                       ListaCategoriaRealizacao,
                       ListaOrigemCalculoComissao,
                       ListaBaseComissao,
                       ListaTipoComissao,
                       CodigoOrigemCalculoComissao,
                       CodigoCategoriaRealizacao,
                       BaseComissao,
                       TipoComissao,
                       CodigoBaseComissao,
                       OrigemCalculoComissao,
                       CategoriaRealizacao,
                       CodigoTipoComissao))
