#pragma once

#include "Common.Base.Entity.h"

// The body of a catalogue report: the class it is tied to, its file, its technical description,
// its type (what a report lookup's fixed filter selects) and the name users see.
class TRelatorioEntity final : public TBaseEntity
{
    ZUNTA_CLASS(TRelatorioEntity)

    QString Classe;
    QString Arquivo;
    QString Descricao;
    QString Tipo;
    QString DescricaoUsuario;
};
BOOST_DESCRIBE_STRUCT(TRelatorioEntity,
                      (TBaseEntity),
                      (Classe, Arquivo, Descricao, Tipo, DescricaoUsuario))
