#pragma once

#include "device/protocol/codigos_tarvik.h"
#include "entrada_dados.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <optional>

namespace travenix {

// The vehicle behind one script package: what the simulated device finds on the vehicle once
// the package is loaded (B3h). The text form is JSON; tools/tarvik-sim/README.md documents it.

// How a live value moves with time. Numbers travel as IEEE singles; texts as characters.
struct TSinalCenario {
    enum class TTipo { Constante, Seno, Rampa, Passeio, Texto, Bytes };
    TTipo Tipo = TTipo::Constante;
    double Valor = 0;        // constante; starting point of passeio
    double Media = 0;        // seno
    double Amplitude = 0;    // seno
    double De = 0, Ate = 0;  // rampa
    double Passo = 1;        // passeio: largest step per sample
    double Min = 0, Max = 0; // passeio: bounds
    qint64 PeriodoMs = 1000; // seno, rampa
    QString Texto;           // texto
    QByteArray Bytes;        // bytes: four raw bytes
};

struct TParametroCenario {
    quint16 ID = 0;
    quint8 Formato = 0x12;
    TSinalCenario Sinal;
};

// One stored fault; the kind picks the frame that carries it.
struct TFalhaCenario {
    enum class TTipo : quint8 {
        Novo = FrameTarvik::FalhasNovas,
        NovoExt = FrameTarvik::FalhasNovasExt,
        Generico = FrameTarvik::FalhasGenericas,
        Reservado = FrameTarvik::FalhaReservada,
        Conhecido = FrameTarvik::FalhasConhecidas
    };
    TTipo Tipo = TTipo::Generico;
    quint8 Pagina = 0;
    QByteArray Codigo;
    quint8 Status = 0;
    QByteArray Msg;          // one byte (two for NovoExt)
    bool Permanente = false; // comes back after an erase
};

// One step of an actuator or adjustment dialogue.
struct TPassoDialogo {
    enum class TTipo {
        Status,        // 46h
        Status2,       // 47h
        Sinalizacao,   // 4Fh
        Mensagem,      // 52h, or 57h/58h with a text; waits for 50h when it has buttons
        Temporizada,   // 53h
        FechaMensagem, // 54h
        Entrada,       // 56h; waits for the typed answer (56h from the PC)
        Espera,        // a pause
        Fim,           // 43h (actuator) or 45h (adjustment): the test ends
        Recusa,        // F4h..F7h, F9h..FCh: the test is refused and ends
        Indisponivel,  // 3Eh
        KeepAlive      // 4Ah 00 (stop) or 01 (start)
    };
    TTipo Tipo = TTipo::Espera;
    quint16 TextoID = 0;
    quint16 Botao1 = 0, Botao2 = 0;
    QString Texto;         // Mensagem: extra text (57h/58h)
    quint8 Frame = 0;      // Mensagem: 52h, 57h or 58h; Recusa: its code
    qint64 TempoMs = 0;    // Temporizada, Espera
    quint8 Quantidade = 0; // Entrada
    bool Ligado = false;   // KeepAlive
    // Mensagem with buttons: the steps after each answer code.
    QMap<quint16, QList<TPassoDialogo>> Respostas;
    // Entrada: what the typed answer must be, and the steps after an accepted one.
    TCriterioEntrada Entrada;
    QList<TPassoDialogo> Aceita;
    // The steps after any other answer code (Mensagem) or any other typed answer (Entrada).
    QList<TPassoDialogo> Outra;
};

// Device messages a given time after the vehicle link came up.
struct TMensagemAgendada {
    qint64 AposMs = 0;
    QList<TPassoDialogo> Passos;
};

// One actuator test or adjustment, by its identifier.
struct TTesteCenario {
    quint16 ID = 0;
    QList<quint16> Parametros;
    // Steps run after the device acknowledges each command: "configura", "inicia",
    // "incrementa", "decrementa", "passo", "finaliza".
    QMap<QString, QList<TPassoDialogo>> Fases;
};

// One extra-information question the system asks before communicating.
struct TInfoCenario {
    quint8 Comando = ComandoTarvik::PerguntasInfoAdicional[0];
    QList<int> Aceitas; // answer codes the vehicle accepts; empty with no range: any
    int De = -1, Ate = -1;
    bool Aceita(int resposta) const;
};

struct TCenario {
    QString Versao;
    quint16 Sistema = 0;
    QList<quint16> Modelos; // empty: every model
    // The control unit.
    bool UceResponde = true;
    // ProtocoloInativo or ProtocoloInativoGen when it does not answer.
    quint8 CodigoInativo = FrameTarvik::ProtocoloInativo;
    qint64 AtrasoComunicacaoMs = 300;
    QString CodigoUCE;
    // CodigoUCE or CodigoUCE2: the program reads both alike.
    quint8 FrameCodigoUCE = FrameTarvik::CodigoUCE;
    qint64 PerdeComunicacaoAposMs = -1; // link drops (41h) this long after it came up
    // Device messages once the link is up (asking the user to switch the ignition on, say).
    QList<TPassoDialogo> AoComunicar;
    // And later in the diagnosis, on the device's clock, while that link lasts.
    QList<TMensagemAgendada> Mensagens;
    QList<TInfoCenario> Informacoes;
    // Faults.
    QList<TFalhaCenario> Falhas;
    qint64 AtrasoFalhasMs = 200;
    bool PausaKeepAliveFalhas = false; // 4Ah 00 before the faults, 4Ah 01 after
    // Parameters.
    QList<TParametroCenario> Parametros;
    std::optional<QList<quint16>> Disponiveis; // absent: every parameter
    QList<TTesteCenario> Atuadores;
    QList<TTesteCenario> Ajustes;

    const TParametroCenario* Parametro(quint16 id) const;
    const TTesteCenario* Teste(bool ajuste, quint16 id) const;
};

// Reads a scenario; throws Falha naming the first problem found.
TCenario LeCenario(const QByteArray& json);

} // namespace travenix
