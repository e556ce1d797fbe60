// Arbitrary bytes as the fault-scans file beside the history, loaded as the program loads it
// for a history of two records. Checks that loading never raises, that a file it refuses is
// moved aside whole and gives no scans, and that scans it takes are saved and come back the
// same from their own file.
#include "diagnosis/session/lista_diagnosticos.h"
#include "diagnosis/session/varreduras_falhas.h"
#include "entrada_fuzz.h"

#include <QFile>
#include <cstdint>

using namespace travenix;
using travenix::fuzz::GravaEntrada;
using travenix::fuzz::PastaFuzz;
using travenix::fuzz::Verifica;

namespace {

// Two records with the ids the seeds use.
void Preenche(TListaDiagnosticos& historico) {
    for (const char* id : {"diag-1", "diag-2"}) {
        auto diagnostico = std::make_unique<TClassDiagnostico>();
        diagnostico->SetDiagID(QString::fromLatin1(id));
        historico.Add(std::move(diagnostico));
    }
}

bool SemVarreduras(const TListaDiagnosticos& historico) {
    for (const auto& diagnostico : historico)
        if (!diagnostico->Varreduras().IsEmpty())
            return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
    const QByteArray bytes(reinterpret_cast<const char*>(dados), static_cast<qsizetype>(tamanho));
    const QString arquivo = GravaEntrada(bytes, QStringLiteral("varreduras_falhas.json"));
    const QString aParte = arquivo + QStringLiteral(".danificado");
    QFile::remove(aParte);

    TListaDiagnosticos historico(TTipoListaDiagnostico::ldUltimosSistemas);
    Preenche(historico);
    CarregaVarredurasFalhas(historico, arquivo);
    if (!QFile::exists(arquivo)) {
        QFile guardado(aParte);
        Verifica(SemVarreduras(historico) && guardado.open(QIODevice::ReadOnly) &&
                 guardado.readAll() == bytes);
        return 0;
    }

    const QString salvo = PastaFuzz() + QStringLiteral("/salvo.json");
    Verifica(SalvaVarredurasFalhas(historico, salvo));
    TListaDiagnosticos relido(TTipoListaDiagnostico::ldUltimosSistemas);
    Preenche(relido);
    CarregaVarredurasFalhas(relido, salvo);
    for (int i = 0; i < historico.Count(); ++i)
        Verifica(relido.Items(i)->Varreduras().ParaJson() ==
                 historico.Items(i)->Varreduras().ParaJson());
    return 0;
}
