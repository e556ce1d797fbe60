#include "diagnostico_cli.h"

#include "base_cli.h"
#include "cloud/rest/rest_lib.h"
#include "common/falha.h"
#include "context/program_context.h"
#include "diagnosis/session/consulta_status_catalogo.h"
#include "diagnosis/session/diag_tarvik.h"
#include "diagnosis/session/lista_diagnosticos.h"
#include "dispositivo_cli.h"
#include "launch/escolha_adaptador.h"
#include "launch/logica_diagnostico.h"
#include "launch/logica_falhas.h"
#include "launch/nuvem_lancamento.h"
#include "launch/pacotes_instalados.h"
#include "launch/verificacao_conexao.h"
#include "launch/verificacao_pre_carga.h"
#include "launch/verificacao_script.h"
#include "params/logica_param_valores.h"
#include "report/entrega_relatorio.h"
#include "report/pdf/destino_relatorio_pdf.h"
#include "selecao_cli.h"
#include "selection/opcoes_catalogo.h"
#include "selection/selecao_atual.h"
#include "solucoes_cli.h"
#include "teste_cli.h"
#include "vista_diagnostico_cli.h"
#include "vista_falhas_cli.h"
#include "vista_param_valores_cli.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>
#include <QTimer>

namespace travenix {

namespace {

// Pointed at a service (TRAVENIX_SERVICE_HOST), the road records the access and dates a script
// update as the program does; nobody logs in to Norvia here.
TNuvemLancamento NuvemCli() {
    if (!qEnvironmentVariableIsSet("TRAVENIX_SERVICE_HOST"))
        return {};
    return TNuvemLancamento{&TClass_RestLib::GetInstance()};
}

// What the road ends with when the device loses the link (the program's own message).
const QString PerdaDeComunicacao = QStringLiteral("PerdaDeComunicacao");

class TRoteiroCli {
public:
    TRoteiroCli(const TOpcoesCli& opcoes, TDmTravenix& dm, const TOpcoesCatalogo& catalogo,
                TSelecaoAtual& selecao, const TSistemaCli& sistema,
                TAmbienteDiagnosticoCli ambiente, QTextStream& saida, QTextStream& entrada)
        : FOpcoes(opcoes), FDm(dm), FCatalogo(catalogo), FSelecao(selecao), FSistema(sistema),
          FAmbiente(std::move(ambiente)), FSaida(saida),
          FVista(saida, entrada, FAmbiente.Relogio, opcoes.RespostasPorTipo),
          FVistaFalhas(saida, FVista), FPacotes(Contexto()) {
        FVista.SetEvent_Mensagem([this](const QString& chave) { Registra(chave); });
        FVista.SetEvent_Informacao([this](const QString& chave) {
            if (chave == QStringLiteral("ProtocoloAtivo"))
                Comunicou();
        });
        // With the link up, leaving a question unanswered is the user's way out; before, it
        // cancels the road.
        FVista.SetEvent_Cancelado([this] {
            if (FComunicou)
                QTimer::singleShot(0, &FContexto, [this] { Sai(); });
            else
                Termina(SaidaFalhaComando, QStringLiteral("cancelled"));
        });
    }

