#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <vector>

// Reading the insurer's TIT file of distributed draw numbers, apart from where the file comes
// from and where the numbers go: bytes to lines, lines to draw numbers. Plain functions of their
// input, safe on any bytes.

// One draw number of the insurer's TIT file, as it is stored on the draw-number resource.
struct TTitNumeroSorteio
{
    QString Numero;
    int LoteDistribuicao = 0;
    QString FileName;
};

// What the lines of a TIT file give.
struct TTitLeitura
{
    // Lines left once blanks and control characters are taken off both ends of the whole text.
    int QuantidadeLinhas = 0;
    // The numbers of the detail lines ("D" first), in file order.
    std::vector<TTitNumeroSorteio> Numeros;
    // Detail lines whose number is not exactly eight digits, by their line number in the file
    // (from 1); they give no number.
    QList<int> LinhasIgnoradas;
};

// Width of the draw number of a detail line (positions 35-42).
inline constexpr int TitTamanhoNumero = 8;

// The lines of an insurer text file: a byte-order mark selects its encoding, otherwise
// Windows-1252; line breaks of any kind, and a break after the last line opens no empty line.
QStringList MapfreFileLines(const QByteArray &ABytes);

// The draw numbers of the file's lines as MapfreFileLines gives them. AFileName gives each
// number's FileName: from the first "MCAP_II_TIT" on, the whole name when it lacks it.
TTitLeitura LerArquivoTit(const QStringList &ALines, const QString &AFileName);
