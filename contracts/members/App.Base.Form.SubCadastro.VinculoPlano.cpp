#include "App.Base.Form.SubCadastro.VinculoPlano.h"

#include "App.Lib.FrameList.h"
#include "App.Lib.ManagerControls.h"
#include "App.Lib.TableWalk.h"
#include "App.Presenter.Contrato.h"
#include "App.Presenter.PlanoDependenteContrato.h"
#include "Common.Lib.Utils.h"

#include "Align.h"
#include "DateEdit.h"
#include "Layouts.h"
#include "MemTable.h"
#include "ScrollBox.h"
#include "Shapes.h"
#include "SpeedButton.h"

#include <utility>

TFormBaseSubCadastroVinculoPlano::TFormBaseSubCadastroVinculoPlano(const QString &AClassName,
                                                                   QWidget *AParent,
                                                                   const QString &AHeaderName)
    : TFormBaseSubCadastro(AClassName, AParent)
    , m_planoDependenteContratoPresenter(
          TBasePresenter::Create<TPlanoDependenteContratoPresenter>())
    , m_frameListPlanoDependenteContrato(std::make_unique<TFrameList>())
{
    VertScrollBoxPlanoDependenteContrato = new TVertScrollBox(
        LayoutControls, QStringLiteral("VertScrollBoxPlanoDependenteContrato"));
    // Shown in the record area in place of the fields, as wide as they are.
    VertScrollBoxPlanoDependenteContrato->setAlign(TAlignLayout::Client);
    VertScrollBoxPlanoDependenteContrato->setVisible(false);
    const auto cabecalho
        = TPlanoDependenteContratoFrameAdapter::NovoCabecalho(LayoutControls, AHeaderName);
    m_cabecalhoVinculos = cabecalho.Rectangle;
    ButtonMarcar = cabecalho.ButtonMarcar;
    ButtonMarcar->OnClick = [this](QObject *) { ButtonMarcarClick(); };
    ButtonDesmarcar = cabecalho.ButtonDesmarcar;
    ButtonDesmarcar->OnClick = [this](QObject *) { ButtonDesmarcarClick(); };
}

TFormBaseSubCadastroVinculoPlano::~TFormBaseSubCadastroVinculoPlano()
{
    // The rows go before the list and the presenter they refer to.
    m_frameListPlanoDependenteContrato->ClearList();
    m_frameListPlanoDependenteContrato.reset();
    m_planoDependenteContratoPresenter.reset();
}

void TFormBaseSubCadastroVinculoPlano::ButtonMarcarClick()
{
    if (!IsReadOnly())
        TPlanoDependenteContratoFrameAdapter::MarcarTodos(VertScrollBoxPlanoDependenteContrato,
                                                          true);
}

void TFormBaseSubCadastroVinculoPlano::ButtonDesmarcarClick()
{
    if (!IsReadOnly())
        TPlanoDependenteContratoFrameAdapter::MarcarTodos(VertScrollBoxPlanoDependenteContrato,
                                                          false);
}

void TFormBaseSubCadastroVinculoPlano::afterEnabledControls()
{
    TFormBaseSubCadastro::afterEnabledControls();
    // A record only shown ticks nothing: its rows take no input either.
    ButtonMarcar->setEnabled(!IsReadOnly());
    ButtonDesmarcar->setEnabled(!IsReadOnly());
}

void TFormBaseSubCadastroVinculoPlano::checkSave()
{
    TFormBaseSubCadastro::checkSave();
    TPlanoDependenteContratoFrameAdapter::ConferirLinhas(linhasPlanoDependente());
}

void TFormBaseSubCadastroVinculoPlano::limparVinculos()
{
    m_escolhasIniciais.clear();
    m_escolhasPendentes.clear();
    m_trabalhoNovo = false;
    m_frameListPlanoDependenteContrato->ClearList();
    TMemTable &trabalho = m_planoDependenteContratoPresenter->DataSetInfo();
    if (trabalho.Active())
        trabalho.EmptyDataSet();
    m_planoDependenteContratoPresenter->ManagerControls().Clear();
}

TMemTable &TFormBaseSubCadastroVinculoPlano::trabalhoVinculos() const
{
    TMemTable &trabalho = m_planoDependenteContratoPresenter->DataSetInfo();
    if (!trabalho.Active())
        trabalho.Open();
    return trabalho;
}

TMemTable *TFormBaseSubCadastroVinculoPlano::vinculosContrato() const
{
    TMemTable *links
        = m_contratoPresenter ? m_contratoPresenter->DataSetPlanoDependenteContrato() : nullptr;
    if (links && !links->Active())
        links->Open();
    return links;
}