    // Runs the road to its end; the failure's key (or text) in `falha`.
    int Executa(QTextStream& erros, QString& falha) {
        FDiag = std::make_unique<TClassDiagTarvik>(Contexto().PastaLogs, FAmbiente.Fabrica,
                                                   FAmbiente.Relogio);
        TClass_Tarvik& tarvik = FDiag->Tarvik();
        FVista.Status(QStringLiteral("LocalizandoEquipamento"));
        if (!LocalizaDispositivoCli(tarvik, FOpcoes, erros))
            return SaidaFalhaComando;
        const QString versao = QCoreApplication::applicationVersion();
        TVerificacaoConexao verificacao(
            tarvik, FVista, FSelecao,
            TDadosConexao{versao, Contexto().ModoTeste, FNuvem.Rest != nullptr});
        LigaNuvem(verificacao, tarvik, FSelecao, versao, FNuvem);
        verificacao.SetEvent_FalhaComunicacao([this] { Registra(PerdaDeComunicacao); });
        verificacao.SetEvent_DescartaSessao([this] { Registra(PerdaDeComunicacao); });
        verificacao.SetEvent_Pronto([this] { Prepara(); });
        verificacao.OnConectado();
        // The launch steps run through at once; without a launch the road stopped on the way.
        if (!FLogica)
            Para(QStringLiteral("the launch stopped"));
        QEventLoop laco;
        FLaco = &laco;
        if (!FFim)
            laco.exec();
        FLaco = nullptr;
        FFalhas.reset();
        FParam.reset();
        FTeste.reset();
        FLogica.reset();
        falha = FFalha;
        return FCodigo;
    }

private:
    // Pre-load checks, adapter, script; the script check launches the hub.
    void Prepara() {
        try {
            TClass_Tarvik& tarvik = FDiag->Tarvik();
            FDados = FPacotes.Dados();
            FDados.TipoEquipamento = tarvik.TipoEquipamento();
            FDados.ServicePack = static_cast<int>(FSelecao.ServicePack);
            FDados.SistemaID = static_cast<quint32>(FSelecao.SistemaID);
            FDados.InternetDisponivel = FDados.InternetDisponivel || FNuvem.Rest != nullptr;
            TVerificacaoPreCarga preCarga(tarvik, FVista, FDados);
            preCarga.SetEvent_ErroFatal([this] { Registra(PerdaDeComunicacao); });
            preCarga.SetEvent_DestroiSessao([this] { Registra(PerdaDeComunicacao); });
            if (!preCarga.Executa())
                return;
            TEscolhaAdaptador adaptador(FDm, FVista, FSelecao, FSistema.Adaptadores);
            adaptador.SetEvent_VerificaScript([this] { VerificaScript(); });
            bool escolher = false;
            FVista.SetEvent_EscolheAdaptador([&escolher] { escolher = true; });
            adaptador.Executa();
            FVista.SetEvent_EscolheAdaptador({});
            // Two adapters: the command line has named one.
            if (escolher && FOpcoes.Adaptador)
                adaptador.Escolhe(*FOpcoes.Adaptador);
        } catch (const Falha& erro) {
            Termina(SaidaFalhaComando, erro.Texto());
        }
    }

    void VerificaScript() {
        FScript = std::make_unique<TVerificacaoScript>(FDiag->Tarvik(), FVista, FDados);
        FScript->SetEvent_Lanca([this] { Lanca(); });
        LigaNuvem(*FScript, FDiag->Tarvik(), FNuvem);
        FScript->Executa();
    }

    void Lanca() {
        FSelecao.ArquivoFlx = FScript->ArquivoFlx();
        FLogica = std::make_unique<TLogicaDiagnostico>(
            TAmbienteDiagnostico{
                *FDiag, FDm, FCatalogo, FSelecao, FHistorico, FabricaTemporizadorQt(),
                [](int ms) { QThread::msleep(static_cast<unsigned long>(ms)); }, FAmbiente.Relogio},
            FVista);
        FLogica->SetEvent_Close([this] { Fechado(); });
        FLogica->SetEvent_FatalError([this] { Termina(SaidaFalhaComando, PerdaDeComunicacao); });
        FVista.SetTipoPergunta([this]() -> std::optional<int> {
            const TClassInfoAdicional* info = FLogica->InfoAdicionalAtual();
            return info ? std::optional<int>(info->FCodigo) : std::nullopt;
        });
        FLogica->DownloadDoSistema({}, FSelecao.AdaptadorProg);
    }

    // The vehicle link is up (the hub's countdown has stopped).
    void Comunicou() {
        if (FComunicou)
            return;
        FComunicou = true;
        FVista.Linha(QStringLiteral("communication up"));
        // After the hub has finished its own reaction to the link.
        QTimer::singleShot(0, &FContexto, [this] {
            if (FOpcoes.Falhas)
                LeFalhas();
            else if (!FOpcoes.Parametros.isEmpty())
                LeParametros();
            else if (FOpcoes.Atuador || FOpcoes.Ajuste)
                RodaTeste();
            else
                Sai();
        });
    }

