#pragma once

#include "App.Lib.Layout.Mapfre.Tit.Leitura.h"
#include "Common.Entity.Seguradora.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>

// Reads the insurer's TIT file of distributed draw numbers, from a local path or from the
// insurer's SFTP folder, and stores each number (POST /numero-sorteio). Numbers the back end
// already holds for their distribution batch are skipped, so an import that stopped part-way is
// completed by running it again. After a download the remote file is removed only once every
// number of the file is stored. Runs on a worker; touches no control.
class TTitLayoutMapfre final
{
public:
    TTitLayoutMapfre() = default;
    static std::unique_ptr<TTitLayoutMapfre> New() { return std::make_unique<TTitLayoutMapfre>(); }

    TTitLayoutMapfre &SetFileName(const QString &AFileName);
    TTitLayoutMapfre &SetIsBaixarFTP(bool Value);
    // Any failure leaves IsSuccess false and raises
    // "WARNING:Não foi possível importar o arquivo.\r\n" followed by its own message and, once
    // numbers were stored, how many.
    TTitLayoutMapfre &Execute();
    bool IsSuccess() const { return m_isSuccess; }
    // What the last successful import did, as the message to show: the numbers stored and
    // skipped, the lines passed over and a remote file that could not be removed.
    QString Mensagem() const;

    QString FileName;
    TSeguradoraEntity Seguradora;
    bool IsBaixarFTP = false;
    // Where the fingerprints of the servers' host keys are kept; empty: the transfer's own.
    QString KnownHostsFile;
    // Called on the worker while the numbers are stored: how many of how many new ones.
    std::function<void(int AAtual, int ATotal)> OnProgresso;

    // The last import: the numbers of the file, those stored now, those the back end held
    // already, the detail lines without a valid number, and why the remote file stayed (empty
    // when it was removed or there was none).
    std::vector<TTitNumeroSorteio> Numeros;
    int QuantidadeGravados = 0;
    int QuantidadeExistentes = 0;
    QList<int> LinhasIgnoradas;
    QString FalhaRemocao;

private:
    void importar();

    bool m_isSuccess = false;
};
