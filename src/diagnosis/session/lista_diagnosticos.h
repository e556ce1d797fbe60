#pragma once

#include "diagnosis/model/lista_objetos.h"
#include "diagnosis/session/diagnostico.h"

#include <QString>

namespace travenix {

enum class TTipoListaDiagnostico : quint8 {
    ldBuscaAutomaticaCategoria,
    ldBuscaAutomaticaSistema,
    ldUltimosSistemas
};

// Diagnosis records in order: the systems last tested, or the candidates of an automatic
// search, whose cursor is the search position.
class TListaDiagnosticos : public TListaObjetos<TClassDiagnostico> {
public:
    // A history file keeps at most this many records: the newest ones.
    static constexpr int MaxDiagnosticosArquivo = 20;

    explicit TListaDiagnosticos(TTipoListaDiagnostico ATipo) : FTipo(ATipo) {}

    TTipoListaDiagnostico Tipo() const { return FTipo; }
    quint16 Index() const { return FIndex; }
    void SetIndex(quint16 v) { FIndex = v; }

    // Appends the records of a history file. False, keeping what was read until then, when
    // the file is missing, damaged or holds a value of the wrong kind. Never raises.
    bool LoadFromFileIni(const QString& AFileName);
    // Writes the newest records (at most 20) to a history file. The previous file stays whole
    // until the new one is complete. False when the file could not be written. Never raises.
    bool SaveToFileIni(const QString& AFileName) const;

    // Moves the cursor to the first record and gives it (nullptr on an empty list).
    TClassDiagnostico* Primeiro();
    // Advances and gives the record; nullptr, leaving the cursor, when already at the last.
    TClassDiagnostico* Proximo();
    // The record at the cursor, or nullptr when the cursor is on none.
    TClassDiagnostico* Atual() const;
    // The cursor is at the last record (or the list is empty).
    bool Ultimo() const;

    void LimpaComunicou();
    int QtdSistemasOk() const;
    int QtdSistemasComAdaptadorOBD() const;

private:
    quint16 FIndex = 0;
    TTipoListaDiagnostico FTipo;
};

} // namespace travenix
