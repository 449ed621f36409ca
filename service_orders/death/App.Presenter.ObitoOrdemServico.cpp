/*
 * Fetches one service order's death records by the order's id, hands them once to a callback an
 * owner may register, then fills the presenter's table with them. The constructor's column list
 * gives each table column its name, its maximum length (0 for the masked ones) and its display
 * mask, such as dd/mm/yyyy for DATA_OBITO and hh:mm for the two times. The mutex guards only the
 * callback slot, which SetProcObitosLidos may fill from a thread other than the one running
 * loadRows.
 */
#include "App.Presenter.ObitoOrdemServico.h"

#include <utility>

ZUNTA_REGISTER_PRESENTER(TObitoOrdemServicoPresenter)

TObitoOrdemServicoPresenter::TObitoOrdemServicoPresenter()
    : TSubCadastroPresenterOf(QStringLiteral("TObitoOrdemServicoPresenter"),
                              { { "ID_ORDEM_SERVICO", 0, "0000000000" },
                                { "ID_PESSOA_CEMITERIO", 0, "0000000000" },
                                { "ID_PESSOA_FALECIDO", 0, "0000000000" },
                                { "LISTA_RELIGIAO", 0, "0000000000" },
                                { "DATA_OBITO", 0, "dd/mm/yyyy" },
                                { "LOCAL_OBITO", 100 },
                                { "CAUSA_OBITO", 100 },
                                { "TAMANHO", 0, ",0.00" },
                                { "PESO", 0, ",0.00" },
                                { "PARTICULARIDADE", 300 },
                                { "CERTIDAO_OBITO", 100 },
                                { "MEDICO", 100 },
                                { "CRM", 30 },
                                { "FUMDEC", 30 },
                                { "RESPONSAVEL_FUMDEC", 100 },
                                { "LOCAL_VELORIO", 100 },
                                { "HORARIO_VELORIO", 0, "hh:mm" },
                                { "HORARIO_SEPULTAMENTO", 0, "hh:mm" },
                                { "OBSERVACAO", 300 },
                                { "CEMITERIO", 100 },
                                { "FALECIDO", 100 },
                                { "RELIGIAO", 100 },
                                { "CADASTRO_OBITO", 100 },
                                { "DECLARACAO_OBITO", 100 },
                                { "IS_CORPO_NECROPSIADO" } })
{ }

void TObitoOrdemServicoPresenter::SetProcObitosLidos(TProcObitosLidos AProc)
{
    const std::lock_guard lock(m_procObitosLidosMutex);
    m_procObitosLidos = std::move(AProc);
}

void TObitoOrdemServicoPresenter::loadRows()
{
    const std::int64_t idOrdemServico = IdPrincipal;
    const std::optional<TObjectList<TObitoOrdemServicoDto>> rows
        = service().fillObitoOrdemServico(idOrdemServico);
    TProcObitosLidos lidos;
    {
        const std::lock_guard lock(m_procObitosLidosMutex);
        // Exchanged under the lock, so a callback serves one read at most, and it is dropped even
        // when the read brings no list.
        lidos = std::exchange(m_procObitosLidos, nullptr);
    }
    // Run outside the lock: a callback that set another callback would otherwise block on the
    // non-recursive mutex.
    if (lidos && rows)
        lidos(idOrdemServico, *rows);
    fillDataSetInfo(rows ? &*rows : nullptr);
}

void TObitoOrdemServicoPresenter::afterUpdateInfoRegistroFK()
{
    fillColumnFromControl(QStringLiteral("RELIGIAO"), QStringLiteral("EditListaReligiao"));
    fillColumnFromControl(QStringLiteral("CEMITERIO"), QStringLiteral("EditPessoaCemiterio"));
    fillColumnFromControl(QStringLiteral("FALECIDO"), QStringLiteral("EditPessoaFalecido"));
}
