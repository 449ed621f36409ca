/*
 * Builds the contract summary: a vertical scroll box filled with one titled block per section
 * (members, periods and plans, addresses and contacts, contract services). Each block is a
 * read-only memo in a fixed-pitch font. A section is added only when its table in the presenter's
 * sub-forms has rows. percorrerResumo walks each table, optionally narrowed to one parent row's
 * children, and puts the window's filter back afterwards. SetVertScroll and SetContratoPresenter
 * come before Execute, which clears the box and rebuilds it inside one beginUpdate/endUpdate pair,
 * sizing each block from its text.
 */
#include "App.View.ResumoContrato.h"

#include "App.Base.Presenter.Of.h"
#include "App.Lib.ServicoAdicional.h"
#include "App.Lib.Utils.h"
#include "App.Presenter.Contrato.h"

#include "DateTime.h"
#include "Label.h"
#include "Memo.h"
#include "MemTable.h"
#include "ScrollBox.h"
#include "SysUtils.h"
#include "TextSettings.h"

#include <QFontMetrics>
#include <QScrollBar>
#include <QTextDocument>
#include <QtMath>

#include <algorithm>
#include <functional>
#include <optional>

namespace {

// Walks the rows of a table from the first to past the last: every row, or only the children of
// one parent row (ID_REGISTRO_FK). The filter the window left on the table comes back afterwards,
// so a sub-form never lists another parent's rows. A missing or closed table has no rows.
void percorrerResumo(TMemTable *ATabela,
                     std::optional<std::int64_t> AIdRegistroPai,
                     const std::function<void(TMemTable &)> &ALinha)
{
    // A null or inactive table ends the walk before the keeper exists, so nothing on the table is
    // touched.
    if (!ATabela || !ATabela->Active())
        return;
    // The keeper lives for the whole walk, so the window's filter comes back when the function
    // leaves, also when ALinha raises.
    const TDataSetFilterKeeper keeper(*ATabela);
    // The window's filter is switched off first so it never narrows the walk. With parent 7, only
    // "ID_REGISTRO_FK = 7" applies.
    ATabela->SetFiltered(false);
    if (AIdRegistroPai) {
        ATabela->SetFilter(QStringLiteral("ID_REGISTRO_FK = ") + QString::number(*AIdRegistroPai));
        ATabela->SetFiltered(true);
    }
    // The cursor is left past the last row. The nested walks in this file always use a different
    // table from the outer walk, so the outer row stays current.
    for (ATabela->First(); !ATabela->Eof(); ATabela->Next())
        ALinha(*ATabela);
}

bool resumoTemLinhas(TMemTable *ATabela)
{
    bool tem = false;
    // The whole table is walked with its filter off, so rows that the window hides still count as
    // rows.
    percorrerResumo(ATabela, std::nullopt, [&tem](TMemTable &) { tem = true; });
    return tem;
}

QString textoResumo(const TMemTable &ATabela, const char *AColuna)
{
    // The value comes as the field displays it, not as its raw value.
    return ATabela.FieldByName(QString::fromLatin1(AColuna))->DisplayText();
}

// The amount of a service row: its price times its index, in cents.
QString valorResumo(const TMemTable &ATabela)
{
    return ServicoAdicional::ValorServicoText(
        ATabela.FieldByName(QStringLiteral("VALOR"))->AsFloat(),
        ATabela.FieldByName(QStringLiteral("INDICE"))->AsFloat());
}

// The six lines of an additional service, the member's indented by three blanks.
void linhasServicoResumo(const TMemTable &AServicos, const QString &ARecuo, QStringList &ALinhas)
{
    // Every label is padded to the same width so the colons line up under the fixed-pitch font.
    ALinhas << ARecuo + QStringLiteral("Serviço      : ") + textoResumo(AServicos, "SERVICO")
            << ARecuo + QStringLiteral("Valor        : ") + valorResumo(AServicos)
            << ARecuo + QStringLiteral("Data         : ") + textoResumo(AServicos, "DATA")
            << ARecuo + QStringLiteral("Utilização   : ") + textoResumo(AServicos, "UTILIZACAO")
            + u' ' + textoResumo(AServicos, "TIPO_UTILIZACAO")
            << ARecuo + QStringLiteral("Parcelas     : ") + textoResumo(AServicos, "PARCELAS")
            << ARecuo + QStringLiteral("1º Vencimento: ")
            + textoResumo(AServicos, "PRIMEIRO_VENCIMENTO");
}

} // namespace

