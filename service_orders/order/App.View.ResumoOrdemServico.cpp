/*
 * Builds the read-only text summary of a service order. Three free functions turn the death,
 * service (with trips) and payment tables into lines of the form "Label: value", with labels
 * padded to one width. The view clears its earlier blocks from the scroll box. It then adds one
 * titled, fixed-font block per non-empty list. Execute runs all of this inside the box's
 * beginUpdate/endUpdate pair.
 */
#include "App.View.ResumoOrdemServico.h"

#include "App.Base.Presenter.Of.h"
#include "App.Presenter.OrdemServico.h"

#include "Align.h"
#include "FormatSettings.h"
#include "Label.h"
#include "Memo.h"
#include "MemTable.h"
#include "ScrollBox.h"
#include "SysUtils.h"

#include <QFontDatabase>
#include <QFontMetrics>

#include <optional>
#include <vector>

namespace {

// The label padded to the block's width, then ": " and the value.
QString linhaResumo(int ALargura, const QString &ALabel, const QString &AValor)
{
    // Example: width 13 and "Valor" give "Valor" plus 8 spaces, then ": " and the value. A label
    // longer than the width is kept whole, not cut.
    return ALabel.leftJustified(ALargura, u' ') + QStringLiteral(": ") + AValor;
}

QString textoResumo(const TMemTable &ATable, const char *AColumn)
{
    return ATable.FieldByName(QLatin1String(AColumn))->DisplayText();
}

QString simNaoResumo(const TMemTable &ATable, const char *AColumn)
{
    return ATable.FieldByName(QLatin1String(AColumn))->AsBoolean() ? QStringLiteral("Sim")
                                                                   : QStringLiteral("Não");
}

// A null or inactive table yields an empty list, and adicionarBloco then adds no block for it.
bool temLinhasResumo(TMemTable *ATable)
{
    return ATable && ATable->Active();
}

// Each width is one more than the block's longest label. "Necropsiado?" has 12 characters against
// 13, and "Horário Retorno" has 15 against 16. The payment block reuses 13.
constexpr int LarguraObito = 13;
constexpr int LarguraServico = 16;

} // namespace

QStringList ResumoObitoOrdemServico(TMemTable *AObitos)
{
    QStringList linhas;
    if (!temLinhasResumo(AObitos))
        return linhas;
    // The keeper is built before the filter is switched off. Its destructor puts the filter back
    // when the function leaves, including by exception.
    const TDataSetFilterKeeper keeper(*AObitos);
    AObitos->SetFiltered(false);
    const TMemTable &t = *AObitos;
    // The labels are UTF-8 literals with accented letters, so they are decoded with fromUtf8
    // rather than as Latin-1.
    const auto linha = [&linhas](const char *ALabel, const QString &AValor) {
        linhas << linhaResumo(LarguraObito, QString::fromUtf8(ALabel), AValor);
    };
    for (AObitos->First(); !AObitos->Eof(); AObitos->Next()) {
        linha("Falecido", textoResumo(t, "FALECIDO"));
        linha("Data Óbito", textoResumo(t, "DATA_OBITO"));
        linha("Local Óbito", textoResumo(t, "LOCAL_OBITO"));
        linha("Causa Óbito", textoResumo(t, "CAUSA_OBITO"));
        linha("Médico/CRM",
              textoResumo(t, "MEDICO") + QStringLiteral(" / ") + textoResumo(t, "CRM"));
        linha("Certidão", textoResumo(t, "CERTIDAO_OBITO"));
        linha("Tamanho/Peso",
              textoResumo(t, "TAMANHO") + QStringLiteral(" / ") + textoResumo(t, "PESO"));
        linha("Religião", textoResumo(t, "RELIGIAO"));
        linha("Velório", textoResumo(t, "HORARIO_VELORIO"));
        linha("Sepultamento", textoResumo(t, "HORARIO_SEPULTAMENTO"));
        linha("Cemitério", textoResumo(t, "CEMITERIO"));
        linha("Necropsiado?", simNaoResumo(t, "IS_CORPO_NECROPSIADO"));
        // A blank line closes each death record, so one record takes 13 lines (12 fields plus the
        // blank).
        linhas << QString();
    }
    return linhas;
}

