#pragma once

#include "app/startup/saida_programa.h"
#include "context/internet_check.h"

#include <QString>
#include <functional>
#include <memory>

namespace travenix {

class TClassProducao;
class TEtapaOnline;
class TTelaInicial;

// The start sequence behind the start screen: split between the screen's creation, its first
// show and one timer tick, so the screen is painted before the long steps run. It ends with
// the selection screen shown, in the production mode, or in a message after which the program
// ends. What it shows and asks goes through the screen's interface.
class TSequenciaInicial {
public:
    using TVerificaInternet = std::function<bool()>;

    explicit TSequenciaInicial(TTelaInicial& tela, TVerificaInternet temInternet = TemInternet);
    ~TSequenciaInicial();

    // Creation: the internet check and online stage, the context's values and folders, the
    // partner logo, the dictionary, the settings and the tracing decision. A failure stops
    // the sequence; its message waits for the first show.
    void Cria();
    // First show (later ones do nothing): a pending failure's message, or the logs folder
    // emptied while tracing is off, the permissions granted and the start timer armed.
    void Mostra();
    // The start timer's one tick: permissions, scale, version check, then the main start
    // (essential downloads, then the production mode or the database and the selection).
    void tmrInicializaTimer();
    // The start screen is about to close: the start stops and the exit runs. False while an
    // exit failure's message holds the screen open.
    bool PodeFechar();

    // The sequence was stopped by a failure; the program ends once the user acknowledges it.
    bool SequenciaParada() const { return FSequenciaParada; }
    bool Encerrado() const { return FSaida.Encerrado(); }
    TClassProducao* Producao() const { return FProducao.get(); }

private:
    void CarregaDicionario();
    void LimpaLogs();
    void AplicaEscala();
    void InicializaPrincipal();
    void IniciaProducao();
    void AbreBanco();
    void EncerraComMensagem(const QString& titulo, const QString& texto);

    TTelaInicial& FTela;
    TVerificaInternet FTemInternet;
    TSaidaPrograma FSaida;
    std::unique_ptr<TEtapaOnline> FEtapaOnline;
    std::unique_ptr<TClassProducao> FProducao;
    bool FPermissaoGPS = false;
    bool FPermissaoStorage = false;
    bool FSequenciaParada = false;
    bool FMostrado = false;
    // A failure met before the first show; the show presents it.
    QString FTituloFalha;
    QString FTextoFalha;
};

} // namespace travenix
