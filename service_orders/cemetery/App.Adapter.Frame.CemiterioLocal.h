#pragma once

#include "App.Base.Adapter.Cadastro.h"
#include "AlphaColor.h"

#include <optional>

// A row of the plot list: the plot, where it lies, its type and status (the status bar coloured
// by the status), its contractor and the deceased using it.
class TCemiterioLocalFrameAdapter final : public TFrameBaseAdapterCadastro
{
    Q_OBJECT

public:
    explicit TCemiterioLocalFrameAdapter(QWidget *AOwner = nullptr, const QString &name = {});

    TLabel *LabelDescricao;
    TLabel *LabelTitleCemiterioBloco;
    TLabel *LabelCemiterioBloco;
    TLabel *LabelTitleDescricaoTipo;
    TLabel *LabelDescricaoTipo;
    TLabel *LabelTitleDescricaoStatus;
    TLabel *LabelDescricaoStatus;
    TLabel *LabelTitleContratante;
    TLabel *LabelContratante;
    TLabel *LabelTitleFalecido;
    TLabel *LabelFalecido;

    // The bar's colour of a status description, exactly as written ("LIVRE", "OCUPADO",
    // "RESERVADO", "LIBERADO"); none for any other.
    static std::optional<TAlphaColor> CorStatus(const QString &ADescricaoStatus);

protected:
    void fillRow(const TMemTable &ADataSet) override;
};