QStringList ResumoServicosOrdemServico(TMemTable *AItens, TMemTable *ADeslocamentos)
{
    QStringList linhas;
    if (!temLinhasResumo(AItens))
        return linhas;
    const TDataSetFilterKeeper keeper(*AItens);
    // Trips are listed only when their table is active. Otherwise the optional stays empty and the
    // trip loop below is skipped.
    std::optional<TDataSetFilterKeeper> keeperDeslocamentos;
    if (temLinhasResumo(ADeslocamentos))
        keeperDeslocamentos.emplace(*ADeslocamentos);
    AItens->SetFiltered(false);
    const TMemTable &t = *AItens;
    const auto linha = [&linhas](const char *ALabel, const QString &AValor) {
        linhas << linhaResumo(LarguraServico, QString::fromUtf8(ALabel), AValor);
    };
    for (AItens->First(); !AItens->Eof(); AItens->Next()) {
        linha("Serviço", textoResumo(t, "SERVICO"));
        linha("Data Serviço", textoResumo(t, "DATA_SERVICO"));
        linha("Valor", textoResumo(t, "VALOR"));
        linha("Quantidade", textoResumo(t, "QUANTIDADE"));
        // Computed from the raw numbers rather than the display texts. Example: VALOR 1250 times
        // QUANTIDADE 2 gives 2500, shown with a thousands separator and two decimals.
        linha("Valor Total",
              FormatFloat(QStringLiteral(",0.00"),
                          t.FieldByName(QStringLiteral("VALOR"))->AsFloat()
                              * t.FieldByName(QStringLiteral("QUANTIDADE"))->AsFloat()));
        // The grace lines appear only for items with a non-zero ID_ITEM_CARENCIA.
        if (t.FieldByName(QStringLiteral("ID_ITEM_CARENCIA"))->AsLargeInt() != 0) {
            linha("Sem Carência", textoResumo(t, "TOTAL_SEM_CARENCIA"));
            linha("Carência / (%)",
                  textoResumo(t, "NOME_CARENCIA") + QStringLiteral(" / ")
                      + textoResumo(t, "PORCENTAGEM_CARENCIA"));
        }
        linha("Empresa", textoResumo(t, "EMPRESA"));
        linha("Técnico", textoResumo(t, "TECNICO"));
        linha("Aux. Técnico", textoResumo(t, "AUXILIAR_TECNICO"));
        linha("Bonificado?", simNaoResumo(t, "IS_SERVICO_BONIFICADO"));
        if (keeperDeslocamentos) {
            TMemTable &d = *ADeslocamentos;
            // Limits the trips to the current item row, for example "ID_REGISTRO_FK = 42". The
            // filter is replaced for each item, and the keeper restores the original at return.
            d.SetFilter(QStringLiteral("ID_REGISTRO_FK = ")
                        + QString::number(CurrentIdRegistro(*AItens)));
            d.SetFiltered(true);
            for (d.First(); !d.Eof(); d.Next()) {
                linha("Data", textoResumo(d, "DATA"));
                linha("Colaborador", textoResumo(d, "COLABORADOR"));
                linha("Acompanhante", textoResumo(d, "ACOMPANHANTE"));
                linha("Veículo", textoResumo(d, "VEICULO"));
                linha("Origem", textoResumo(d, "LOCAL_ORIGEM"));
                linha("Data Saída", textoResumo(d, "DATA_SAIDA"));
                linha("Horário Saída", textoResumo(d, "HORARIO_SAIDA"));
                linha("Veloc. Saída", textoResumo(d, "VELOCIMETRO_SAIDA"));
                linha("Destino", textoResumo(d, "LOCAL_DESTINO"));
                linha("Data de Retorno", textoResumo(d, "DATA_RETORNO"));
                linha("Horário Retorno", textoResumo(d, "HORARIO_RETORNO"));
                linha("Veloc. Retorno", textoResumo(d, "VELOCIMETRO_RETORNO"));
                linha("KM Rodado", textoResumo(d, "QUILOMETRAGEM_RODADA"));
            }
        }
        // The blank line follows the item's trips, so each item stays grouped with its own trips.
        linhas << QString();
    }
    return linhas;
}

QStringList ResumoFinanceiroOrdemServico(TMemTable *AFinanceiros)
{
    QStringList linhas;
    if (!temLinhasResumo(AFinanceiros))
        return linhas;
    const TDataSetFilterKeeper keeper(*AFinanceiros);
    AFinanceiros->SetFiltered(false);
    const TMemTable &t = *AFinanceiros;
    for (AFinanceiros->First(); !AFinanceiros->Eof(); AFinanceiros->Next()) {
        // Payment lines use the death block's width; "Vencimento" has 10 characters, which fits
        // within 13.
        linhas << linhaResumo(LarguraObito, QStringLiteral("Valor"), textoResumo(t, "VALOR"))
               << linhaResumo(
                      LarguraObito, QStringLiteral("Vencimento"), textoResumo(t, "VENCIMENTO"))
               << linhaResumo(LarguraObito, QStringLiteral("Conta"), textoResumo(t, "CONTA"))
               << linhaResumo(
                      LarguraObito, QStringLiteral("Pagamento"), textoResumo(t, "FORMA_PAGAMENTO"))
               << QString();
    }
    return linhas;
}

