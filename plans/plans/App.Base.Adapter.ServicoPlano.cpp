/*
 * Supplies what both service-row kinds share. Derived constructors add their headline, call
 * addServicoFields for four bound fields and one unbound field, then call SetupLabels. fillRow
 * fills the unbound Valor Serviço for each row.
 */
#include "App.Base.Adapter.ServicoPlano.h"

#include "App.Lib.Plano.Calculo.h"

#include "FormatSettings.h"
#include "Label.h"
#include "MemTable.h"

void TFrameBaseAdapterServicoPlano::addServicoFields()
{
    AddField(LabelTitleIndice, LabelIndice, { u"Indice", u"Índice:", 184, 243, 26, u"INDICE" });
    AddField(LabelTitleUtilizacao,
             LabelUtilizacao,
             { u"Utilizacao", u"Utilização:", 353, 440, 26, u"UTILIZACAO" });
    AddField(LabelTitleTipoUtilizacao,
             LabelTipoUtilizacao,
             { u"TipoUtilizacao", u"Tipo Utilização:", 550, 672, 26, u"TIPO_UTILIZACAO" });
    AddField(LabelTitleValor, LabelValor, { u"Valor", u"Valor Base:", 184, 271, 44, u"VALOR" });
    // It has no column, so its text comes only from fillRow.
    AddField(LabelTitleValorServico,
             LabelValorServico,
             { u"ValorServico", u"Valor Serviço:", 381, 489, 44 });
}

void TFrameBaseAdapterServicoPlano::fillRow(const TMemTable &ADataSet)
{
    // VALOR times INDICE, rounded to cents, is shown with thousand grouping and two decimals:
    // 12.50 × 1.5 gives 18.75.
    LabelValorServico->setText(
        FormatFloat(QStringLiteral(",0.00"),
                    PlanoCalculo::RoundCentsHalfEven(
                        ADataSet.FieldByName(QStringLiteral("VALOR"))->AsFloat()
                        * ADataSet.FieldByName(QStringLiteral("INDICE"))->AsFloat())));
}