void TFormBaseSubCadastroVinculoPlano::lerVinculosSalvos(std::int64_t AIdPrincipal,
                                                         bool AFilterIdPlanoPeriodo)
{
    TPlanoDependenteContratoPresenter &presenter = *m_planoDependenteContratoPresenter;
    presenter.IdPrincipal = AIdPrincipal;
    presenter.FilterIdPlanoPeriodo = AFilterIdPlanoPeriodo;
    presenter.FilterIdContrato = false;
    try {
        // Off the main thread, as a list's read: the window paints its busy sign meanwhile, and
        // the clerk's input waits for the rows it is meant for.
        const TBusySign busy(topWindow());
        TBasePresenter::runOffMainThread([&presenter] { presenter.findByFilterToDataSet(); });
    } catch (...) {
        // Without the saved links every stored link would be offered as new, and ticked it would
        // be sent a second time: the check-list is refused until they can be read.
        presenter.IdPrincipal = 0;
        TMemTable &trabalho = presenter.DataSetInfo();
        if (trabalho.Active())
            trabalho.EmptyDataSet();
        throw;
    }
}

void TFormBaseSubCadastroVinculoPlano::encherVinculos(
    const std::function<bool(TMemTable &ALinks)> &APertence,
    std::int64_t AIdPrincipal,
    bool AFilterIdPlanoPeriodo)
{
    TMemTable &trabalho = trabalhoVinculos();
    trabalho.SetFilter(QString());
    trabalho.SetFiltered(false);
    if (trabalho.RecordCount() > 0)
        return;
    m_escolhasIniciais.clear();
    m_trabalhoNovo = true;
    // A row the other check-list wrote for a member or plan it left unticked, never stored,
    // stands for no link. Over such rows alone the record's stored links are still to be read:
    // one of them may be a stored link the contract's read left out, which the unticked row would
    // pass for.
    bool algumVinculo = false;
    if (TMemTable *links = vinculosContrato())
        ForEachWholeRow(*links, [&] {
            if (!APertence(*links))
                return;
            TUtils::CopyInfoItemDataSet(*links, trabalho);
            algumVinculo = algumVinculo
                || links->FieldByName(QStringLiteral("ID"))->AsLargeInt() > 0
                || !links->FieldByName(QStringLiteral("IS_DESATIVADO"))->AsBoolean();
        });
    if (algumVinculo || AIdPrincipal <= 0)
        return;
    trabalho.EmptyDataSet();
    lerVinculosSalvos(AIdPrincipal, AFilterIdPlanoPeriodo);
}

void TFormBaseSubCadastroVinculoPlano::mostrarVinculos(
    const QString &ADescricao, TPlanoDependenteContratoFrameAdapter::TFiltroVinculo AFiltro)
{
    const QHash<QString, TEscolha> atuais = escolhasDoTrabalho();
    for (auto it = atuais.cbegin(); it != atuais.cend(); ++it)
        if (!m_escolhasIniciais.contains(it.key()))
            m_escolhasIniciais.insert(it.key(), it.value());
    aplicarEscolhas(m_escolhasPendentes);
    m_escolhasPendentes.clear();
    // Only a table filled just now was built from the contract as it stands; over one kept from
    // before, the contract's changes since are still to follow.
    if (std::exchange(m_trabalhoNovo, false))
        keepWorkingCopySources();
    TPlanoDependenteContratoFrameAdapter::MostrarVinculos(*m_frameListPlanoDependenteContrato,
                                                          VertScrollBoxPlanoDependenteContrato,
                                                          m_planoDependenteContratoPresenter.get(),
                                                          ADescricao,
                                                          std::move(AFiltro));
}

void TFormBaseSubCadastroVinculoPlano::gravarVinculos(
    const std::function<TPlanoDependenteContratoFrameAdapter::TVinculoPlano(
        const TPlanoDependenteContratoFrameAdapter &ARow)> &AVinculo)
{
    TMemTable *links = vinculosContrato();
    if (!links)
        return;
    // The rows' dates were checked by checkSave, before the save marked anything.
    for (const TPlanoDependenteContratoFrameAdapter *row : linhasPlanoDependente())
        row->gravarVinculo(*links, AVinculo(*row), m_listPlanoDependenteContratoRemove);
}

QList<TPlanoDependenteContratoFrameAdapter *>
TFormBaseSubCadastroVinculoPlano::linhasPlanoDependente() const
{
    return TPlanoDependenteContratoFrameAdapter::RowsOf(VertScrollBoxPlanoDependenteContrato);
}

void TFormBaseSubCadastroVinculoPlano::workingCopySources(std::vector<TMemTable *> &ATables) const
{
    if (!m_contratoPresenter)
        return;
    ATables.push_back(m_contratoPresenter->DataSetPlanoDependenteContrato());
    ATables.push_back(m_contratoPresenter->DataSetPlanoPeriodoContrato());
    ATables.push_back(m_contratoPresenter->DataSetDependenteContrato());
}

