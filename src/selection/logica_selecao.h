#pragma once

#include "database/catalogo_selecao.h"
#include "diagnosis/session/lista_diagnosticos.h"
#include "selection/info_sistema.h"
#include "selection/listas_selecao.h"
#include "selection/vista_selecao.h"

#include <map>
#include <memory>
#include <optional>

namespace travenix {

// What the next device connection is for.
enum class TOrigemConexao {
    ocSistema,
    ocBuscaAutomCateg,
    ocBuscaAutomSistemas,
    ocBuscaAutomLista,
    ocUltSistemas,
    ocGenericoAuto,
    ocMenu,
    ocNorvia
};

// The decisions of the selection screen: what each list holds, what a click chooses and what
// comes next, where back leads, what a search finds and what the user is told. Every choice
// is written to SelecaoAtual(); the screen shows what it is given and forwards clicks.
class TLogicaSelecao {
public:
    explicit TLogicaSelecao(TVistaSelecao& vista);

    // Loads the history, builds the start list and shows it.
    void Inicia();
    void ItemClicado(TTelaSelecao lista, int linha);
    void UltimoSistemaClicado(int linha, TZonaUltimo zona);
    void MostraInfo(TTipoInfo tipo);
    void ExecutaDiagnostico();
    // One level up, as the back button and Escape do.
    void Voltar();
    void Home();
    // The exit question; Yes ends the program.
    void ConfirmaSaida();
    // Searches the list of the current tab with the text of the search box.
    void Buscar();

    // The side menu.
    void MeuTarvik();
    void Norvia();
    void LogoutNorvia();
    void ConferirArquivos();
    // A setting that cannot be read reads as off.
    bool LeChave(const QString& categoria, const QString& nome) const;
    void GravaTutorialNorvia(bool ligado);

    // The device connection's tabs: the devices found (its caption a dictionary key) and
    // the adapter choice. Back from the device list goes where the connection came from.
    void MostraDispositivos(const QString& chaveTitulo);
    void MostraEscolhaAdaptador();
    void VoltaDaListaDispositivos();
    // Where the device connection hands back to the selection.
    void MostraSistemaEscolhido() { MostraSistemaSelecionado(); }
    void MostraUltimosTestados() { MostraUltimosSistemas(); }

    // The test-mode panel's catalogue version line.
    QString VersaoLocal() const;

    void SetChaveModoTeste(bool ligada) { FChaveModoTeste = ligada; }
    TTelaSelecao TelaAtual() const { return FTela; }
    TOrigemConexao OrigemConexao() const { return FOrigemConexao; }
    const std::vector<TItemLista>& Itens(TTelaSelecao lista) const;
    TListaDiagnosticos* ListaBuscaAutomaticaCategorias() const {
        return FListaBuscaAutomaticaCategorias.get();
    }
    TListaDiagnosticos* ListaBuscaAutomaticaSistemas() const {
        return FListaBuscaAutomaticaSistemas.get();
    }
    // The stored search read back by the start list's last-search entry.
    TListaDiagnosticos* ListaBuscaAutomaticaUltima() const {
        return FListaBuscaAutomaticaUltima.get();
    }
    TListaDiagnosticos* UltimosTestados() const { return FUltimosTestados.get(); }

    // The catalogue options of the current choice (test mode, vehicle kind).
    TOpcoesCatalogo Opcoes() const;

private:
    bool Preenche(TTelaSelecao lista, const QString& status,
                  const std::function<std::vector<TItemLista>()>& consulta);
    bool Carrega(TTipoLista tipo);
    void MostraLista(TTelaSelecao tela, const QString& chaveTitulo, const QString& breadcrumb,
                     TFoco foco);

    void ModalidadeClicada(const QString& nome);
    void AbreUltimaBuscaAutomatica();
    void AbreCategoriasDoModelo();
    void MostraSistemaSelecionado();
    void MostraUltimosSistemas();
    void RecarregaUltimoSistema(const QString& diagID);
    // The local PDF report of a last tested system, opened with the desktop's viewer.
    void RelatorioLocal(const QString& diagID);
    const TClassDiagnostico* UltimoTestado(const QString& diagID) const;
    void CarregaGruposAssociacao();

    void BuscaNaLista(TTipoLista tipo, bool clica);
    void BuscaEntreListas();
    TPosicaoBusca PosicaoBusca() const;
    void PesquisaFalha();

    void VoltaParaLista(TTelaSelecao tela);
    // A step that must not stop the screen: a failure is traced, the trace saved under the
    // place's tag and the message shown.
    void Protegido(const QString& tag, const std::function<void()>& passo);

    TVistaSelecao& FVista;
    TTelaSelecao FTela = TTelaSelecao::Modalidades;
    // The list from which the last cross-list search or search-result choice was made.
    std::optional<TTelaSelecao> FUltTab;
    // The systems list holds the results of a cross-list search.
    bool FSistemasDaBusca = false;
    bool FChaveModoTeste = false;
    TOrigemConexao FOrigemConexao = TOrigemConexao::ocSistema;
    std::map<TTelaSelecao, std::vector<TItemLista>> FItens;
    std::vector<TEntradaUltimo> FUltimos;
    TInfoSistema FInfo;
    std::unique_ptr<TListaDiagnosticos> FListaBuscaAutomaticaCategorias;
    std::unique_ptr<TListaDiagnosticos> FListaBuscaAutomaticaSistemas;
    std::unique_ptr<TListaDiagnosticos> FListaBuscaAutomaticaUltima;
    std::unique_ptr<TListaDiagnosticos> FUltimosTestados;
};

} // namespace travenix
