#include "App.Adapter.Frame.PlanoDependenteContrato.h"

#include "App.Base.Presenter.Of.h"
#include "App.Lib.Application.h"
#include "App.Lib.FrameList.h"
#include "App.Lib.ItemControl.h"
#include "App.Lib.ManagerControls.h"
#include "App.Lib.Theme.h"

#include "CheckBox.h"
#include "DateEdit.h"
#include "Edit.h"
#include "Events.h"
#include "Label.h"
#include "MemTable.h"
#include "ScrollBox.h"
#include "Shapes.h"

#include <utility>

TPlanoDependenteContratoFrameAdapter::TPlanoDependenteContratoFrameAdapter(QWidget *AOwner,
                                                                           const QString &name)
    : TFrameBaseAdapterCadastro(AOwner, name)
    , m_managerControls(std::make_unique<TManagerControl>())
{
    LayoutButtons->setVisible(false);
    LabelDescricao = AddLabel(QStringLiteral("LabelDescricao"), QString(), 184, 8);
    CheckBoxIsAtivo = new TCheckBox(LayoutBackground, QStringLiteral("CheckBoxIsAtivo"));
    CheckBoxIsAtivo->setPosition(150, 8);
    CheckBoxIsAtivo->setSize(24, 19);
    LabelDataInicial = AddLabel(QStringLiteral("LabelDataInicial"), QString(), 184, 36);
    DateEditDataInicial = new TDateEdit(LayoutBackground, QStringLiteral("DateEditDataInicial"));
    DateEditDataInicial->setPosition(184, 54);
    DateEditDataInicial->setSize(120, 26);
    LabelDataFinal = AddLabel(QStringLiteral("LabelDataFinal"), QString(), 316, 36);
    DateEditDataFinal = new TDateEdit(LayoutBackground, QStringLiteral("DateEditDataFinal"));
    DateEditDataFinal->setPosition(316, 54);
    DateEditDataFinal->setSize(120, 26);
    LabelMotivo = AddLabel(QStringLiteral("LabelMotivo"), QString(), 448, 36);
    EditMotivo = new TEdit(LayoutBackground, QStringLiteral("EditMotivo"));
    EditMotivo->setPosition(448, 54);
    EditMotivo->setSize(260, 26);
    setSize(width(), 90);
    SetupLabels();
    // The labels took their places for the screen: the box goes before the description and
    // each control under its caption.
    CheckBoxIsAtivo->setPosition(LabelDescricao->x(), LabelDescricao->y());
    LabelDescricao->setPositionX(LabelDescricao->x() + 28);
    LabelDescricao->setSize(420, LabelDescricao->height());
    const int left = CheckBoxIsAtivo->x();
    const int captionY = LabelDataInicial->y();
    int x = left;
    for (auto [caption, control] :
         { std::pair<TLabel *, QWidget *> { LabelDataInicial, DateEditDataInicial },
           { LabelDataFinal, DateEditDataFinal },
           { LabelMotivo, EditMotivo } }) {
        caption->move(x, captionY);
        control->move(x, captionY + caption->height() + 2);
        x += control->width() + 12;
    }

    m_managerControls->SetProcFillListControl([this] {
        TManagerControl &manager = *m_managerControls;
        manager.Bind(CheckBoxIsAtivo, QString()).Default(QStringLiteral("TRUE"));
        manager.Bind(DateEditDataInicial, QStringLiteral("Data Inicial"))
            .MaxLength(10)
            .Caption(LabelDataInicial);
        manager.Bind(DateEditDataFinal, QStringLiteral("Data Final"))
            .MaxLength(10)
            .Caption(LabelDataFinal);
        manager.Bind(EditMotivo, QStringLiteral("Motivo do Encerramento"))
            .Lookup(QStringLiteral("TPesquisaMotivo"), QStringLiteral("09"))
            .Upper()
            .MaxLength(100)
            .Caption(LabelMotivo);
    });
    // Every change, also one made by code, goes through the check handler.
    connect(CheckBoxIsAtivo, &QCheckBox::toggled, this, [this] {
        RunGuarded([this] { CheckBoxIsAtivoChange(); });
    });
    m_managerControls->Clear();
    CheckBoxIsAtivoChange();
}

TPlanoDependenteContratoFrameAdapter::~TPlanoDependenteContratoFrameAdapter() = default;

TItemControl *
TPlanoDependenteContratoFrameAdapter::FindItemControl(const QString &AComponentName) const
{
    return m_managerControls->FindItemControl(AComponentName);
}

void TPlanoDependenteContratoFrameAdapter::CheckBoxIsAtivoChange()
{
    const bool ativo = CheckBoxIsAtivo->isChecked();
    RectangleColorStatus->setFillColor(
        ativo ? AtivoColor
              : TApplicationZunta::GetInstance().ThemeApp().ColorFinanceiro().TipoDespesa);
    for (const char *name : { "DateEditDataInicial", "DateEditDataFinal", "EditMotivo" }) {
        TItemControl *item = FindItemControl(QLatin1String(name));
        if (!ativo)
            item->Clear();
        item->Control()->setEnabled(ativo);
    }
    if (!NaoVerificarSelecao && ProcSelectParcela)
        ProcSelectParcela(this);
    NaoVerificarSelecao = false;
}

