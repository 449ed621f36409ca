#pragma once

class TFrameBaseAdapter;
class TMemTable;

// A row the client's table numbers itself (a payment line, a new renegotiation instalment, a
// history or charge row) is known by its ID_REGISTRO, negative for the rows made here: its frame
// keeps it, carries it as its tag text and shows it whole, without the sign, as "0000000000".
void MostrarIdRegistro(TFrameBaseAdapter &AFrame, const TMemTable &ADataSet);
