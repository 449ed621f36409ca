#pragma once

#include "Common.Base.FilterClass.h"

// The filter of the stock entry list. Every member is a filter text: the value, "#" and the
// display text; the window fills IdFornecedor and Documento.
class TEntradasEstoqueFilterClass final : public TBaseFilterClass
{
    ZUNTA_CLASS(TEntradasEstoqueFilterClass)

    QString IdColaborador;
    QString IdProfissional;
    QString IdFornecedor;
    QString Documento;
};
BOOST_DESCRIBE_STRUCT(TEntradasEstoqueFilterClass,
                      (TBaseFilterClass),
                      (IdColaborador, IdProfissional, IdFornecedor, Documento))
