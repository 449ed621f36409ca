#pragma once

#include "Common.Entity.Seguradora.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

// One draw number of the insurer's TIT file, as it is stored on the draw-number resource.
struct TTitNumeroSorteio
{
    QString Numero;
    int LoteDistribuicao = 0;
    QString FileName;
};

// Reads the insurer's TIT file of distributed draw numbers, from a local path or from the
// insurer's SFTP folder, and stores each number (POST /numero-sorteio). After a download the
// remote file is removed only once every number is stored. Runs on a worker; touches no control.
class TTitLayoutMapfre final
{
public:
    TTitLayoutMapfre() = default;
    static std::unique_ptr<TTitLayoutMapfre> New() { return std::make_unique<TTitLayoutMapfre>(); }

    TTitLayoutMapfre &SetFileName(const QString &AFileName);
    TTitLayoutMapfre &SetIsBaixarFTP(bool Value);
    // Any failure leaves IsSuccess false and raises
    // "WARNING:Não foi possível importar o arquivo.\r\n" followed by its own message.
    TTitLayoutMapfre &Execute();
    bool IsSuccess() const { return m_isSuccess; }

    // The draw numbers of the file's detail lines ("D" first), in file order. AFileName gives
    // each number's FileName: from the first "MCAP_II_TIT" on, the whole name when it lacks it.
    static std::vector<TTitNumeroSorteio> readNumeros(const QStringList &ALines,
                                                      const QString &AFileName);

    QString FileName;
    TSeguradoraEntity Seguradora;
    bool IsBaixarFTP = false;
    // Where the fingerprints of the servers' host keys are kept; empty: the transfer's own.
    QString KnownHostsFile;
    // The numbers of the last import.
    std::vector<TTitNumeroSorteio> Numeros;

private:
    void importar();

    bool m_isSuccess = false;
};
