/*
 * Declares the death record as it is stored and posted, holding only ids for the cemetery,
 * religion and deceased and none of their names. It is not final, since the order's post body
 * derives from it to add attachment lists. Boost.Describe lists its members so that the body's own
 * description can build on them.
 */
#pragma once

#include "Common.Base.Entity.h"

#include <cstdint>

// The death record of a service order: who died, when, where and of what, the certificate and
// the doctor, the FUMDEC data, the body, religion, wake, burial and cemetery.
class TObitoOrdemServicoEntity : public TBaseEntity
{
    ZUNTA_CLASS(TObitoOrdemServicoEntity)

    std::int64_t IdOrdemServico = 0;
    std::int64_t IdPessoaCemiterio = 0;
    std::int64_t ListaReligiao = 0;
    TDateTime DataObito;
    QString LocalObito;
    QString CausaObito;
    double Tamanho = 0;
    double Peso = 0;
    QString Particularidade;
    QString CertidaoObito;
    QString Medico;
    QString Crm;
    QString Fumdec;
    QString ResponsavelFumdec;
    QString LocalVelorio;
    TDateTime HorarioVelorio;
    TDateTime HorarioSepultamento;
    QString Observacao;
    // Placed after Observacao here but third in the listed record; each describe list follows its
    // own type's order.
    std::int64_t IdPessoaFalecido = 0;
    QString CadastroObito;
    QString DeclaracaoObito;
    bool IsCorpoNecropsiado = false;
};
// The post body names this type as its base in its own describe list, so a member added here
// travels with the body too.
BOOST_DESCRIBE_STRUCT(TObitoOrdemServicoEntity,
                      (TBaseEntity),
                      (IdOrdemServico,
                       IdPessoaCemiterio,
                       ListaReligiao,
                       DataObito,
                       LocalObito,
                       CausaObito,
                       Tamanho,
                       Peso,
                       Particularidade,
                       CertidaoObito,
                       Medico,
                       Crm,
                       Fumdec,
                       ResponsavelFumdec,
                       LocalVelorio,
                       HorarioVelorio,
                       HorarioSepultamento,
                       Observacao,
                       IdPessoaFalecido,
                       CadastroObito,
                       DeclaracaoObito,
                       IsCorpoNecropsiado))
