#pragma once

#include "Shapes.h"

#include <QPointer>
#include <QString>
#include <QStringList>

#include <memory>

class TContratoPresenter;
class TLabel;
class TMemo;
class TVertScrollBox;

// One block of the contract summary: a bold title over a read-only memo in a fixed-pitch font,
// so that the padded labels of its lines stand in columns.
class TItemResumoContrato final : public TRectangle
{
    Q_OBJECT

public:
    explicit TItemResumoContrato(QWidget *AParent = nullptr);
    ~TItemResumoContrato() override;

    void SetTitulo(const QString &ATitulo);
    TMemo *Informacao;

    // The height that shows the title and every line of the memo at the given width, so the
    // block never scrolls inside the summary.
    int AlturaConteudo(int ALargura) const;

private:
    TLabel *m_titulo;
};

// Builds the summary group of the contract window: the open contract's members, periods and
// plans, holder's addresses and contacts and contract services as text blocks, read from the
// contract presenter's child tables as they stand in memory (unsaved rows included). Neither the
// scroll box nor the presenter is owned.
class TResumoContratoView final
{
public:
    static std::unique_ptr<TResumoContratoView> New();
    // Frees the blocks it left in the scroll box.
    ~TResumoContratoView();

    TResumoContratoView &SetVertScroll(TVertScrollBox *AVertScroll);
    TResumoContratoView &SetContratoPresenter(TContratoPresenter *APresenter);

    // Replaces whatever the scroll box holds by the summary's blocks; a block shows only when
    // its tables hold rows. Raises "ERROR:Objeto não está carregado." without a scroll box or a
    // presenter, and the failure of a table that lacks a column; every table's filter is put
    // back in every case.
    TResumoContratoView &Execute();

private:
    TResumoContratoView() = default;

    void adicionarBloco(const QString &ATitulo, const QStringList &ALinhas);
    QStringList linhasDependentes() const;
    QStringList linhasPeriodos() const;
    QStringList linhasEnderecosContatos() const;
    QStringList linhasServicosContrato() const;

    QPointer<TVertScrollBox> m_vertScroll;
    TContratoPresenter *m_presenter = nullptr;
};