TItemResumoOrdemServico::TItemResumoOrdemServico(QWidget *AOwner)
    : TRectangle(AOwner)
{
    // Top alignment stacks the blocks one under another in the scroll box's content.
    SetAlign(this, TAlignLayout::Top);
    // The title and the text clear of the section's border line.
    SetPadding(this, QMargins(4, 2, 4, 4));
    m_titulo = new TLabel(this, QStringLiteral("LabelTitulo"));
    m_titulo->setAlign(TAlignLayout::Top);
    QFont negrito = m_titulo->font();
    negrito.setBold(true);
    m_titulo->setTextFont(negrito);
    m_informacao = new TMemo(this, QStringLiteral("Informacao"));
    m_informacao->setAlign(TAlignLayout::Client);
    // A fixed-width font keeps the padded labels and their ": " lined up in one column.
    QFont fixa = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    fixa.setPointSize(12);
    m_informacao->setTextFont(fixa);
    // Lines are not wrapped, so the padded columns hold their shape and long values scroll
    // sideways.
    m_informacao->setWordWrap(false);
    m_informacao->setReadOnly(true);
    m_informacao->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_informacao->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

void TItemResumoOrdemServico::SetTitulo(const QString &ATitulo)
{
    m_titulo->setText(ATitulo);
}

QString TItemResumoOrdemServico::Titulo() const
{
    return m_titulo->text();
}

std::unique_ptr<TResumoOrdemServicoView> TResumoOrdemServicoView::New()
{
    return std::make_unique<TResumoOrdemServicoView>();
}

TResumoOrdemServicoView::~TResumoOrdemServicoView()
{
    // The scroll box is not owned, so the destructor removes only the blocks this view added.
    limpar();
}

TResumoOrdemServicoView &TResumoOrdemServicoView::SetVertScroll(TVertScrollBox *AVertScroll)
{
    m_vertScroll = AVertScroll;
    return *this;
}

TResumoOrdemServicoView &
TResumoOrdemServicoView::SetOrdemServicoPresenter(TOrdemServicoPresenter *APresenter)
{
    m_presenter = APresenter;
    return *this;
}

void TResumoOrdemServicoView::limpar()
{
    if (!m_vertScroll)
        return;
    // Only the blocks: the box's content holds its layout too.
    std::vector<QWidget *> blocos;
    // The blocks are collected before any is deleted, because deleting a child removes it from the
    // children list being iterated.
    for (QObject *child : m_vertScroll->content()->children())
        if (auto *bloco = dynamic_cast<TItemResumoOrdemServico *>(child))
            blocos.push_back(bloco);
    for (QWidget *bloco : blocos)
        delete bloco;
}

void TResumoOrdemServicoView::adicionarBloco(const QString &ATitulo, const QStringList &ALinhas)
{
    if (ALinhas.isEmpty())
        return;
    auto *bloco = new TItemResumoOrdemServico(m_vertScroll->content());
    bloco->SetTitulo(ATitulo);
    bloco->Informacao()->setLines(ALinhas);
    // Height is the line count times the memo font's line height. Example: one death record of 13
    // lines at 18 px gives 234 px. Width follows the scroll box's viewport.
    const int altura = QFontMetrics(bloco->Informacao()->font()).height();
    bloco->resize(m_vertScroll->viewport()->width(), int(ALinhas.size()) * altura);
    bloco->show();
}

TResumoOrdemServicoView &TResumoOrdemServicoView::Execute()
{
    // Checked before the update guard and the clearing, so a failed call changes nothing in the
    // box.
    if (!m_vertScroll || !m_presenter)
        throw Exception(QStringLiteral("ERROR:Objeto não está carregado."));
    // A scoped guard, so endUpdate runs even when building a summary throws.
    struct TAtualizacao
    {
        TVertScrollBox &Box;
        explicit TAtualizacao(TVertScrollBox &ABox)
            : Box(ABox)
        {
            Box.beginUpdate();
        }
        ~TAtualizacao() { Box.endUpdate(); }
    } atualizacao(*m_vertScroll);
    // Old blocks go first. The new blocks are then added in a fixed order: death record, services,
    // payments.
    limpar();
    adicionarBloco(QStringLiteral("INFORMAÇÕES DO ÓBITO"),
                   ResumoObitoOrdemServico(m_presenter->DataSetObitoOrdemServico()));
    adicionarBloco(QStringLiteral("SERVIÇOS DA ORDEM DE SERVIÇO"),
                   ResumoServicosOrdemServico(m_presenter->DataSetItemOrdemServico(),
                                              m_presenter->DataSetDeslocamentoOrdemServico()));
    adicionarBloco(QStringLiteral("FINANCEIRO DA ORDEM DE SERVIÇO"),
                   ResumoFinanceiroOrdemServico(m_presenter->DataSetFinanceiroOrdemServico()));
    return *this;
}