    // The raw records as they arrive, then the fault frame's lines.
    void LeFalhas() {
        TClassDiagTarvik& diag = *FDiag;
        FFalhas = std::make_unique<TLogicaFalhas>(*FLogica, FVistaFalhas);
        // The session keeps its fault list; the records are printed on the way.
        diag.Tarvik().SetEvent_DadosFalhasRecebidos([this, &diag](quint8 c, const HexaString& v) {
            diag.TrataDadosFalhas(c, v);
            EscreveDadosFalhas(FSaida, c, v);
        });
        FLogica->SetEvent_FalhaRecebida([this] {
            FFalhasLidas = true;
            FFalhas->CarregaFalhas();
            FVista.Linha(QStringLiteral("faults read"));
            if (FOpcoes.Solucoes)
                ConsultaSolucoes();
            Sai();
        });
        QTimer::singleShot(FOpcoes.Segundos * 1000, &FContexto, [this] {
            if (!FConsultandoNuvem)
                Sai();
        });
        try {
            diag.SolicitaFalhas();
        } catch (const Falha& erro) {
            Termina(SaidaFalhaComando, erro.Texto());
        }
    }

    // The listed faults on Norvia while the hub is still open, as the frame asks it; the
    // service's calls run their own event loop, so the listening time must not close the hub.
    void ConsultaSolucoes() {
        FConsultandoNuvem = true;
        FFalhaSolucoes = SolucoesCli(
            FOpcoes, FVistaFalhas.Linhas(), [this] { return FLogica->DiagnosticoAtual(); }, FSaida);
        FConsultandoNuvem = false;
    }

    // The chosen parameters as the parameters tab ticks them, then the parameter screen on the
    // terminal for the given seconds; with --csv, recorded all along and exported at the end.
    void LeParametros() {
        TClassDiagTarvik& diag = *FDiag;
        if (const auto erro = MarcaParametros(diag)) {
            Termina(SaidaUso, *erro);
            return;
        }
        FLogica->SetEvent_AbreParametros([this, &diag] {
            FVistaParam = std::make_unique<TVistaParamValoresCli>(
                diag, FVista, static_cast<int>(FOpcoes.Parametros.size()), FOpcoes.Csv);
            FParam = std::make_unique<TLogicaParamValores>(FLogica->Ambiente(), *FVistaParam,
                                                           Contexto().PastaDados);
            FVistaParam->SetEvent_Lendo([this] { Lendo(); });
            FParam->SetEvent_Close([this] { ParametrosFechados(); });
            FParam->SetEvent_PerdaComunicacao(
                [this] { Termina(SaidaFalhaComando, PerdaDeComunicacao); });
            return FParam->IniciarParam();
        });
        FLogica->SolicitaContinuo();
    }

    // Each id ticked in the list that offers it: the plain one first, as the tab would show it.
    // A screen shows one list at a time, so the ids must all come from one.
    std::optional<QString> MarcaParametros(TClassDiagTarvik& diag) {
        bool simples = false;
        bool limites = false;
        for (const int id : FOpcoes.Parametros) {
            const auto disponivel = [id](const auto& lista) -> TClassParametro* {
                for (const auto& p : lista)
                    if (static_cast<int>(p->ID()) == id && p->Disponivel())
                        return p.get();
                return nullptr;
            };
            if (TClassParametro* p = disponivel(diag.ParametrosSVG())) {
                p->SetSelecionado(true);
                simples = true;
            } else if (TClassParametro* pvg = disponivel(diag.ParametrosCVG())) {
                pvg->SetSelecionado(true);
                limites = true;
            } else {
                return QStringLiteral("parameter %1 is not offered by this system; it offers %2")
                    .arg(id)
                    .arg(Oferecidos(diag));
            }
        }
        if (simples && limites)
            return QStringLiteral("the parameters mix plain ones and ones with graph limits, "
                                  "which the screen shows apart: give them in two runs");
        return std::nullopt;
    }

    // The ids the parameters tab lists, in its order.
    static QString Oferecidos(TClassDiagTarvik& diag) {
        QStringList ids;
        const auto lista = [&](const auto& parametros) {
            for (const auto& p : parametros)
                if (p->Disponivel() && !ids.contains(QString::number(p->ID())))
                    ids << QString::number(p->ID());
        };
        lista(diag.ParametrosCVG());
        lista(diag.ParametrosSVG());
        return ids.join(u',');
    }

