/*
 * Lays out and fills a row of the receipt history imported from the earlier system. The
 * constructor hides the id and adds a padded instalment id, plus eleven caption and value pairs on
 * three lines (y 8, 28 and 48), all but the reference with a column name. fillRow then sets the
 * id, shows the due date as month and year, and makes the row taller when the plan is long.
 */
#include "App.Adapter.Frame.HistoricoRecebimento.Selbra.h"

#include "FormatSettings.h"
#include "Label.h"
#include "MemTable.h"

#include <algorithm>

namespace {

// A plan longer than this wraps and makes the row taller.
constexpr int kSelbraPlanoCurto = 18;

} // namespace

THistoricoRecebimentoSelbraFrameAdapter::THistoricoRecebimentoSelbraFrameAdapter(
    QWidget *AOwner, const QString &name)
    : TFrameBaseAdapter(AOwner, name)
{
    LayoutButtons->setWidth(8);
    LabelTitleID->setVisible(false);
    LabelID->setVisible(false);
    LabelIDParcela = AddLabel(QStringLiteral("LabelIDParcela"), QString(), 94, 25);

    AddField(LabelTitleReferencia, LabelReferencia, { u"Referencia", u"Referência", 184, 262, 8 });
    AddField(LabelTitleNumeroParcela,
             LabelNumeroParcela,
             { u"NumeroParcela", u"N° Parcela", 360, 440, 8, u"INFORMACAO_REINICIO" });
    AddField(LabelTitleUsuarioBaixa,
             LabelUsuarioBaixa,
             { u"UsuarioBaixa", u"Usuário Recebimento", 600, 736, 8, u"USUARIO_BAIXA" });
    AddField(LabelTitleData_Recebimento,
             LabelData_Recebimento,
             { u"Data_Recebimento", u"Data de Recebimento", 184, 320, 28, u"DATA_CLIENTE_PAGOU" });
    AddField(LabelTitleHora_Recebimento,
             LabelHora_Recebimento,
             { u"Hora_Recebimento", u"Hora Receb.", 420, 500, 28, u"HORA_LANCOU_SISTEM" });
    AddField(LabelTitleFormaBaixa,
             LabelFormaBaixa,
             { u"FormaBaixa", u"Forma da Baixa", 600, 706, 28, u"FORMA_BAIXA" });
    AddField(LabelTitleVALOR_BAIXADO,
             LabelVALOR_BAIXADO,
             { u"VALOR_BAIXADO", u"Valor Baixado", 184, 280, 48, u"VALOR_PAGO" });
    AddField(LabelTitleValorParcela,
             LabelValorParcela,
             { u"ValorParcela", u"Valor da Parcela", 380, 494, 48, u"VALOR_PARCELA" });
    AddField(LabelTitleTipoDocumento,
             LabelTipoDocumento,
             { u"TipoDocumento", u"Pago Em", 600, 666, 48, u"TIPO_DOCUMENTO" });
    AddField(LabelTitleTipoParcela,
             LabelTipoParcela,
             { u"TipoParcela", u"Tipo de Parcela", 820, 930, 8, u"TIPO_PARCELA" });
    AddField(LabelTitlePlano, LabelPlano, { u"Plano", u"Plano", 820, 870, 28, u"PLANO" });
    // The default height is set before SetupLabels. After it, the plan label is reshaped into a
    // fixed 220-wide, top-left box that wraps.
    setSize(width(), kAltura);
    SetupLabels();
    LabelPlano->setAutoSize(false);
    LabelPlano->setWordWrap(true);
    LabelPlano->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    LabelPlano->setSize(220, 20);
}

void THistoricoRecebimentoSelbraFrameAdapter::fillRow(const TMemTable &ADataSet)
{
    const TField *idParcela = ADataSet.FieldByName(QStringLiteral("ID_PARCELA"));
    IdParcela = idParcela->AsLargeInt();
    TagString = idParcela->AsString();
    // Ten digits, zero padded: id 4321 shows as 0000004321. TagString keeps the unpadded text.
    LabelIDParcela->setText(FormatFloat(QStringLiteral("0000000000"), double(IdParcela)));
    LabelReferencia->setText(
        FormatDateTime(QStringLiteral("mm/yyyy"),
                       ADataSet.FieldByName(QStringLiteral("VENCIMENTO"))->AsDateTime()));

    // A long plan wraps under its caption: the row grows to hold it (never shrinks below its
    // own height).
    const int tamanho = int(LabelPlano->text().size());
    // Measures the text the plan label already holds. Up to 18 characters the height is left
    // alone. At 30 characters, 30 × 3.7 = 111, which is above 72, so the row becomes 111 high. At
    // 19 characters, 70.3 gives 70, so the row is set to 72.
    if (tamanho > kSelbraPlanoCurto)
        setHeight(std::max(kAltura, int(tamanho * 3.7)));
    // The plan label reaches from its top to 4 above the row's bottom, so the wrapped lines use
    // all of the extra height.
    LabelPlano->setHeight(height() - LabelPlano->y() - 4);
}
