/*
 * Runs the automatic system search from the command line. CandidatosBuscaCli turns a model, and
 * optionally one category, into the candidate list through the same catalogue lists the selection
 * screen loads. TBuscaCli then holds the device session, the views and TLogicaBuscaAutomatica, and
 * wires the logic's events to session creation, device location and termination. It spins a local
 * QEventLoop until Termina quits it. Termina acts at most once; an empty error key means success
 * and prints the systems that answered.
 */
#include "busca_cli.h"

#include "autosearch/logica_busca_automatica.h"
#include "base_cli.h"
#include "common/falha.h"
#include "context/program_context.h"
#include "diagnosis/session/diag_tarvik.h"
#include "diagnosis/session/lista_diagnosticos_json.h"
#include "dispositivo_cli.h"
#include "launch/pacotes_instalados.h"
#include "selection/busca_entre_listas.h"
#include "selection/candidatos_busca.h"
#include "selection/opcoes_catalogo.h"
#include "selection/selecao_atual.h"
#include "vista_busca_cli.h"
#include "vista_diagnostico_cli.h"

#include <QEventLoop>
#include <QThread>
#include <QTimer>
#include <vector>

namespace travenix {

namespace {

class TBuscaCli {
public:
    // FSemEntrada is declared before FVista, so the view gets an already built empty input stream;
    // the logic reaches the session through a getter because FDiag is replaced on reconnection.
    TBuscaCli(const TOpcoesCli& opcoes, TDmTravenix& dm, const TOpcoesCatalogo& catalogo,
              TSelecaoAtual& selecao, QTextStream& saida, QTextStream& erros)
        : FOpcoes(opcoes), FErros(erros), FVista(saida, FSemEntrada, RelogioMonotonico(), {}),
          FVistaBusca(FVista, [this] { return FalhasLidas(); }), FPacotes(Contexto()),
          FLogica(TAmbienteBuscaAutomatica{
                      [this] { return FDiag.get(); }, [this] { Descarta(); }, dm, catalogo, selecao,
                      [this] { return FPacotes.Dados(); },
                      Contexto().PastaDados + ArquivoBuscaAutomatica, FabricaTemporizadorQt(),
                      [](int ms) { QThread::msleep(static_cast<unsigned long>(ms)); },
                      RelogioMonotonico()},
                  FVistaBusca) {
        // A search error ends the loop with its key as the failure.
        FLogica.SetEvent_ErroBusca([this](const QString& chave) { Termina(chave); });
        // A native system's reconnection: a new session, then the device on the port, whose
        // connected event takes the search on.
        FLogica.SetEvent_CriaDiag([this](int) {
            FVista.Linha(QStringLiteral("new device session"));
            FDiag = NovaSessao();
        });
        FLogica.SetEvent_LocalizarUSB([this] {
            if (FDiag)
                LocalizaDispositivoCli(FDiag->Tarvik(), FOpcoes, FErros);
        });
        // With no system left, the search's own error follows the footer.
        FVistaBusca.SetEvent_Rodape([this] {
            // With rows, success ends the loop on the next turn, after the footer has finished;
            // without rows nothing happens here, and the error event decides.
            if (!FVistaBusca.Linhas().isEmpty())
                QTimer::singleShot(0, &FContexto, [this] { Termina({}); });
        });
    }

    int Executa(TListaDiagnosticos& candidatos, QString& falha) {
        FDiag = NovaSessao();
        // Without a device nothing is searched; falha stays empty, so only the locating step's own
        // output is shown.
        if (!LocalizaDispositivoCli(FDiag->Tarvik(), FOpcoes, FErros))
            return SaidaFalhaComando;
        FVista.Linha(QStringLiteral("candidates %1, on the OBD adapter %2")
                         .arg(candidatos.Count())
                         .arg(candidatos.QtdSistemasComAdaptadorOBD()));
        if (FOpcoes.PararApos)
            QTimer::singleShot(*FOpcoes.PararApos * 1000, &FContexto, [this] {
                FVista.Linha(QStringLiteral("stop"));
                FLogica.PararBusca();
            });
        FLogica.AbreBuscaAutomatica(candidatos, [](TOrigemConexao) {});
        QEventLoop laco;
        FLaco = &laco;
        // Termina may already have run inside AbreBuscaAutomatica; calling exec then would wait
        // with nothing left to quit it.
        if (!FFim)
            laco.exec();
        // Cleared so that a later Termina does not call quit on the finished local loop.
        FLaco = nullptr;
        FLogica.Fecha();
        if (FFalha.isEmpty())
            Resultado();
        falha = FFalha;
        return FFalha.isEmpty() ? SaidaOk : SaidaFalhaComando;
    }

private:
    std::unique_ptr<TClassDiagTarvik> NovaSessao() const {
        return std::make_unique<TClassDiagTarvik>(Contexto().PastaLogs);
    }

