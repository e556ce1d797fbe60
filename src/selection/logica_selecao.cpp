/*
 * Drives the selection screens. It holds which screen is showing, the entries of each list, the
 * history of tested systems and the automatic-search candidates, and tells the view what to show.
 * The start menu leads to the make, group, model, category and system lists. Each is loaded with
 * CarregaLista under the current selection and shown with a title and breadcrumb; a click applies
 * its row to TSelecaoAtual, loads the next list and moves on. A search either narrows the list on
 * screen or, when nothing matches, looks for models and then systems across lists. Voltar walks
 * back by the current screen, reloading lists left filtered; catalogue exceptions are caught and
 * logged, some also shown as a message.
 */
#include "selection/logica_selecao.h"

#include "context/program_context.h"
#include "database/banco_programa.h"
#include "database/catalogo_info.h"
#include "database/catalogo_textos.h"
#include "diagnosis/session/lista_diagnosticos_json.h"
#include "i18n/dicionario.h"
#include "report/entrega_relatorio.h"
#include "selection/busca_entre_listas.h"
#include "selection/candidatos_busca.h"
#include "selection/opcoes_catalogo.h"
#include "settings/conf_locais.h"
#include "settings/tutorial_norvia.h"
#include "trace/debug.h"

#include <QDate>
#include <QFile>