TPlanoDependenteContratoFrameAdapter *TPlanoDependenteContratoFrameAdapter::New(
    QWidget *AParent, TMemTable &ADataSet, const QString &ADescricao, TProcFrame ASelecionar)
{
    auto *row = new TPlanoDependenteContratoFrameAdapter(AParent);
    const auto field
        = [&ADataSet](const QString &AColumn) { return ADataSet.FieldByName(AColumn); };
    const TField *id = field(QStringLiteral("ID"));
    row->Tag = id->AsLargeInt();
    row->TagString = id->DisplayText();
    row->LabelID->setText(id->DisplayText());
    row->LabelDescricao->setText(field(ADescricao)->AsString());
    row->ProcSelectParcela = std::move(ASelecionar);
    row->IdPessoa = field(QStringLiteral("ID_PESSOA"))->AsLargeInt();
    row->IdPlano = field(QStringLiteral("ID_PLANO"))->AsLargeInt();
    row->PrimeiroVencimento = field(QStringLiteral("PRIMEIRO_VENCIMENTO"))->AsDateTime();
    row->FindItemControl(QStringLiteral("DateEditDataInicial"))
        ->SetValueControl(field(QStringLiteral("DATA_INICIAL"))->DisplayText());
    row->FindItemControl(QStringLiteral("DateEditDataFinal"))
        ->SetValueControl(field(QStringLiteral("DATA_FINAL"))->DisplayText());
    const std::int64_t motivo = field(QStringLiteral("ID_MOTIVO"))->AsLargeInt();
    if (motivo > 0)
        row->FindItemControl(QStringLiteral("EditMotivo"))
            ->SetValueControl(QString::number(motivo));
    if (field(QStringLiteral("IS_DESATIVADO"))->AsBoolean()) {
        row->NaoVerificarSelecao = true;
        row->CheckBoxIsAtivo->setChecked(false);
    }
    return row;
}

QList<TPlanoDependenteContratoFrameAdapter *>
TPlanoDependenteContratoFrameAdapter::RowsOf(TVertScrollBox *ABox)
{
    QList<TPlanoDependenteContratoFrameAdapter *> linhas;
    for (QWidget *control : ABox->controls())
        if (auto *row = qobject_cast<TPlanoDependenteContratoFrameAdapter *>(control))
            linhas << row;
    return linhas;
}

void TPlanoDependenteContratoFrameAdapter::aplicarSelecao(TMemTable &ATrabalho,
                                                          const QString &AFiltro,
                                                          QStringList *ARemovidos)
{
    const bool marcado = CheckBoxIsAtivo->isChecked();
    if (ATrabalho.Active()) {
        ATrabalho.SetFilter(AFiltro);
        ATrabalho.SetFiltered(true);
        if (ATrabalho.RecordCount() > 0) {
            ATrabalho.First();
            ATrabalho.Edit();
            ATrabalho.FieldByName(QStringLiteral("IS_DESATIVADO"))->SetAsBoolean(!marcado);
            ATrabalho.Post();
        }
        ATrabalho.SetFilter(QString());
        ATrabalho.SetFiltered(false);
    }
    if (Tag <= 0 || !ARemovidos)
        return;
    const QString id = QString::number(Tag);
    if (marcado)
        ARemovidos->removeAll(id);
    else if (!ARemovidos->contains(id))
        ARemovidos->append(id);
}

void TPlanoDependenteContratoFrameAdapter::OferecerVinculos(TMemTable &ATrabalho,
                                                            TMemTable *AOrigem,
                                                            const TOferta &AOferta)
{
    if (AOrigem && AOrigem->Active()) {
        const TDataSetFilterKeeper keeper(*AOrigem);
        for (AOrigem->First(); !AOrigem->Eof(); AOrigem->Next()) {
            try {
                const auto [filtro, vinculo] = AOferta(*AOrigem);
                ATrabalho.SetFilter(filtro);
                ATrabalho.SetFiltered(true);
                if (ATrabalho.RecordCount() == 0)
                    AcrescentarVinculo(ATrabalho, vinculo);
            } catch (const std::exception &) {
                if (ATrabalho.State() != TDataSetState::Browse)
                    ATrabalho.Cancel();
            }
        }
    }
    ATrabalho.SetFilter(QString());
    ATrabalho.SetFiltered(false);
}

void TPlanoDependenteContratoFrameAdapter::MostrarVinculos(TFrameList &ALista,
                                                           TVertScrollBox *ABox,
                                                           TBasePresenter *APresenter,
                                                           const QString &ADescricao,
                                                           TProcFrame ASelecionar)
{
    ALista.SetVertScroll(ABox);
    ALista.SetPresenter(APresenter);
    ALista.SetProcFillFrameItem(
        [ABox, ADescricao, ASelecionar](TMemTable &ADataSet, TFrameBaseAdapter *&AFrame) {
            AFrame = New(ABox, ADataSet, ADescricao, ASelecionar);
        });
    ALista.ClearList();
    ALista.SetDataSetToFrame(true);
}

void TPlanoDependenteContratoFrameAdapter::AcrescentarVinculo(TMemTable &ATrabalho,
                                                              const TVinculoOferecido &AVinculo)
{
    ATrabalho.Append();
    ATrabalho.FieldByName(QStringLiteral("ID_PLANO"))->SetAsLargeInt(AVinculo.IdPlano);
    ATrabalho.FieldByName(QStringLiteral("PRIMEIRO_VENCIMENTO"))
        ->SetAsDateTime(AVinculo.PrimeiroVencimento);
    ATrabalho.FieldByName(AVinculo.ColunaDescricao)->SetAsString(AVinculo.Descricao);
    ATrabalho.FieldByName(QStringLiteral("ID_PESSOA"))->SetAsLargeInt(AVinculo.IdPessoa);
    ATrabalho.FieldByName(QStringLiteral("IS_DESATIVADO"))->SetAsBoolean(!AVinculo.Ativo);
    if (AVinculo.Ativo)
        ATrabalho.FieldByName(QStringLiteral("DATA_INICIAL"))->SetAsDateTime(Date());
    ATrabalho.Post();
}