bool TFormBaseSubCadastroVinculoPlano::refreshWorkingCopy()
{
    const QList<TPlanoDependenteContratoFrameAdapter *> linhas = linhasPlanoDependente();
    // A check-list never built is built by the save from the tables as they stand.
    if (linhas.isEmpty())
        return true;
    for (const TPlanoDependenteContratoFrameAdapter *row : linhas)
        if (row->DateEditDataInicial->holdsInvalidDate()
            || row->DateEditDataFinal->holdsInvalidDate())
            return false;
    QHash<QString, TEscolha> escolhas;
    const QHash<QString, TEscolha> atuais = escolhasDoTrabalho();
    for (auto it = atuais.cbegin(); it != atuais.cend(); ++it)
        if (m_escolhasIniciais.value(it.key()) != it.value()
            || !m_escolhasIniciais.contains(it.key()))
            escolhas.insert(it.key(), it.value());
    limparVinculos();
    // Kept until the rebuilt rows are shown: a rebuild whose read fails puts them back on the
    // next one (the group shown again, or the save).
    m_escolhasPendentes = escolhas;
    prepararPlanoDependenteContrato();
    return true;
}

void TFormBaseSubCadastroVinculoPlano::mostrarGrupoVinculos()
{
    // Rows already built stay as the clerk left them (a date typed in part too): only what
    // changed in the contract since builds them again.
    if (!linhasPlanoDependente().isEmpty()) {
        followWorkingCopySources();
        return;
    }
    prepararPlanoDependenteContrato();
}

namespace {

QString nomeDoVinculo(const TMemTable &ATrabalho)
{
    const auto inteiro = [&ATrabalho](const char *AColumn) {
        return ATrabalho.FieldByName(QLatin1String(AColumn))->AsLargeInt();
    };
    if (inteiro("ID") > 0)
        return QStringLiteral("id:") + QString::number(inteiro("ID"));
    return QStringLiteral("%1:%2:%3:%4:%5:%6:%7")
        .arg(inteiro("ID_DEPENDENTE_CONTRATO"))
        .arg(inteiro("ID_REGISTRO_DEPENDENTE"))
        .arg(inteiro("ID_PLANO_PERIODO_CONTRATO"))
        .arg(inteiro("ID_REGISTRO_PLANO_PERIODO"))
        .arg(inteiro("ID_PLANO"))
        .arg(
            int(double(ATrabalho.FieldByName(QStringLiteral("PRIMEIRO_VENCIMENTO"))->AsDateTime())))
        .arg(inteiro("ID_PESSOA"));
}

} // namespace

QHash<QString, TFormBaseSubCadastroVinculoPlano::TEscolha>
TFormBaseSubCadastroVinculoPlano::escolhasDoTrabalho()
{
    QHash<QString, TEscolha> escolhas;
    TMemTable &trabalho = trabalhoVinculos();
    ForEachWholeRow(trabalho, [&] {
        const auto field = [&trabalho](const char *AColumn) {
            return trabalho.FieldByName(QLatin1String(AColumn));
        };
        escolhas.insert(nomeDoVinculo(trabalho),
                        TEscolha { field("IS_DESATIVADO")->AsBoolean(),
                                   field("DATA_INICIAL")->AsDateTime(),
                                   field("DATA_FINAL")->AsDateTime(),
                                   field("ID_MOTIVO")->AsLargeInt(),
                                   field("MOTIVO")->AsString() });
    });
    return escolhas;
}

void TFormBaseSubCadastroVinculoPlano::aplicarEscolhas(const QHash<QString, TEscolha> &AEscolhas)
{
    if (AEscolhas.isEmpty())
        return;
    TMemTable &trabalho = trabalhoVinculos();
    ForEachWholeRow(trabalho, [&] {
        const auto escolha = AEscolhas.constFind(nomeDoVinculo(trabalho));
        if (escolha == AEscolhas.cend())
            return;
        const auto field = [&trabalho](const char *AColumn) {
            return trabalho.FieldByName(QLatin1String(AColumn));
        };
        trabalho.Edit();
        field("IS_DESATIVADO")->SetAsBoolean(escolha->Desativado);
        field("DATA_INICIAL")->SetAsDateTime(escolha->DataInicial);
        field("DATA_FINAL")->SetAsDateTime(escolha->DataFinal);
        field("ID_MOTIVO")->SetAsLargeInt(escolha->IdMotivo);
        field("MOTIVO")->SetAsString(escolha->Motivo);
        trabalho.Post();
    });
}
