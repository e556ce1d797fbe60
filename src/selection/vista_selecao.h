#pragma once

#include "selection/info_sistema.h"
#include "selection/item_lista.h"
#include "selection/sistema_selecionado.h"
#include "selection/ultimos_sistemas.h"

#include <functional>
#include <vector>

namespace travenix {

class IDestinoRelatorio;

// The tabs of the selection screen.
enum class TTelaSelecao {
    Modalidades,
    Montadoras,
    Grupos,
    Modelos,
    Categorias,
    Sistemas,
    GrupoComModelo,
    SistemaSelecionado,
    InfoSistema,
    UltSistemas,
    BuscaAutomatica,
    // The Bluetooth devices found, and the choice between a system's two adapters.
    Dispositivos,
    EscolhaAdaptador
};

// Where the keyboard goes when a tab is shown: the search box, or the tab's own list (or the
// diagnosis button of the chosen system).
enum class TFoco { Nenhum, Busca, Tela };

// The header over a titled tab.
struct TCabecalho {
    QString Titulo;
    QString Breadcrumb;
    bool Busca = true;   // the search box
    bool Opcoes = false; // the option buttons at the bottom
    TFoco Foco = TFoco::Tela;
};

// What the selection logic needs from its screen: showing what it decided, telling and asking
// the user, and handing over to the parts that follow the selection.
class TVistaSelecao {
public:
    virtual ~TVistaSelecao() = default;

    virtual void MostraItens(TTelaSelecao lista, const std::vector<TItemLista>& itens) = 0;
    virtual void SelecionaLinha(TTelaSelecao lista, int linha) = 0;
    virtual void MostraUltimos(const std::vector<TEntradaUltimo>& entradas) = 0;
    virtual void PreencheSistema(const TSistemaSelecionado& sistema) = 0;
    // The start list with the reset header.
    virtual void MostraModalidades() = 0;
    virtual void MostraTela(TTelaSelecao tela, const TCabecalho& cabecalho) = 0;
    // The information tab under the chosen system's header.
    virtual void MostraInfo(const TInfoSistema& info) = 0;

    virtual QString TextoBusca() const = 0;
    virtual void LimpaBusca() = 0;

    // Texts are dictionary keys or shown as given (see the message dialogs).
    virtual void Status(const QString& texto) = 0;
    virtual void EscondeStatus() = 0;
    virtual void Mensagem(const QString& titulo, const QString& texto) = 0;
    virtual void Confirma(const QString& titulo, const QString& texto,
                          std::function<void()> aoConfirmar) = 0;

    // Showing the screen: the scale of the root layout and the version text.
    virtual void CorrigeScale() = 0;
    virtual void MostraVersao() = 0;

    // Hand-overs; the connection origin is set before.
    virtual void Diagnostico() = 0;
    virtual void BuscaAutomaticaUltima() = 0;
    virtual void RelatorioNorvia(const QString& diagID) = 0;
    // Where the local diagnosis report is written and opened.
    virtual IDestinoRelatorio& DestinoRelatorio() = 0;
    virtual void Norvia() = 0;
    // Logs out of the cloud service after the operator's confirmation.
    virtual void LogoutNorvia() = 0;
    virtual void MeuTarvik() = 0;
    virtual void VerificaAtualizacao() = 0;
    virtual void Osciloscopio() = 0;
    virtual void Encerra() = 0;
};

} // namespace travenix