    void Lendo() {
        FVista.Linha(QStringLiteral("reading parameters"));
        if (!FOpcoes.Csv.isEmpty())
            FParam->Gravar();
        QTimer::singleShot(FOpcoes.Segundos * 1000, &FContexto, [this] {
            if (!FOpcoes.Csv.isEmpty()) {
                FParam->Gravar();
                FParam->Exportar();
            }
            FVista.Linha(QStringLiteral("values per second: %1").arg(FVistaParam->Taxa()));
            FParam->Finalizar();
        });
    }

    // "Finalizar" has ended continuous reading: the hub takes over again and the road ends.
    void ParametrosFechados() {
        FParam->Fecha();
        QTimer::singleShot(0, &FContexto, [this] {
            FParam.reset();
            FLogica->ParametrosFechados();
            FParametrosLidos = true;
            Sai();
        });
    }

    // The test opened as the hub opens it from its list; the hub takes over again once the
    // screen has handed back.
    void RodaTeste() {
        FTeste = std::make_unique<TTesteCli>(*FLogica, FVista, FOpcoes);
        if (const auto erro = FTeste->Confere()) {
            Termina(SaidaUso, *erro);
            return;
        }
        FTeste->SetEvent_Fim([this](const QString& falha) {
            FFalhaTeste = falha;
            QTimer::singleShot(0, &FContexto, [this] {
                FTeste.reset();
                FLogica->TesteFechado();
                FTesteTerminado = true;
                Sai();
            });
        });
        FTeste->SetEvent_PerdaComunicacao([this] { FLogica->PerdaComunicacao(); });
        FLogica->SetEvent_EncerraTeste([this] {
            if (FTeste)
                FTeste->FechaForm();
        });
        FLogica->SetEvent_AbreTeste([this](int id, TTipoTeste tipo) {
            if (!FTeste->Abre(id, tipo))
                Termina(SaidaFalhaComando, QStringLiteral("the test could not be opened"));
        });
        FLogica->IniciaTeste(FOpcoes.Ajuste ? ttAjuste : ttAtuador,
                             FOpcoes.Ajuste ? FOpcoes.Ajuste : FOpcoes.Atuador);
    }

    // The user's way out of the hub; its close event ends the diagnosis on the device.
    void Sai() {
        if (FSaindo || FFim)
            return;
        FSaindo = true;
        FVista.ConfirmaSozinho(QStringLiteral("ConfirmaFecharDiag"));
        FLogica->Sair();
    }

    void Fechado() {
        if (!FSaindo) {
            Para(QStringLiteral("CargaCancelada"));
            return;
        }
        FLogica->Fecha();
        TClass_Tarvik& tarvik = FDiag->Tarvik();
        try {
            if (tarvik.ConexaoAtiva())
                tarvik.FinalizaDiagnostico();
            FVista.Linha(QStringLiteral("diagnosis ended"));
        } catch (const Falha& erro) {
            Termina(SaidaFalhaComando, erro.Texto());
            return;
        }
        if (FOpcoes.Falhas && !FFalhasLidas)
            Termina(SaidaFalhaComando, QStringLiteral("no fault answer from the device"));
        else if (!FOpcoes.Parametros.isEmpty() && !FParametrosLidos)
            Termina(SaidaFalhaComando, QStringLiteral("the parameters were not read"));
        else if ((FOpcoes.Atuador || FOpcoes.Ajuste) && !FTesteTerminado)
            Termina(SaidaFalhaComando, QStringLiteral("the test did not end"));
        else if (!FFalhaTeste.isEmpty())
            Termina(SaidaFalhaComando, FFalhaTeste);
        else if (!FFalhaSolucoes.isEmpty())
            Termina(SaidaFalhaComando, FFalhaSolucoes);
        else if (!EscreveRelatorio())
            Termina(SaidaFalhaComando,
                    QStringLiteral("the report could not be written: ") + FOpcoes.Relatorio);
        else
            Termina(SaidaOk, {});
    }

