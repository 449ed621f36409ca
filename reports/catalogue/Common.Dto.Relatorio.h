#pragma once

#include "Common.Base.Dto.h"

// One report of the back end's catalogue: a row of the report list and the report lookup's
// result.
class TRelatorioDto final : public TBaseDto
{
    ZUNTA_CLASS(TRelatorioDto)

    QString Classe;
    QString Arquivo;
    QString Descricao;
    QString Tipo;
    QString DescricaoUsuario;
};
BOOST_DESCRIBE_STRUCT(TRelatorioDto,
                      (TBaseDto),
                      (Classe, Arquivo, Descricao, Tipo, DescricaoUsuario))