TItemResumoContrato::TItemResumoContrato(QWidget *AParent)
    : TRectangle(AParent)
    , Informacao(new TMemo(this, QStringLiteral("Informacao")))
    , m_titulo(new TLabel(this, QStringLiteral("LabelTitulo")))
{
    setFillColor(TAlphaColors::White);
    setStrokeThickness(0);
    m_titulo->setAlign(TAlignLayout::Top);
    m_titulo->setMargins(4, 4, 4, 0);
    m_titulo->setFontBold(true);
    // The height is measured after the bold is set, so it fits one bold line plus 4 pixels.
    m_titulo->setHeight(QFontMetrics(m_titulo->font()).height() + 4);
    Informacao->setAlign(TAlignLayout::Client);
    Informacao->setMargins(0, 2, 0, 0);
    // "Courier New" is served by the fixed-pitch font of the application's resources.
    Informacao->setTextFont(MakeFont(QStringLiteral("Courier New"), 12));
    // Lines never wrap, so a long line brings the horizontal bar, which AlturaConteudo makes room
    // for.
    Informacao->setWordWrap(false);
    Informacao->setReadOnly(true);
    Informacao->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    Informacao->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

TItemResumoContrato::~TItemResumoContrato()
{
    Informacao->clear();
}

void TItemResumoContrato::SetTitulo(const QString &ATitulo)
{
    m_titulo->setText(ATitulo);
}

int TItemResumoContrato::AlturaConteudo(int ALargura) const
{
    const QStringList linhas = Informacao->lines();
    const QFontMetrics metricas(Informacao->font());
    int larguraTexto = 0;
    for (const QString &linha : linhas)
        larguraTexto = std::max(larguraTexto, metricas.horizontalAdvance(linha));
    const int moldura = 2 * Informacao->frameWidth();
    // The document margin is rounded up and counted on both sides, so a margin of 4.5 adds 10.
    const int margemDocumento = 2 * qCeil(Informacao->document()->documentMargin());
    // One line more than the text: the memo counts its margin against the last line.
    int altura = int(linhas.size() + 1) * metricas.lineSpacing() + moldura + margemDocumento;
    // A line wider than the block brings the horizontal bar, which takes room of its own.
    if (larguraTexto + moldura + margemDocumento > ALargura)
        altura += Informacao->horizontalScrollBar()->sizeHint().height();
    const QMargins tituloMargens = m_titulo->margins();
    const QMargins memoMargens = Informacao->margins();
    // Worked example: 5 lines with lineSpacing 18, frame 1 and margin 4 give 6*18 + 2 + 8 = 118
    // for the memo. The title, the margins of both widgets and, when the widest line plus 10
    // exceeds the width, the bar's height are added to that.
    return tituloMargens.top() + m_titulo->height() + tituloMargens.bottom() + memoMargens.top()
        + altura + memoMargens.bottom();
}

std::unique_ptr<TResumoContratoView> TResumoContratoView::New()
{
    return std::unique_ptr<TResumoContratoView>(new TResumoContratoView());
}

TResumoContratoView::~TResumoContratoView()
{
    TAppUtils::ClearVertScroll(m_vertScroll);
}

TResumoContratoView &TResumoContratoView::SetVertScroll(TVertScrollBox *AVertScroll)
{
    m_vertScroll = AVertScroll;
    return *this;
}

TResumoContratoView &TResumoContratoView::SetContratoPresenter(TContratoPresenter *APresenter)
{
    m_presenter = APresenter;
    return *this;
}

TResumoContratoView &TResumoContratoView::Execute()
{
    // Execute needs both the scroll box and the presenter set beforehand.
    if (!m_vertScroll || !m_presenter)
        TAppUtils::UtilsException(QStringLiteral("ERROR:Objeto não está carregado."));

    // The destructor calls endUpdate even when building a block raises. The QPointer skips that
    // call if the box was destroyed meanwhile.
    struct Atualizacao
    {
        explicit Atualizacao(TVertScrollBox *AScroll)
            : Scroll(AScroll)
        {
            Scroll->beginUpdate();
        }
        ~Atualizacao()
        {
            if (Scroll)
                Scroll->endUpdate();
        }
        QPointer<TVertScrollBox> Scroll;
    } atualizacao(m_vertScroll);

    // Earlier blocks are removed first, so calling Execute again does not stack the sections
    // twice.
    TAppUtils::ClearVertScroll(m_vertScroll);

    const TContratoPresenter &contrato = *m_presenter;
    if (resumoTemLinhas(contrato.DataSetDependenteContrato()))
        adicionarBloco(QStringLiteral("DEPENDENTES/SEGURADOS"), linhasDependentes());
    if (resumoTemLinhas(contrato.DataSetPeriodoContrato()))
        adicionarBloco(QStringLiteral("PERÍODOS DE VIGÊNCIA/PLANOS"), linhasPeriodos());
    // Addresses and contacts share one block, which is shown when either table has rows.
    if (resumoTemLinhas(contrato.DataSetEndereco()) || resumoTemLinhas(contrato.DataSetContato()))
        adicionarBloco(QStringLiteral("ENDEREÇOS/CONTATOS"), linhasEnderecosContatos());
    if (resumoTemLinhas(contrato.DataSetServicoContrato()))
        adicionarBloco(QStringLiteral("SERVIÇOS ADICIONAIS DO CONTRATO"), linhasServicosContrato());
    return *this;
}

void TResumoContratoView::adicionarBloco(const QString &ATitulo, const QStringList &ALinhas)
{
    auto *bloco = new TItemResumoContrato();
    // The name counts the box's controls before this block joins them: with two there already, it
    // becomes "ItemResumoContrato3".
    bloco->setObjectName(QStringLiteral("ItemResumoContrato")
                         + QString::number(m_vertScroll->controls().size() + 1));
    bloco->SetTitulo(ATitulo);
    // The lines are set before sizing, because AlturaConteudo measures them.
    bloco->Informacao->setLines(ALinhas);
    SetParentControl(bloco, m_vertScroll->content());
    bloco->setAlign(TAlignLayout::Top);
    bloco->setMargins(0, 0, 0, 8);
    // The width is the viewport's, so the height includes the horizontal bar whenever a line is
    // wider than the viewport.
    const int largura = m_vertScroll->viewport()->width();
    bloco->setSize(largura, bloco->AlturaConteudo(largura));
}

QStringList TResumoContratoView::linhasDependentes() const
{
    QStringList linhas;
    // The child tables are looked up once. Each member's children are then walked with that
    // member's ID_REGISTRO as their parent.
    TMemTable *beneficiarios = m_presenter->DataSetBeneficiarioDependenteContrato();
    TMemTable *servicos = m_presenter->DataSetServicoDependente();
    percorrerResumo(
        m_presenter->DataSetDependenteContrato(), std::nullopt, [&](TMemTable &ADependentes) {
            linhas << QStringLiteral("Nome         : ") + textoResumo(ADependentes, "PESSOA")
                   << QStringLiteral("Parentesco   : ") + textoResumo(ADependentes, "PARENTESCO")
                   << QStringLiteral("Idade        : ")
                    + TAppUtils::Idade(
                          ADependentes.FieldByName(QStringLiteral("DATA_NASCIMENTO"))->AsDateTime())
                   << QStringLiteral("Data Filiação: ")
                    + textoResumo(ADependentes, "DATA_FILIACAO");
            const std::int64_t idRegistro = CurrentIdRegistro(ADependentes);

            QStringList linhasBeneficiarios;
            percorrerResumo(beneficiarios, idRegistro, [&](TMemTable &ABeneficiarios) {
                linhasBeneficiarios << QStringLiteral("   Nome            : ")
                        + textoResumo(ABeneficiarios, "PESSOA")
                                    << QStringLiteral("   Parentesco      : ")
                        + textoResumo(ABeneficiarios, "PARENTESCO")
                                    << QStringLiteral("   (%) Participação: ")
                        + textoResumo(ABeneficiarios, "PERCENTUAL_PARTICIPACAO")
                                    << QStringLiteral("   Data Filiação   : ")
                        + textoResumo(ABeneficiarios, "DATA_INICIAL");
            });
            // The heading appears only when the member has at least one beneficiary.
            if (!linhasBeneficiarios.isEmpty())
                linhas << QStringLiteral("== BENEFICIÁRIOS ==") << linhasBeneficiarios;

            QStringList linhasServicos;
            percorrerResumo(servicos, idRegistro, [&](TMemTable &AServicos) {
                linhasServicoResumo(AServicos, QStringLiteral("   "), linhasServicos);
            });
            if (!linhasServicos.isEmpty())
                linhas << QStringLiteral("== SERVIÇOS ADICIONAIS AO DEPENDENTE/SEGURADO ==")
                       << linhasServicos;
            // An empty line separates one member from the next.
            linhas << QString();
        });
    return linhas;
}

QStringList TResumoContratoView::linhasPeriodos() const
{
    QStringList linhas;
    TMemTable *planos = m_presenter->DataSetPlanoPeriodoContrato();
    // Now is read once, so every plan is judged against the same instant.
    const TDateTime agora = Now();
    percorrerResumo(m_presenter->DataSetPeriodoContrato(), std::nullopt, [&](TMemTable &APeriodos) {
        linhas << QStringLiteral("Data do Contrato: ") + textoResumo(APeriodos, "DATA_CONTRATO");
        percorrerResumo(planos, CurrentIdRegistro(APeriodos), [&](TMemTable &APlanos) {
            const double dataFinal
                = APlanos.FieldByName(QStringLiteral("DATA_FINAL"))->AsDateTime().Value();
            // A DATA_FINAL value of 0 (no end date) counts as active, as does any end later than
            // now. An end at or before now shows DESATIVADO.
            const bool ativo = dataFinal == 0 || dataFinal > agora.Value();
            linhas << QStringLiteral("Plano           : ") + textoResumo(APlanos, "PLANO")
                   << QStringLiteral("Status          : ")
                    + (ativo ? QStringLiteral("ATIVO") : QStringLiteral("DESATIVADO"))
                   << QStringLiteral("Parcela Inicial : ") + textoResumo(APlanos, "PARCELA_INICIAL")
                   << QStringLiteral("1º Vencimento   : ")
                    + textoResumo(APlanos, "PRIMEIRO_VENCIMENTO")
                   << QStringLiteral("Valor do Plano  : ") + textoResumo(APlanos, "VALOR_PLANO")
                   << QStringLiteral("Valor da Parcela: ") + textoResumo(APlanos, "VALOR_PARCELA");
        });
        linhas << QString();
    });
    return linhas;
}

QStringList TResumoContratoView::linhasEnderecosContatos() const
{
    QStringList linhas;
    percorrerResumo(m_presenter->DataSetEndereco(), std::nullopt, [&](TMemTable &AEnderecos) {
        linhas << QStringLiteral("Tipo Endereço: ") + textoResumo(AEnderecos, "TIPO_ENDERECO")
               << QStringLiteral("Endereço     : ") + textoResumo(AEnderecos, "ENDERECO")
                + QStringLiteral(", ") + textoResumo(AEnderecos, "NUMERO");
        const QString complemento = textoResumo(AEnderecos, "COMPLEMENTO");
        // The complement line is left out when the field is empty.
        if (!complemento.isEmpty())
            linhas << QStringLiteral("Complemento  : ") + complemento;
        linhas << QStringLiteral("Bairro       : ") + textoResumo(AEnderecos, "BAIRRO")
               << QStringLiteral("Município/UF : ") + textoResumo(AEnderecos, "MUNICIPIO") + u'-'
                + textoResumo(AEnderecos, "UF")
               << QString();
    });
    percorrerResumo(m_presenter->DataSetContato(), std::nullopt, [&](TMemTable &AContatos) {
        linhas << QStringLiteral("Tipo do Contato: ") + textoResumo(AContatos, "TIPO_CONTATO")
               << QStringLiteral("Telefone       : ") + textoResumo(AContatos, "TELEFONE")
               << QStringLiteral("E-mail         : ") + textoResumo(AContatos, "INTERNET")
               << QString();
    });
    return linhas;
}

QStringList TResumoContratoView::linhasServicosContrato() const
{
    QStringList linhas;
    percorrerResumo(m_presenter->DataSetServicoContrato(), std::nullopt, [&](TMemTable &AServicos) {
        // Contract services have no indent, unlike a member's services, which are indented by
        // three blanks.
        linhasServicoResumo(AServicos, QString(), linhas);
        linhas << QString();
    });
    return linhas;
}
