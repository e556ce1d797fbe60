/*
 * Reads and writes a diagnosis list as an INI-style history file, and keeps a cursor for stepping
 * through the list. The LISTA section holds the record count, and sections DIAG_1, DIAG_2 and so
 * on hold one record each. Primeiro places the cursor; Proximo, Atual and Ultimo work from
 * wherever it was last left.
 */
#include "diagnosis/session/lista_diagnosticos.h"

#include "common/falha.h"
#include "diagnosis/session/diagnostico_ini.h"
#include "settings/json_ini.h"
#include "trace/debug.h"

#include <algorithm>

namespace travenix {

namespace {

const QString CategoriaLista = QStringLiteral("LISTA");
const QString ChaveQuantidade = QStringLiteral("QTD_DIAG");

QString CategoriaDiag(int numero) {
    return QStringLiteral("DIAG_%1").arg(numero);
}

} // namespace

bool TListaDiagnosticos::LoadFromFileIni(const QString& AFileName) {
    try {
        const auto ini = TClass_JsonIni::Carrega(AFileName);
        if (!ini)
            return false;
        // A count above the limit is cut, so QTD_DIAG 50 reads only DIAG_1 to DIAG_20; a missing
        // or negative count reads nothing and still returns true.
        const int quantidade =
            std::min(ini->ReadInteger(CategoriaLista, ChaveQuantidade, 0), MaxDiagnosticosArquivo);
        for (int i = 1; i <= quantidade; ++i)
            Add(LeDiagnosticoIni(*ini, CategoriaDiag(i)));
        return true;
    } catch (const Falha& falha) {
        DebugText(QStringLiteral("TListaDiagnosticos.LoadFromFileIni: ") + falha.Texto());
        return false;
    }
}

bool TListaDiagnosticos::SaveToFileIni(const QString& AFileName) const {
    try {
        TClass_JsonIni ini;
        // Keeps the newest records: with 25 records primeiro is 5, so items 5 to 24 become DIAG_1
        // to DIAG_20 and QTD_DIAG is 20; with 3 records all three are written.
        const int primeiro = std::max(0, Count() - MaxDiagnosticosArquivo);
        ini.AddInteger(CategoriaLista, ChaveQuantidade, Count() - primeiro);
        for (int i = primeiro; i < Count(); ++i)
            GravaDiagnosticoIni(ini, CategoriaDiag(i - primeiro + 1), *Items(i));
        ini.Salva(AFileName);
        return true;
    } catch (const Falha& falha) {
        DebugText(QStringLiteral("TListaDiagnosticos.SaveToFileIni: ") + falha.Texto());
        return false;
    }
}

TClassDiagnostico* TListaDiagnosticos::Primeiro() {
    FIndex = 0;
    return Atual();
}

TClassDiagnostico* TListaDiagnosticos::Proximo() {
    if (Ultimo())
        return nullptr;
    ++FIndex;
    return Atual();
}

TClassDiagnostico* TListaDiagnosticos::Atual() const {
    return FIndex < Count() ? Items(FIndex) : nullptr;
}

bool TListaDiagnosticos::Ultimo() const {
    // FIndex is promoted to int before one is added, so the largest cursor does not wrap; a cursor
    // set past the end by SetIndex also counts as last.
    return FIndex + 1 >= Count();
}

void TListaDiagnosticos::LimpaComunicou() {
    for (const auto& diag : *this)
        diag->SetComunicou(false);
}

int TListaDiagnosticos::QtdSistemasOk() const {
    return static_cast<int>(
        std::count_if(begin(), end(), [](const auto& d) { return d->Comunicou(); }));
}

int TListaDiagnosticos::QtdSistemasComAdaptadorOBD() const {
    return static_cast<int>(
        std::count_if(begin(), end(), [](const auto& d) { return !d->AdaptadorProg().isEmpty(); }));
}

} // namespace travenix
