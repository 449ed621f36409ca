#pragma once

#include "Common.Base.Dto.h"

// One open electronic charge issued through the payment API: the PIX picture (Base64) and the
// boleto's digitable line, both possibly wrapped in double quotes, the links to the boleto, the
// invoice and the booklet, the value and the due date.
class TCobrancaEletronicaDto final : public TBaseDto
{
    ZUNTA_CLASS(TCobrancaEletronicaDto)

    QString QrCodePix;
    QString LinhaDigitavel;
    QString LinkBoleto;
    double Valor = 0;
    TDateTime Vencimento;
    QString LinkFatura;
    QString LinkCarne;
};
BOOST_DESCRIBE_STRUCT(
    TCobrancaEletronicaDto,
    (TBaseDto),
    (QrCodePix, LinhaDigitavel, LinkBoleto, Valor, Vencimento, LinkFatura, LinkCarne))
