#pragma once

#include "autoupdate/relogio_atualizador.h"
#include "autoupdate/troca_instalacao.h"
#include "autoupdate/vista_atualizador.h"
#include "update/auto_atualizacao.h"

#include <QList>
#include <QString>
#include <functional>
#include <optional>

namespace travenix {

class TClassHttpLib;

// How the updater meets the running system; the real ones by default, small fakes in tests.
struct TSistemaAtualizador {
    // The processes running a program file.
    std::function<QList<qint64>(const QString& programa)> Processos;
    // Starts a program detached; its process id, none when it could not start.
    std::function<std::optional<qint64>(const QString& programa)> Inicia;
    std::function<bool(qint64 pid)> Vivo;

    static TSistemaAtualizador Real();
};

// The limits of the updater's waits.
struct TLimitesAtualizador {
    int FimProgramaMs = 60000; // the old program ending
    int ConfirmacaoMs = 2000;  // the new program staying up
    int PassoMs = 100;
};

// Replaces a per-user install by the version "info_autoupdate.json" describes: fetches its
// archive, checks it holds the program stamped with the new version, waits for the program to
// end, swaps the install folder in one step and starts the new version; the old files go only
// once the new program is up. Any failure before that leaves (or puts back) the old version and
// starts it.
class TAtualizador {
public:
    TAtualizador(TClassHttpLib& http, TVistaAtualizador& vista, TRelogioAtualizador& relogio,
                 TSistemaAtualizador sistema = TSistemaAtualizador::Real(),
                 TLimitesAtualizador limites = {});

    // True when the new version runs. The view has the final message either way.
    bool Executa(const TClassExeAutoUpdate& info);

    // Runs between the two moves of the swap (tests cut the updater there).
    void SetEntreMovimentos(std::function<void()> acao) { FEntreMovimentos = std::move(acao); }

private:
    void PreparaNova(const TClassExeAutoUpdate& info, TTrocaInstalacao& troca,
                     const QString& relativo);
    // Waits until no process runs the program file, up to the limit counted from the start.
    bool ProgramaTerminou(const QString& programa);
    void EsperaFimPrograma(const QString& programa);
    bool NovaConfirmada(const QString& programa);
    void IniciaAntiga(const QString& programa);

    TClassHttpLib& FHttp;
    TVistaAtualizador& FVista;
    TRelogioAtualizador& FRelogio;
    TSistemaAtualizador FSistema;
    TLimitesAtualizador FLimites;
    std::function<void()> FEntreMovimentos;
    qint64 FLimiteFimPrograma = 0;
};

// The install folder of a program: the folder holding its "bin/", or the program's own folder
// when it does not lie in a "bin/".
QString RaizInstalacao(const QString& programa);
// Installs below /usr/ belong to the package manager, which updates them.
bool InstalacaoDePacote(const QString& programa);

} // namespace travenix