    // The search may let go of the session from inside one of its calls: it goes on the next
    // turn of the event loop.
    void Descarta() {
        // Ownership moves out, so FDiag is null afterwards and the getter hands the logic no
        // session.
        FDescartadas.push_back(std::move(FDiag));
        QTimer::singleShot(0, &FContexto, [this] { FDescartadas.clear(); });
    }

    // nullopt when there is no session or the device has not answered the fault request, so the
    // row reads "faults not read".
    std::optional<int> FalhasLidas() const {
        if (!FDiag || !FDiag->Tarvik().FalhaRespondida())
            return std::nullopt;
        return FDiag->ListaFalhas().Count();
    }

    void Resultado() {
        for (const TLinhaBuscaCli& linha : FVistaBusca.Linhas())
            FVista.Linha(QStringLiteral("answered %1 %2: %3")
                             .arg(linha.SistemaID)
                             .arg(linha.Texto, linha.Falhas
                                                   ? QStringLiteral("%1 faults").arg(*linha.Falhas)
                                                   : QStringLiteral("faults not read")));
        FVista.Linha(QStringLiteral("written ") + Contexto().PastaDados + ArquivoBuscaAutomatica);
    }

    void Termina(const QString& falha) {
        if (FFim)
            return;
        FFim = true;
        FFalha = falha;
        if (FLaco)
            FLaco->quit();
    }

    const TOpcoesCli& FOpcoes;
    QTextStream& FErros;
    QString FNada;
    QTextStream FSemEntrada{&FNada};
    TVistaDiagnosticoCli FVista;
    TVistaBuscaCli FVistaBusca;
    TPacotesInstalados FPacotes;
    // The sessions go after the search, which lets go of their events first.
    std::vector<std::unique_ptr<TClassDiagTarvik>> FDescartadas;
    std::unique_ptr<TClassDiagTarvik> FDiag;
    TLogicaBuscaAutomatica FLogica;
    // Context of the deferred calls; it is declared after FLogica, so it is destroyed first, and a
    // pending singleShot tied to it then never runs.
    QObject FContexto;
    QEventLoop* FLaco = nullptr;
    QString FFalha;
    bool FFim = false;
};

} // namespace

std::optional<QString> CandidatosBuscaCli(TDmTravenix& dm, const TOpcoesCatalogo& opcoes,
                                          qint64 modelo, const QString& sigla,
                                          TSelecaoAtual& selecao,
                                          std::unique_ptr<TListaDiagnosticos>& candidatos) {
    // An unknown model returns usage text before selecao is touched.
    const auto veiculo = LinhaDoModelo(dm, opcoes, modelo);
    if (!veiculo)
        return QStringLiteral("the catalogue has no model %1").arg(modelo);
    selecao.Aplica(*veiculo);
    selecao.ModeloID = modelo;
    const TListaCatalogo categorias =
        CarregaLista(TTipoLista::Categorias, dm, opcoes, selecao, QString());
    if (sigla.isEmpty()) {
        candidatos = CandidatosDaLista(TTipoLista::Categorias, dm, opcoes, selecao, categorias);
        return std::nullopt;
    }
    QStringList siglas;
    for (const TItemLista& categoria : categorias.Itens) {
        // Compared in any case; every category that does not match is collected for the error
        // text.
        if (categoria.Linha.SiglaID.compare(sigla, Qt::CaseInsensitive) != 0) {
            siglas << categoria.Linha.SiglaID;
            continue;
        }
        selecao.Aplica(categoria.Linha);
        const TListaCatalogo sistemas =
            CarregaLista(TTipoLista::Sistemas, dm, opcoes, selecao, QString());
        candidatos = CandidatosDaLista(TTipoLista::Sistemas, dm, opcoes, selecao, sistemas);
        return std::nullopt;
    }
    return QStringLiteral("model %1 has no category %2; it has %3")
        .arg(modelo)
        .arg(sigla, siglas.join(u','));
}

int ExecutaBuscaCli(const TOpcoesCli& opcoes, QTextStream& saida, QTextStream& erros) {
    return ExecutaNoCatalogoCli(
        opcoes.Base, saida, erros,
        [&](TDmTravenix& dm, const TOpcoesCatalogo& catalogo, QString& falha) {
            TSelecaoAtual selecao;
            std::unique_ptr<TListaDiagnosticos> candidatos;
            // A usage error returns SaidaUso without building the search.
            if (const auto erro = CandidatosBuscaCli(dm, catalogo, *opcoes.Modelo, opcoes.Categoria,
                                                     selecao, candidatos)) {
                erros << "travenix-cli: " << *erro << '\n';
                return static_cast<int>(SaidaUso);
            }
            // The temporary TBuscaCli lives until Executa returns, loop included.
            return TBuscaCli(opcoes, dm, catalogo, selecao, saida, erros)
                .Executa(*candidatos, falha);
        });
}

} // namespace travenix
