#pragma once

#include "Shapes.h"

#include <QString>
#include <QStringList>

#include <memory>

class TLabel;
class TMemo;
class TMemTable;
class TOrdemServicoPresenter;
class TVertScrollBox;

// One block of the order's summary: a bold title over a read-only memo of fixed-width lines.
class TItemResumoOrdemServico final : public TRectangle
{
public:
    explicit TItemResumoOrdemServico(QWidget *AOwner = nullptr);

    void SetTitulo(const QString &ATitulo);
    QString Titulo() const;
    TMemo *Informacao() const { return m_informacao; }

private:
    TLabel *m_titulo;
    TMemo *m_informacao;
};

// The read-only text summary of the order being edited, built from the rows its sub-forms hold
// now (unsaved changes included): the death record, the services with their trips and the
// payment lines, one block each, in the scroll box given. Neither the scroll box nor the
// presenter is owned; freeing the view empties the scroll box.
class TResumoOrdemServicoView final
{
public:
    static std::unique_ptr<TResumoOrdemServicoView> New();
    ~TResumoOrdemServicoView();

    TResumoOrdemServicoView &SetVertScroll(TVertScrollBox *AVertScroll);
    TResumoOrdemServicoView &SetOrdemServicoPresenter(TOrdemServicoPresenter *APresenter);
    // Rebuilds the summary from scratch; a table without rows gives no block, and every table
    // shows afterwards the rows it showed. Without scroll box or presenter raises
    // "ERROR:Objeto não está carregado." and leaves the scroll box alone.
    TResumoOrdemServicoView &Execute();

private:
    void limpar();
    void adicionarBloco(const QString &ATitulo, const QStringList &ALinhas);

    TVertScrollBox *m_vertScroll = nullptr;
    TOrdemServicoPresenter *m_presenter = nullptr;
};

// The lines of each block, a blank line after every record; empty for a missing or closed table
// or one without rows. Every row counts whatever the table's filter, which is put back.
QStringList ResumoObitoOrdemServico(TMemTable *AObitos);
QStringList ResumoServicosOrdemServico(TMemTable *AItens, TMemTable *ADeslocamentos);
QStringList ResumoFinanceiroOrdemServico(TMemTable *AFinanceiros);
