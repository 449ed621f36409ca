/*
 * Builds a row of the plot list, two field lines high. The type and status come from their named
 * columns. fillRow writes the location as "Rua … Bloco …", colours the status bar and sets the
 * contractor and the deceased, reading null columns as empty text.
 */
#include "App.Adapter.Frame.CemiterioLocal.h"

#include "Label.h"
#include "MemTable.h"
#include "Shapes.h"

namespace {

// A text column's value, or the empty text when it is null.
QString cemiterioLocalTexto(const TMemTable &ADataSet, const char *AColumn)
{
    const TField *field = ADataSet.FieldByName(QString::fromLatin1(AColumn));
    // A null column gives the empty text. For example, street "3" with a null block reads "Rua 3
    // Bloco ".
    return field->IsNull() ? QString() : field->AsString();
}

} // namespace

TCemiterioLocalFrameAdapter::TCemiterioLocalFrameAdapter(QWidget *AOwner, const QString &name)
    : TFrameBaseAdapterCadastro(AOwner, name)
{
    LabelDescricao = AddHeadline(u"LabelDescricao", u"DESCRICAO");
    AddField(LabelTitleCemiterioBloco,
             LabelCemiterioBloco,
             { u"CemiterioBloco", u"Localização :", 16, 110, 42 });
    AddField(LabelTitleDescricaoTipo,
             LabelDescricaoTipo,
             { u"DescricaoTipo", u"Tipo :", 420, 465, 42, u"DESCRICAO_TIPO" });
    AddField(LabelTitleDescricaoStatus,
             LabelDescricaoStatus,
             { u"DescricaoStatus", u"Status :", 620, 680, 42, u"DESCRICAO_STATUS" });
    AddField(LabelTitleContratante,
             LabelContratante,
             { u"Contratante", u"Contratante : ", 16, 110, 64 });
    AddField(LabelTitleFalecido, LabelFalecido, { u"Falecido", u"Falecido", 420, 490, 64 });
    // The height leaves room for the second line of fields, placed at 64 under the first at 42.
    setSize(width(), 90);
    SetupLabels();
}

std::optional<TAlphaColor> TCemiterioLocalFrameAdapter::CorStatus(const QString &ADescricaoStatus)
{
    // The match is exact and case-sensitive, so "livre" or "LIVRE " gets no colour.
    if (ADescricaoStatus == QLatin1String("LIVRE"))
        return 0xFF008000;
    if (ADescricaoStatus == QLatin1String("OCUPADO"))
        return 0xFFFF0000;
    if (ADescricaoStatus == QLatin1String("RESERVADO"))
        return 0xFFFFFF00;
    if (ADescricaoStatus == QLatin1String("LIBERADO"))
        return 0xFF0000FF;
    return std::nullopt;
}

void TCemiterioLocalFrameAdapter::fillRow(const TMemTable &ADataSet)
{
    LabelCemiterioBloco->setText(
        QStringLiteral("Rua ") + cemiterioLocalTexto(ADataSet, "CEMITERIO_RUA")
        + QStringLiteral(" Bloco ") + cemiterioLocalTexto(ADataSet, "CEMITERIO_BLOCO"));
    // A status with no colour leaves the bar's fill as it was.
    if (const auto cor = CorStatus(cemiterioLocalTexto(ADataSet, "DESCRICAO_STATUS")))
        RectangleColorStatus->setFillColor(*cor);
    LabelFalecido->setText(cemiterioLocalTexto(ADataSet, "FALECIDO"));
    LabelContratante->setText(cemiterioLocalTexto(ADataSet, "CONTRATANTE"));
}