namespace travenix {

namespace {

// Tag of the automatic-search entry; clicks recognise that entry by its BuscaAutomatica flag, not
// by this tag.
const QString TagBuscaAutomatica = QStringLiteral("BUSCAAUTOMATICA");

// Maps a list kind to its screen; Sistemas falls through to the final return, so every path
// returns a value.
TTelaSelecao TelaDaLista(TTipoLista tipo) {
    switch (tipo) {
    case TTipoLista::Montadoras:
        return TTelaSelecao::Montadoras;
    case TTipoLista::Grupos:
        return TTelaSelecao::Grupos;
    case TTipoLista::Modelos:
        return TTelaSelecao::Modelos;
    case TTipoLista::Categorias:
        return TTelaSelecao::Categorias;
    case TTipoLista::Sistemas:
        break;
    }
    return TTelaSelecao::Sistemas;
}

// The rows of a list loaded without search text, against which a filtered list is told.
int& QtdCompleta(TSelecaoAtual& s, TTipoLista tipo) {
    // Returns a reference, so Carrega can store the count and VoltaParaLista can compare against
    // it.
    switch (tipo) {
    case TTipoLista::Montadoras:
        return s.QtdMontadoras;
    case TTipoLista::Grupos:
        return s.QtdGrupos;
    case TTipoLista::Modelos:
        return s.QtdModelos;
    case TTipoLista::Categorias:
        return s.QtdCategorias;
    case TTipoLista::Sistemas:
        break;
    }
    return s.QtdSistemas;
}

// The entry carries no catalogue row; a click on it starts diagnosis instead of applying a
// selection.
TItemLista EntradaBuscaAutomatica() {
    TItemLista item;
    item.Texto = TraduzUpper(QStringLiteral("BuscaAutomatica"));
    item.Tag = TagBuscaAutomatica;
    item.Imagem = QStringLiteral("icon_buscaautomatica");
    item.BuscaAutomatica = true;
    return item;
}

// The exception text is read as UTF-8.
QString TextoDe(const std::exception& e) {
    return QString::fromUtf8(e.what());
}

} // namespace

TLogicaSelecao::TLogicaSelecao(TVistaSelecao& vista) : FVista(vista) {}

// Built afresh on each call from the context, the test-mode key and the vehicle kind's icon, so a
// change of IconeCategoria reaches the next list loaded.
TOpcoesCatalogo TLogicaSelecao::Opcoes() const {
    return OpcoesCatalogo(Contexto(), FChaveModoTeste, SelecaoAtual().IconeCategoria);
}

// A screen never loaded yields a shared empty list instead of creating an entry in FItens, which
// lets this method stay const.
const std::vector<TItemLista>& TLogicaSelecao::Itens(TTelaSelecao lista) const {
    static const std::vector<TItemLista> nenhum;
    const auto achado = FItens.find(lista);
    return achado == FItens.end() ? nenhum : achado->second;
}

// ---- start ---------------------------------------------------------------------------------

void TLogicaSelecao::Inicia() {
    // The history object is created once, on the first start, and reloaded from its file on every
    // start.
    if (!FUltimosTestados)
        FUltimosTestados =
            std::make_unique<TListaDiagnosticos>(TTipoListaDiagnostico::ldUltimosSistemas);
    CarregaHistorico(*FUltimosTestados, Contexto().PastaDados + ArquivoUltTestados);
    FVista.Status(QStringLiteral("MontandoMenu"));
    const QList<QPair<QString, QString>> entradas = {
        {QStringLiteral("VeiculosLeves"), QStringLiteral("icon_auto")},
        {QStringLiteral("VeiculosPesados"), QStringLiteral("icon_diesel")},
        {QStringLiteral("UltimosSistemasTestados"), QStringLiteral("icon_testados")},
        {QStringLiteral("UltimaBuscaAutom"), QStringLiteral("icon_last_buscaautom")},
        {QStringLiteral("DiagnosticoGenerico"), QStringLiteral("icon_generico")},
        // The external oscilloscope application's launcher.
        {QStringLiteral("Osciloscópio"), QStringLiteral("icon_osciloscopio")},
    };
    // Menu entries use the picture name as their tag, and ModalidadeClicada dispatches on that
    // name, so the translated text never decides the choice.
    std::vector<TItemLista>& modalidades = FItens[TTelaSelecao::Modalidades];
    modalidades.clear();
    for (const auto& [chave, imagem] : entradas) {
        TItemLista item;
        item.Texto = TraduzUpper(chave);
        item.Tag = imagem;
        item.Imagem = imagem;
        modalidades.push_back(item);
    }
    FVista.MostraItens(TTelaSelecao::Modalidades, modalidades);
    FVista.EscondeStatus();
    FTela = TTelaSelecao::Modalidades;
    FVista.MostraModalidades();
    // Scale correction and the version display run under Protegido, so a failure in either shows a
    // message and the start still completes.
    Protegido(QStringLiteral("CorrigeScaleErro"), [this] { FVista.CorrigeScale(); });
    Protegido(QStringLiteral("GetVersionAppErro"), [this] { FVista.MostraVersao(); });
}

// ---- lists ---------------------------------------------------------------------------------

bool TLogicaSelecao::Preenche(TTelaSelecao lista, const QString& status,
                              const std::function<std::vector<TItemLista>()>& consulta) {
    // The status shows while consulta runs and is hidden on both the success and failure paths;
    // the result tells callers whether the list was replaced.
    FVista.Status(status);
    try {
        // A failing statement leaves the list as it was.
        std::vector<TItemLista> itens = consulta();
        FItens[lista] = std::move(itens);
    } catch (const std::exception& e) {
        DebugText(TextoDe(e));
        FVista.EscondeStatus();
        return false;
    }
    // The view gets the stored list, the same one that Itens and later clicks read.
    FVista.MostraItens(lista, FItens[lista]);
    FVista.EscondeStatus();
    return true;
}

bool TLogicaSelecao::Carrega(TTipoLista tipo) {
    // The search text is read once, before the lambda runs, and captured by reference.
    const QString busca = FVista.TextoBusca();
    // A plain systems load clears the flag that marks the systems list as a cross-list search
    // result; BuscaEntreListas sets it again after its own load.
    if (tipo == TTipoLista::Sistemas)
        FSistemasDaBusca = false;
    return Preenche(TelaDaLista(tipo), StatusLista(tipo), [&] {
        TSelecaoAtual& s = SelecaoAtual();
        TDmTravenix& dm = *DmTravenix();
        const TOpcoesCatalogo opcoes = Opcoes();
        TListaCatalogo lista = CarregaLista(tipo, dm, opcoes, s, busca);
        // Only an unfiltered load records the full count, so VoltaParaLista can tell a filtered
        // list by its having fewer entries.
        if (busca.isEmpty())
            QtdCompleta(s, tipo) = static_cast<int>(lista.Itens.size());
        const TListaDiagnosticos* candidatos = nullptr;
        // Only categories and systems have automatic-search candidates. They are rebuilt from the
        // statement on every load, even a filtered one, but the entry is offered only when there
        // is no search text.
        if (tipo == TTipoLista::Categorias) {
            FListaBuscaAutomaticaCategorias = CandidatosDaLista(tipo, dm, opcoes, s, lista);
            candidatos = FListaBuscaAutomaticaCategorias.get();
        } else if (tipo == TTipoLista::Sistemas) {
            FListaBuscaAutomaticaSistemas = CandidatosDaLista(tipo, dm, opcoes, s, lista);
            candidatos = FListaBuscaAutomaticaSistemas.get();
        }
        if (busca.isEmpty() && OfereceBuscaAutomatica(candidatos))
            lista.Itens.insert(lista.Itens.begin(), EntradaBuscaAutomatica());
        return std::move(lista.Itens);
    });
}

void TLogicaSelecao::MostraLista(TTelaSelecao tela, const QString& chaveTitulo,
                                 const QString& breadcrumb, TFoco foco) {
    // FTela changes before the view shows the screen, so the next Buscar or Voltar acts on this
    // screen.
    FTela = tela;
    TCabecalho cabecalho;
    cabecalho.Titulo = Traduz(chaveTitulo);
    cabecalho.Breadcrumb = breadcrumb;
    cabecalho.Foco = foco;
    FVista.MostraTela(tela, cabecalho);
}

// ---- clicks --------------------------------------------------------------------------------

void TLogicaSelecao::ItemClicado(TTelaSelecao lista, int linha) {
    // Info lines are not kept in FItens; their index is checked against FInfo.Linhas instead.
    if (lista == TTelaSelecao::InfoSistema) {
        if (linha >= 0 && linha < FInfo.Linhas.size())
            FVista.Mensagem(FInfo.Titulo, TextoMensagemInfo(FInfo.Linhas[linha]));
        return;
    }
    const std::vector<TItemLista>& itens = Itens(lista);
    // Negative or past-the-end indexes are ignored.
    if (linha < 0 || linha >= static_cast<int>(itens.size()))
        return;
    // A copy: loading the next list may replace this one.
    const TItemLista item = itens[static_cast<size_t>(linha)];
    TSelecaoAtual& s = SelecaoAtual();
    switch (lista) {
    case TTelaSelecao::Modalidades:
        ModalidadeClicada(item.Tag.toString());
        break;
    case TTelaSelecao::Montadoras:
        s.Aplica(item.Linha);
        // The search is cleared before Carrega because Carrega reads the box as its filter;
        // otherwise the next list would load narrowed by the text typed for this one.
        FVista.LimpaBusca();
        Carrega(TTipoLista::Grupos);
        MostraLista(TTelaSelecao::Grupos, QStringLiteral("GRUPOMODELOS"),
                    s.Breadcrumb(false, false, false), TFoco::Busca);
        break;
    case TTelaSelecao::Grupos:
        s.Aplica(item.Linha);
        FVista.LimpaBusca();
        Carrega(TTipoLista::Modelos);
        MostraLista(TTelaSelecao::Modelos, QStringLiteral("MODELOS"),
                    s.Breadcrumb(true, false, false), TFoco::Busca);
        break;
    case TTelaSelecao::Modelos:
    case TTelaSelecao::GrupoComModelo:
        // Remembers whether categories were reached from a model list or from a cross-list result,
        // so Voltar from the categories returns to the right one.
        FUltTab = lista;
        s.Aplica(item.Linha);
        AbreCategoriasDoModelo();
        break;
    case TTelaSelecao::Categorias:
        if (item.BuscaAutomatica) {
            // The origin tells VoltaDaListaDispositivos where to return after the device screens.
            FOrigemConexao = TOrigemConexao::ocBuscaAutomCateg;
            FVista.Diagnostico();
            break;
        }
        s.Aplica(item.Linha);
        FVista.LimpaBusca();
        Carrega(TTipoLista::Sistemas);
        MostraLista(TTelaSelecao::Sistemas, QStringLiteral("SISTEMAS"),
                    s.Breadcrumb(true, true, true), TFoco::Tela);
        break;
    case TTelaSelecao::Sistemas:
        if (item.BuscaAutomatica) {
            FOrigemConexao = TOrigemConexao::ocBuscaAutomSistemas;
            FVista.Diagnostico();
            break;
        }
        s.Aplica(item.Linha);
        MostraSistemaSelecionado();
        break;
    default:
        break;
    }
}

void TLogicaSelecao::ModalidadeClicada(const QString& nome) {
    TSelecaoAtual& s = SelecaoAtual();
    // The vehicle kind's icon is stored in the selection, where Opcoes passes it to the catalogue
    // filters of every list that follows.
    if (nome == QStringLiteral("icon_auto") || nome == QStringLiteral("icon_diesel")) {
        s.IconeCategoria = nome;
        FVista.LimpaBusca();
        Carrega(TTipoLista::Montadoras);
        MostraLista(TTelaSelecao::Montadoras, QStringLiteral("MONTADORAS"), QString(),
                    TFoco::Busca);
    } else if (nome == QStringLiteral("icon_last_buscaautom")) {
        AbreUltimaBuscaAutomatica();
    } else if (nome == QStringLiteral("icon_testados")) {
        MostraUltimosSistemas();
    } else if (nome == QStringLiteral("icon_generico")) {
        // Generic diagnosis sets the selection up itself, then loads association groups with an
        // empty icon argument; a failure there is only logged, and diagnosis still starts.
        s.DefineGenerico(QDate::currentDate());
        try {
            s.CarregaGruposAssociacao(*DmTravenix(),
                                      OpcoesCatalogo(Contexto(), FChaveModoTeste, {}));
        } catch (const std::exception& e) {
            DebugText(TextoDe(e));
        }
        FOrigemConexao = TOrigemConexao::ocGenericoAuto;
        FVista.Diagnostico();
    } else {
        FVista.Osciloscopio();
    }
}

void TLogicaSelecao::AbreUltimaBuscaAutomatica() {
    const QString arquivo = Contexto().PastaDados + ArquivoBuscaAutomatica;
    // Two separate messages: no file at all, or a file whose list failed to load or counts no
    // system in QtdSistemasOk.
    if (!QFile::exists(arquivo)) {
        FVista.Mensagem(QStringLiteral("Atencao"), QStringLiteral("NenhumaBuscaAutomatica"));
        return;
    }
    FListaBuscaAutomaticaUltima = CarregaListaDiagnosticosJson(arquivo);
    if (!FListaBuscaAutomaticaUltima || FListaBuscaAutomaticaUltima->QtdSistemasOk() == 0) {
        FVista.Mensagem(QStringLiteral("Atencao"), QStringLiteral("NenhumSisOKBuscaAutom"));
        return;
    }
    FOrigemConexao = TOrigemConexao::ocBuscaAutomLista;
    FVista.BuscaAutomaticaUltima();
}

void TLogicaSelecao::AbreCategoriasDoModelo() {
    // Shared by clicks on a model and on a cross-list result; its breadcrumb stops before the
    // category.
    FVista.LimpaBusca();
    Carrega(TTipoLista::Categorias);
    MostraLista(TTelaSelecao::Categorias, QStringLiteral("CATEGORIAS"),
                SelecaoAtual().Breadcrumb(true, true, false), TFoco::Tela);
}

void TLogicaSelecao::ExecutaDiagnostico() {
    // With this origin, returning from the device list goes back to the systems list through
    // VoltaDaListaDispositivos and Voltar.
    FOrigemConexao = TOrigemConexao::ocSistema;
    FVista.Diagnostico();
}

// ---- the chosen system ---------------------------------------------------------------------

void TLogicaSelecao::CarregaGruposAssociacao() {
    // Failures are only logged, so the caller goes on as if the load had worked.
    try {
        SelecaoAtual().CarregaGruposAssociacao(*DmTravenix(), Opcoes());
    } catch (const std::exception& e) {
        DebugText(TextoDe(e));
    }
}

void TLogicaSelecao::MostraSistemaSelecionado() {
    TSelecaoAtual& s = SelecaoAtual();
    TSistemaSelecionado sistema;
    // Both loads share one try: if either throws, sistema stays default-built and the screen is
    // still shown with it.
    try {
        s.CarregaGruposAssociacao(*DmTravenix(), Opcoes());
        sistema = DescreveSistema(*DmTravenix(), s, Contexto().PastaDados);
    } catch (const std::exception& e) {
        DebugText(TextoDe(e));
    }
    // Options are enabled from the same description that fills the view.
    HabilitaOpcoes(sistema, s);
    FVista.PreencheSistema(sistema);
    FTela = TTelaSelecao::SistemaSelecionado;
    TCabecalho cabecalho;
    cabecalho.Titulo = s.SistemaDesc;
    cabecalho.Breadcrumb = s.Breadcrumb(true, true, true);
    cabecalho.Busca = false;
    cabecalho.Opcoes = true;
    FVista.MostraTela(TTelaSelecao::SistemaSelecionado, cabecalho);
}

void TLogicaSelecao::MostraInfo(TTipoInfo tipo) {
    // Unlike MostraSistemaSelecionado, a failure here keeps the current screen and the previous
    // FInfo.
    FVista.Status(StatusInfo(tipo));
    try {
        TInfoSistema info = CarregaInfo(tipo, *DmTravenix(), Opcoes(), SelecaoAtual());
        FInfo = std::move(info);
    } catch (const std::exception& e) {
        DebugText(TextoDe(e));
        FVista.EscondeStatus();
        return;
    }
    FVista.EscondeStatus();
    FTela = TTelaSelecao::InfoSistema;
    // The search box is cleared because on this screen it serves only the fault-code search.
    FVista.LimpaBusca();
    FVista.MostraInfo(FInfo);
}

void TLogicaSelecao::PesquisaFalha() {
    const TSelecaoAtual& s = SelecaoAtual();
    QString resultado;
    try {
        // The typed code is trimmed; an empty result, including one left by a logged failure,
        // shows the not-found message key.
        resultado = FalhaPorCodigo(*DmTravenix(), Opcoes(), s.ModeloID, s.SistemaID,
                                   FVista.TextoBusca().trimmed());
    } catch (const std::exception& e) {
        DebugText(TextoDe(e));
    }
    FVista.Mensagem(QStringLiteral("PesquisaFalhas"),
                    resultado.isEmpty() ? QStringLiteral("NenhumaFalhaEncontrada") : resultado);
}

// ---- search --------------------------------------------------------------------------------

void TLogicaSelecao::Buscar() {
    // Every list but systems opens its entry when a search leaves exactly one; on systems that
    // entry is only selected, and the click is left to the user.
    switch (FTela) {
    case TTelaSelecao::Montadoras:
        BuscaNaLista(TTipoLista::Montadoras, true);
        break;
    case TTelaSelecao::Grupos:
        BuscaNaLista(TTipoLista::Grupos, true);
        break;
    case TTelaSelecao::Modelos:
        BuscaNaLista(TTipoLista::Modelos, true);
        break;
    case TTelaSelecao::Categorias:
        BuscaNaLista(TTipoLista::Categorias, true);
        break;
    case TTelaSelecao::Sistemas:
        BuscaNaLista(TTipoLista::Sistemas, false);
        break;
    case TTelaSelecao::GrupoComModelo:
        BuscaEntreListas();
        break;
    case TTelaSelecao::InfoSistema:
        // Only the faults list is searchable, by fault code.
        if (FInfo.Busca)
            PesquisaFalha();
        break;
    default:
        break;
    }
}

void TLogicaSelecao::BuscaNaLista(TTipoLista tipo, bool clica) {
    // A failed load stops here, without falling back to the search across lists.
    if (!Carrega(tipo))
        return;
    const TTelaSelecao tela = TelaDaLista(tipo);
    const size_t encontrados = Itens(tela).size();
    // Example: text that narrows the makes to one entry selects it and clicks it, which loads the
    // groups; zero entries start the search across lists with the same text.
    if (encontrados == 1) {
        FVista.SelecionaLinha(tela, 0);
        if (clica)
            ItemClicado(tela, 0);
    } else if (encontrados == 0) {
        BuscaEntreListas();
    }
}

// Describes where the search starts: the chosen vehicle names and which list was showing. Any
// screen not listed counts as the makes list.
TPosicaoBusca TLogicaSelecao::PosicaoBusca() const {
    const TSelecaoAtual& s = SelecaoAtual();
    TPosicaoBusca posicao;
    posicao.Montadora = s.MontadoraDesc;
    posicao.GrupoModelo = s.GrupoDesc;
    posicao.Modelo = s.ModeloDesc;
    switch (FTela) {
    case TTelaSelecao::Grupos:
        posicao.Lista = TListaBusca::Grupos;
        break;
    case TTelaSelecao::Modelos:
        posicao.Lista = TListaBusca::Modelos;
        break;
    case TTelaSelecao::Categorias:
        posicao.Lista = TListaBusca::Categorias;
        break;
    case TTelaSelecao::Sistemas:
        posicao.Lista = TListaBusca::Sistemas;
        break;
    case TTelaSelecao::GrupoComModelo:
        posicao.Lista = TListaBusca::Resultados;
        break;
    default:
        posicao.Lista = TListaBusca::Montadoras;
        break;
    }
    return posicao;
}

void TLogicaSelecao::BuscaEntreListas() {
    const QString texto = FVista.TextoBusca();
    const TOpcoesCatalogo opcoes = Opcoes();
    const TTelaSelecao origem = FTela;
    const TPosicaoBusca posicao = PosicaoBusca();
    const QString status = QStringLiteral("Pesquisando");
    // Models are tried first, and systems only when no model matches or that load fails. Each
    // Preenche stores its result before the emptiness check, so an empty result still clears that
    // screen's old entries.
    if (Preenche(TTelaSelecao::GrupoComModelo, status,
                 [&] { return BuscaModelos(*DmTravenix(), opcoes, texto); }) &&
        !Itens(TTelaSelecao::GrupoComModelo).empty()) {
        MostraLista(TTelaSelecao::GrupoComModelo, QStringLiteral("GRUPOCOMMODELOS"), QString(),
                    TFoco::Nenhum);
        return;
    }
    if (Preenche(TTelaSelecao::Sistemas, status,
                 [&] { return BuscaSistemas(*DmTravenix(), opcoes, texto, posicao); }) &&
        !Itens(TTelaSelecao::Sistemas).empty()) {
        // The starting screen is kept, so Voltar returns there while the search text is still
        // typed.
        FUltTab = origem;
        FSistemasDaBusca = true;
        MostraLista(TTelaSelecao::Sistemas, QStringLiteral("SISTEMAS"), QString(), TFoco::Nenhum);
        return;
    }
    FVista.Mensagem(QStringLiteral("Pesquisa"), QStringLiteral("NenhumRegistroEncontrado"));
}

// ---- last tested systems -------------------------------------------------------------------

void TLogicaSelecao::MostraUltimosSistemas() {
    // A missing or empty history shows a message without changing the screen.
    if (!FUltimosTestados || FUltimosTestados->Count() == 0) {
        FVista.Mensagem(QStringLiteral("Atencao"), QStringLiteral("NenhumUltSistemas"));
        return;
    }
    try {
        FUltimos = EntradasUltimos(*FUltimosTestados);
        FVista.MostraUltimos(FUltimos);
    } catch (const std::exception& e) {
        // A history that cannot be shown is dropped with its file.
        DebugText(TextoDe(e));
        QFile::remove(Contexto().PastaDados + ArquivoUltTestados);
        FUltimosTestados->Clear();
        FUltimos.clear();
        FVista.MostraUltimos(FUltimos);
        FVista.Mensagem(QStringLiteral("Atencao"), QStringLiteral("NenhumUltSistemas"));
        return;
    }
    FTela = TTelaSelecao::UltSistemas;
    TCabecalho cabecalho;
    cabecalho.Titulo = TraduzUpper(QStringLiteral("UltimosSistemas"));
    cabecalho.Busca = false;
    FVista.MostraTela(TTelaSelecao::UltSistemas, cabecalho);
}

void TLogicaSelecao::UltimoSistemaClicado(int linha, TZonaUltimo zona) {
    if (linha < 0 || linha >= static_cast<int>(FUltimos.size()))
        return;
    const QString diagID = FUltimos[static_cast<size_t>(linha)].DiagID;
    switch (zona) {
    case TZonaUltimo::Relatorio:
        // Runs under Protegido, so a failure shows a message, and the tag is saved to the debug
        // log.
        Protegido(QStringLiteral("acnNorviaErro"), [&] { FVista.RelatorioNorvia(diagID); });
        break;
    case TZonaUltimo::RelatorioLocal:
        RelatorioLocal(diagID);
        break;
    case TZonaUltimo::Recarregar:
        RecarregaUltimoSistema(diagID);
        break;
    case TZonaUltimo::Nenhuma:
        break;
    }
}

const TClassDiagnostico* TLogicaSelecao::UltimoTestado(const QString& diagID) const {
    // Needs FUltimosTestados, which Inicia creates.
    return RegistroHistorico(*FUltimosTestados, diagID);
}

void TLogicaSelecao::RelatorioLocal(const QString& diagID) {
    const TClassDiagnostico* registro = UltimoTestado(diagID);
    if (!registro)
        return;
    // The report gets the OficinaConhecida value and the current time; a notice is shown only when
    // AvisoRelatorio returns one.
    const TRelatorioEntregue entregue =
        EntregaRelatorioLocal(*registro, {OficinaConhecida(), QDateTime::currentDateTime()},
                              PastaRelatoriosLocais(), FVista.DestinoRelatorio());
    if (const auto aviso = AvisoRelatorio(entregue))
        FVista.Mensagem(aviso->Titulo, aviso->Texto);
}

void TLogicaSelecao::RecarregaUltimoSistema(const QString& diagID) {
    const TClassDiagnostico* registro = UltimoTestado(diagID);
    if (!registro)
        return;
    // The selection is copied from the history record and its association groups reloaded before
    // diagnosis starts; the Aguarde status is not hidden here.
    SelecaoAtual().CopiaDe(*registro);
    CarregaGruposAssociacao();
    FOrigemConexao = TOrigemConexao::ocUltSistemas;
    FVista.Status(QStringLiteral("Aguarde"));
    FVista.Diagnostico();
}

// ---- navigation ----------------------------------------------------------------------------

void TLogicaSelecao::VoltaParaLista(TTelaSelecao tela) {
    const TSelecaoAtual& s = SelecaoAtual();
    struct TVolta {
        TTelaSelecao Tela;
        std::optional<TTipoLista> Tipo; // none: the list is not reloaded
        const char* Titulo;
        QString Breadcrumb;
    };
    // For each target screen: its list kind, title key and breadcrumb. The cross-list results have
    // no kind, so they are never reloaded.
    const TVolta voltas[] = {
        {TTelaSelecao::Montadoras, TTipoLista::Montadoras, "MONTADORAS", QString()},
        {TTelaSelecao::Grupos, TTipoLista::Grupos, "GRUPOMODELOS",
         s.Breadcrumb(false, false, false)},
        {TTelaSelecao::Modelos, TTipoLista::Modelos, "MODELOS", s.Breadcrumb(true, false, false)},
        {TTelaSelecao::Categorias, TTipoLista::Categorias, "CATEGORIAS",
         s.Breadcrumb(true, true, false)},
        {TTelaSelecao::Sistemas, TTipoLista::Sistemas, "SISTEMAS", s.Breadcrumb(true, true, true)},
        {TTelaSelecao::GrupoComModelo, std::nullopt, "GRUPOCOMMODELOS", QString()},
    };
    for (const TVolta& volta : voltas) {
        if (volta.Tela != tela)
            continue;
        // A filtered list comes back whole.
        const std::vector<TItemLista>& itens = Itens(tela);
        // Example: a full makes load stored 40 and a search left 3 entries; 3 < 40, so the box is
        // cleared and the list reloads whole. A leading automatic-search entry is not counted,
        // because the stored count covers catalogue rows only.
        int mostradas = static_cast<int>(itens.size());
        if (!itens.empty() && itens.front().BuscaAutomatica)
            --mostradas;
        // SelecaoAtual() is called again instead of using s, because QtdCompleta needs a non-const
        // selection.
        if (volta.Tipo && mostradas < QtdCompleta(SelecaoAtual(), *volta.Tipo)) {
            FVista.LimpaBusca();
            Carrega(*volta.Tipo);
        }
        MostraLista(tela, QString::fromLatin1(volta.Titulo), volta.Breadcrumb, TFoco::Tela);
        return;
    }
}

void TLogicaSelecao::Voltar() {
    switch (FTela) {
    case TTelaSelecao::Modalidades:
        ConfirmaSaida();
        break;
    case TTelaSelecao::Montadoras:
    case TTelaSelecao::BuscaAutomatica:
    case TTelaSelecao::UltSistemas:
        Home();
        break;
    case TTelaSelecao::Grupos:
    case TTelaSelecao::GrupoComModelo:
        VoltaParaLista(TTelaSelecao::Montadoras);
        break;
    case TTelaSelecao::Modelos:
        VoltaParaLista(TTelaSelecao::Grupos);
        break;
    case TTelaSelecao::Categorias:
        // Categories return to the cross-list results when they were opened from there, and to the
        // models otherwise.
        VoltaParaLista(FUltTab == TTelaSelecao::GrupoComModelo ? TTelaSelecao::GrupoComModelo
                                                               : TTelaSelecao::Modelos);
        break;
    case TTelaSelecao::Sistemas:
        // A systems list from the cross-list search goes back to the screen the search began on
        // while its text is still typed; otherwise it goes to the categories.
        if (FSistemasDaBusca && !FVista.TextoBusca().isEmpty() && FUltTab) {
            VoltaParaLista(*FUltTab);
        } else {
            if (FSistemasDaBusca)
                FVista.LimpaBusca();
            VoltaParaLista(TTelaSelecao::Categorias);
            // After a search, or while no category candidates exist yet, the categories load
            // again, even if VoltaParaLista has just reloaded them.
            if (FSistemasDaBusca || !FListaBuscaAutomaticaCategorias)
                Carrega(TTipoLista::Categorias);
        }
        // The flag is cleared on both paths, so the next return from the systems list takes the
        // plain path.
        FSistemasDaBusca = false;
        break;
    case TTelaSelecao::SistemaSelecionado:
        // Systems reached by a search show no breadcrumb.
        MostraLista(TTelaSelecao::Sistemas, QStringLiteral("SISTEMAS"),
                    FSistemasDaBusca ? QString() : SelecaoAtual().Breadcrumb(true, true, true),
                    TFoco::Tela);
        break;
    case TTelaSelecao::InfoSistema:
    // Both screens return to the chosen system, which is described again from the catalogue.
    case TTelaSelecao::EscolhaAdaptador:
        FVista.LimpaBusca();
        MostraSistemaSelecionado();
        break;
    case TTelaSelecao::Dispositivos:
        VoltaDaListaDispositivos();
        break;
    }
}

// ---- the device connection's tabs ----------------------------------------------------------

void TLogicaSelecao::MostraDispositivos(const QString& chaveTitulo) {
    FTela = TTelaSelecao::Dispositivos;
    TCabecalho cabecalho;
    cabecalho.Titulo = Traduz(chaveTitulo);
    cabecalho.Breadcrumb = SelecaoAtual().Breadcrumb(true, true, true);
    cabecalho.Busca = false;
    FVista.MostraTela(TTelaSelecao::Dispositivos, cabecalho);
}

void TLogicaSelecao::MostraEscolhaAdaptador() {
    const TSelecaoAtual& s = SelecaoAtual();
    FTela = TTelaSelecao::EscolhaAdaptador;
    TCabecalho cabecalho;
    cabecalho.Titulo = s.SistemaDesc;
    cabecalho.Breadcrumb = s.Breadcrumb(true, true, true);
    cabecalho.Busca = false;
    FVista.MostraTela(TTelaSelecao::EscolhaAdaptador, cabecalho);
}

void TLogicaSelecao::VoltaDaListaDispositivos() {
    // FTela is set and Voltar called so as to reuse its return steps: a system origin goes back to
    // the systems list and a category automatic search goes back to the categories. Every other
    // origin goes home.
    switch (FOrigemConexao) {
    case TOrigemConexao::ocSistema:
    case TOrigemConexao::ocBuscaAutomSistemas:
        FTela = TTelaSelecao::SistemaSelecionado;
        Voltar();
        break;
    case TOrigemConexao::ocBuscaAutomCateg:
        FTela = TTelaSelecao::Sistemas;
        Voltar();
        break;
    default:
        Home();
        break;
    }
}

// Clears the search and shows the menu without rebuilding it; its entries are the ones Inicia
// built.
void TLogicaSelecao::Home() {
    FVista.LimpaBusca();
    FTela = TTelaSelecao::Modalidades;
    FVista.MostraModalidades();
}

void TLogicaSelecao::ConfirmaSaida() {
    // The status and Encerra run only inside the callback passed to Confirma.
    FVista.Confirma(QStringLiteral("Confirmacao"), QStringLiteral("ConfirmaFecharSW"), [this] {
        FVista.Status(QStringLiteral("EncerrandoAplicacao"));
        FVista.Encerra();
    });
}

// ---- side menu -----------------------------------------------------------------------------

void TLogicaSelecao::MeuTarvik() {
    // With the menu origin, returning from the device list goes home.
    FOrigemConexao = TOrigemConexao::ocMenu;
    FVista.MeuTarvik();
}

void TLogicaSelecao::Norvia() {
    Protegido(QStringLiteral("acnNorviaErro"), [this] { FVista.Norvia(); });
}

void TLogicaSelecao::LogoutNorvia() {
    Protegido(QStringLiteral("acnNorviaErro"), [this] { FVista.LogoutNorvia(); });
}

void TLogicaSelecao::ConferirArquivos() {
    // Writes an empty CRC_FLX value under ATUALIZACAO before the view checks for updates.
    AddString(QStringLiteral("ATUALIZACAO"), QStringLiteral("CRC_FLX"), QString());
    FVista.VerificaAtualizacao();
}

bool TLogicaSelecao::LeChave(const QString& categoria, const QString& nome) const {
    try {
        // Any exception reads as false, after an error line in the debug log.
        return ReadBoolean(categoria, nome, true);
    } catch (const std::exception& e) {
        DebugText(QStringLiteral("ERRO: ") + TextoDe(e));
        return false;
    }
}

void TLogicaSelecao::GravaTutorialNorvia(bool ligado) {
    GravaMostraDicasFalha(ligado, Contexto().PastaBase);
}

QString TLogicaSelecao::VersaoLocal() const {
    // The version is read from the database only when the registroDeCriacao table exists.
    return DmTravenix()->TableExists(QStringLiteral("registroDeCriacao"))
               ? QStringLiteral("Versão Local: ") + VersaoBancoDados(*DmTravenix())
               : QStringLiteral("Versão Local: <indefinida>");
}

// ---- failures ------------------------------------------------------------------------------

void TLogicaSelecao::Protegido(const QString& tag, const std::function<void()>& passo) {
    // The exception text is logged and shown as a message and the tag is saved to the debug log;
    // the exception does not reach the caller, which goes on normally.
    try {
        passo();
    } catch (const std::exception& e) {
        const QString mensagem = TextoDe(e);
        DebugText(mensagem);
        DebugSave(tag);
        FVista.Mensagem(QStringLiteral("Atencao"), mensagem);
    }
}

} // namespace travenix
