/*
 * Declares the listed form of the death record, a flat copy of the stored entity's fields plus
 * three name texts. Boost.Describe publishes its members by name through the list that follows, in
 * the order given there.
 */
#pragma once

#include "Common.Base.Dto.h"

#include <cstdint>

// The death record of a service order as the back end lists it, with the cemetery's, the
// religion's and the deceased's names.
class TObitoOrdemServicoDto final : public TBaseDto
{
    ZUNTA_CLASS(TObitoOrdemServicoDto)

    std::int64_t IdOrdemServico = 0;
    // The ids default to 0; the presenter shows ID_PESSOA_CEMITERIO, ID_PESSOA_FALECIDO and
    // LISTA_RELIGIAO with a ten-digit mask.
    std::int64_t IdPessoaCemiterio = 0;
    std::int64_t IdPessoaFalecido = 0;
    std::int64_t ListaReligiao = 0;
    TDateTime DataObito;
    QString LocalObito;
    QString CausaObito;
    // The presenter shows these with the ,0.00 mask, that is, two decimals.
    double Tamanho = 0;
    double Peso = 0;
    QString Particularidade;
    QString CertidaoObito;
    QString Medico;
    QString Crm;
    QString Fumdec;
    QString ResponsavelFumdec;
    QString LocalVelorio;
    // A full TDateTime, though the presenter shows only hh:mm of it.
    TDateTime HorarioVelorio;
    TDateTime HorarioSepultamento;
    QString Observacao;
    // These three name texts have no counterpart in the entity; the presenter copies the lookups'
    // shown text into them.
    QString Cemiterio;
    QString Religiao;
    QString Falecido;
    QString CadastroObito;
    QString DeclaracaoObito;
    bool IsCorpoNecropsiado = false;
};
// A member missing from this list is invisible to anything that walks the described members.
BOOST_DESCRIBE_STRUCT(TObitoOrdemServicoDto,
                      (TBaseDto),
                      (IdOrdemServico,
                       IdPessoaCemiterio,
                       IdPessoaFalecido,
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
                       Cemiterio,
                       Religiao,
                       Falecido,
                       CadastroObito,
                       DeclaracaoObito,
                       IsCorpoNecropsiado))
