#pragma once

#include <QDate>
#include <QDateTime>
#include <QSet>
#include <QString>
#include <QStringList>

namespace travenix {

// Faults the simulated device can show on purpose; each one is off until switched on.
struct TInjecaoFalhas {
    bool DivideBlocos = false;        // cut frames at random points, pieces a few ms apart
    double ProbCorrompe = 0;          // chance that a frame has one byte altered
    double ProbDescarta = 0;          // chance that a frame loses one byte
    double ProbLixo = 0;              // chance of 1 to 5 stray bytes before a frame
    qint64 SilencioAposMs = -1;       // from this clock time on the device neither hears nor speaks
    QSet<quint8> ComandosSemResposta; // command codes the device ignores
    int RecusasCarga = 0;             // the next script loads refused with 5Ah
};

// Who the device is and how it behaves; the command line of tarvik-sim fills it.
struct TOpcoesSimulador {
    quint32 NrSerie = 100234;
    quint8 TipoEquipamento = 8; // TType_Equipamento: TarvikV4
    quint8 FirmwareMaior = 3, FirmwareMenor = 12;
    quint16 ServicePack = 83;
    quint8 Idioma = 0; // 0 PT, 1 ES, 2 EN
    quint8 EmpresaID = 1;
    quint64 UUID = 0x0123456789ABCDEFull;
    quint32 QtdDiagnosticos = 0;
    QDate DataUltAtualizacao = QDate(2026, 1, 15);
    QDateTime Relogio;            // the device clock at start; invalid: the PC's clock
    bool Cadencia57600 = false;   // pace the output as a 57600 baud line would
    int TaxaContinuo = 50;        // data frames per second; 0: as fast as the link carries
    int RegistrosPorFrame = 4;    // parameter records per data frame
    quint32 Semente = 1;          // random numbers: signals and injected faults
    QString PastaArmazenamento;   // keeps stored files on disk when set
    QStringList ArquivosIniciais; // local files stored at start under their own names
    TInjecaoFalhas Injecao;
};

} // namespace travenix