    // The diagnosis report, when asked for, from the record the hub kept.
    bool EscreveRelatorio() {
        if (FOpcoes.Relatorio.isEmpty())
            return true;
        const TClassDiagnostico* registro = FLogica->DiagnosticoAtual();
        if (!registro)
            return false;
        const QString oficina = FOpcoes.Oficina.isEmpty() ? OficinaConhecida() : FOpcoes.Oficina;
        if (!TDestinoRelatorioPdf().GravaPdf(
                HtmlRelatorioLocal(*registro, {oficina, QDateTime::currentDateTime()}),
                TituloRelatorioLocal(), FOpcoes.Relatorio))
            return false;
        FVista.Linha(QStringLiteral("report written: ") + FOpcoes.Relatorio);
        return true;
    }

    // A message before the link came up: the first one says why the road stopped. One that
    // lets the road go on (a device that takes no upload) was only a warning.
    void Registra(const QString& chave) {
        if (!FComunicou && FPrimeiraMensagem.isEmpty())
            FPrimeiraMensagem = chave;
    }

    // The road stopped on its own: the first message says why, else `motivo`.
    void Para(const QString& motivo) {
        Termina(SaidaFalhaComando, FPrimeiraMensagem.isEmpty() ? motivo : FPrimeiraMensagem);
    }

    void Termina(int codigo, const QString& falha) {
        if (FFim)
            return;
        FFim = true;
        FCodigo = codigo;
        FFalha = falha;
        if (FLaco)
            FLaco->quit();
    }

    const TOpcoesCli& FOpcoes;
    TDmTravenix& FDm;
    const TOpcoesCatalogo& FCatalogo;
    TSelecaoAtual& FSelecao;
    const TSistemaCli& FSistema;
    TAmbienteDiagnosticoCli FAmbiente;
    QTextStream& FSaida;
    TVistaDiagnosticoCli FVista;
    TVistaFalhasCli FVistaFalhas;
    TPacotesInstalados FPacotes;
    const TNuvemLancamento FNuvem = NuvemCli();
    TDadosVerificacaoScript FDados;
    TListaDiagnosticos FHistorico{TTipoListaDiagnostico::ldUltimosSistemas};
    // The session goes last: everything above lets go of its events first.
    std::unique_ptr<TClassDiagTarvik> FDiag;
    std::unique_ptr<TVerificacaoScript> FScript;
    std::unique_ptr<TLogicaDiagnostico> FLogica;
    // The fault frame's and the parameter screen's logic work on the hub: they go first.
    std::unique_ptr<TLogicaFalhas> FFalhas;
    std::unique_ptr<TVistaParamValoresCli> FVistaParam;
    std::unique_ptr<TLogicaParamValores> FParam;
    std::unique_ptr<TTesteCli> FTeste;
    QObject FContexto;
    QEventLoop* FLaco = nullptr;
    QString FPrimeiraMensagem;
    QString FFalha;
    // The key of the message the test's screen failed with.
    QString FFalhaTeste;
    // Why the Norvia part of --solutions failed.
    QString FFalhaSolucoes;
    bool FConsultandoNuvem = false;
    bool FComunicou = false;
    bool FSaindo = false;
    bool FFalhasLidas = false;
    bool FParametrosLidos = false;
    bool FTesteTerminado = false;
    bool FFim = false;
    int FCodigo = SaidaFalhaComando;
};

} // namespace

int ExecutaDiagnosticoCli(const TOpcoesCli& opcoes, QTextStream& saida, QTextStream& erros,
                          QTextStream& entrada, TAmbienteDiagnosticoCli ambiente) {
    return ExecutaNoCatalogoCli(
        opcoes.Base, saida, erros,
        [&](TDmTravenix& dm, const TOpcoesCatalogo& catalogo, QString& falha) {
            InstalaConsultaStatusParametro(dm, catalogo);
            TSelecaoAtual selecao;
            TSistemaCli sistema;
            if (const auto erro = SelecionaSistemaCli(dm, catalogo, *opcoes.Modelo, *opcoes.Sistema,
                                                      opcoes.Adaptador, selecao, sistema)) {
                erros << "travenix-cli: " << *erro << '\n';
                return static_cast<int>(SaidaUso);
            }
            return TRoteiroCli(opcoes, dm, catalogo, selecao, sistema, std::move(ambiente), saida,
                               entrada)
                .Executa(erros, falha);
        });
}

} // namespace travenix
