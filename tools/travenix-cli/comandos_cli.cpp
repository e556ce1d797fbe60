/*
 * Runs one device command from the command line on a TClass_Tarvik built over the given
 * connection. ExecutaCli locates the device first, then TExecutorCli dispatches on the command
 * name. The fault and parameter commands go through Carrega (reset, script load, model) and
 * IniciaComunicacao, then poll FazerLeitura in Escuta while event callbacks write the results.
 * Results go to saida and failure messages to erros, and each command returns an exit status.
 */
#include "comandos_cli.h"

#include "common/falha.h"
#include "device/protocol/codigos_tarvik.h"
#include "device/protocol/tarvik.h"
#include "dispositivo_cli.h"
#include "launch/info_equipamento.h"

#include <QElapsedTimer>
#include <QFileInfo>

namespace travenix {

namespace {

// Upper bound in milliseconds for the wait on the vehicle link.
constexpr qint64 TempoLinkVeiculoMs = 10000;

// A 35h data frame: two bytes not read, then records of identifier (2 bytes), format and a
// 4-byte value, most significant byte first.
void EscreveRegistros(QTextStream& saida, qint64 tempoMs, const HexaString& dados) {
    constexpr int TamanhoRegistro = 7;
    // e.g. 16 bytes give (16 - 2) / 7 = 2 records; a partial trailing record is dropped, and fewer
    // than 9 bytes give no records.
    const int qtd = (QtdBytes(dados) - 2) / TamanhoRegistro;
    for (int r = 0; r < qtd; ++r) {
        // Record r starts at byte 2 + 7r, so record 1 starts at byte 9.
        const int b = 2 + r * TamanhoRegistro;
        const quint64 id = HexaToInt(CopiaHexa(dados, b, b + 1));
        const HexaString formato = GetByteHexa(dados, b + 2);
        const HexaString bruto = CopiaHexa(dados, b + 3, b + 6);
        // Text chunks keep their byte order; numbers are singles sent high byte first.
        const QString valor = formato == CodigoHexa(DadoTarvik::FormatoTexto)
                                  ? HexaToTexto(bruto)
                                  : QString::number(HexaToSingle(InverteHexa(bruto)), 'g', 7);
        // One CSV row, in the column order of the header written by Parametros.
        saida << tempoMs << ',' << id << ',' << formato << ',' << HexaSemEspacos(bruto) << ','
              << valor << '\n';
    }
}

class TExecutorCli {
public:
    TExecutorCli(const TOpcoesCli& opcoes, TClass_Tarvik& tarvik, QTextStream& saida,
                 QTextStream& erros)
        : FOpcoes(opcoes), FTarvik(tarvik), FSaida(saida), FErros(erros) {}

    int Executa() {
        const QString& c = FOpcoes.Comando;
        if (c == QStringLiteral("info"))
            return Info();
        if (c == QStringLiteral("set-clock"))
            return AcertaRelogio();
        if (c == QStringLiteral("crc"))
            return Crc();
        if (c == QStringLiteral("upload"))
            return Upload();
        if (c == QStringLiteral("load"))
            return Carga();
        if (c == QStringLiteral("faults"))
            return Falhas();
        if (c == QStringLiteral("params"))
            return Parametros();
        // Any other name, unknown ones included, runs reset.
        return Reset();
    }

private:
    // Always returns SaidaFalhaComando, so a caller can return it directly.
    int Falhou(const QString& mensagem) {
        FErros << "travenix-cli: " << mensagem << '\n';
        return SaidaFalhaComando;
    }

    int Info() {
        const TDadosEquipamento d = TInfoEquipamento(FTarvik).Le();
        FSaida << "serial: " << d.NrSerie << '\n'
               << "type: " << d.TipoEquipamento << '\n'
               << "firmware: " << d.VersaoFirmware << '\n'
               << "service pack: " << d.VersaoServicePack << '\n'
               << "language: " << d.Idioma << '\n'
               << "company: " << FTarvik.EmpresaID() << '\n'
               << "uuid: " << FTarvik.UUID() << '\n'
               << "last update: " << d.DataUltAtualizacao << '\n'
               << "clock: " << d.DataHora << '\n'
               << "script version: " << d.VersaoScript << '\n'
               << "diagnoses: " << d.QtdDiagnosticos << '\n';
        return SaidaOk;
    }

    // The device's clock to the given time, or to the computer's.
    int AcertaRelogio() {
        const QDateTime hora =
            FOpcoes.DataHora.isValid() ? FOpcoes.DataHora : QDateTime::currentDateTime();
        FSaida << "clock: " << TInfoEquipamento(FTarvik).AcertaRelogio(hora) << '\n';
        return SaidaOk;
    }

    int Crc() {
        const quint64 crc = FTarvik.ReadCRC(FOpcoes.Argumentos[0]);
        // A zero CRC is taken as no answer.
        if (crc == 0)
            return Falhou(QStringLiteral("no CRC for ") + FOpcoes.Argumentos[0] +
                          QStringLiteral(" (no answer, or no such file)"));
        // 16 uppercase hex digits, zero-padded.
        FSaida << QStringLiteral("%1").arg(crc, 16, 16, QLatin1Char('0')).toUpper() << '\n';
        return SaidaOk;
    }

    int Upload() {
        const QString origem = FOpcoes.Argumentos[0];
        // Without a second argument, the destination is the source's file name.
        const QString destino =
            FOpcoes.Argumentos.size() > 1 ? FOpcoes.Argumentos[1] : QFileInfo(origem).fileName();
        if (!QFileInfo(origem).isFile())
            return Falhou(QStringLiteral("no such file: ") + origem);
        // Progress goes to erros, so saida holds only the result line.
        FTarvik.SetEvent_StatusTemp([this](const QString& status, quint16) {
            FErros << status << '\n';
            FErros.flush();
        });
        if (!FTarvik.GravaArquivo(origem, destino))
            return Falhou(QStringLiteral("upload of ") + destino +
                          QStringLiteral(" failed (no acknowledgement or CRC mismatch)"));
        // The CRC is read back from the device after the write.
        FSaida << destino << ' '
               << QStringLiteral("%1")
                      .arg(FTarvik.ReadCRC(destino), 16, 16, QLatin1Char('0'))
                      .toUpper()
               << '\n';
        return SaidaOk;
    }

    // Reset, script load and model, as the diagnosis screen starts a session.
    bool Carrega(int sistema) {
        // Each failure is reported here, so callers return the failure status without a second
        // message.
        FTarvik.IniciaNovoDiagnostico();
        if (!FTarvik.Reset()) {
            Falhou(QStringLiteral("the device did not answer the reset"));
            return false;
        }
        if (!FTarvik.CarregarFLX(sistema)) {
            Falhou(QStringLiteral("the device did not load the script of system %1").arg(sistema));
            return false;
        }
        FTarvik.ProgramarModeloFLX(*FOpcoes.Modelo);
        return true;
    }

    int Carga() {
        // Base 0: "0x10" gives 16, and text that does not parse gives 0.
        const int sistema = FOpcoes.Argumentos[0].toInt(nullptr, 0);
        if (!Carrega(sistema))
            return SaidaFalhaComando;
        FSaida << "loaded " << sistema << " model " << *FOpcoes.Modelo << '\n';
        return SaidaOk;
    }

    // Starts communication and waits for the device to report the vehicle link.
    bool IniciaComunicacao() {
        if (!Carrega(*FOpcoes.Sistema))
            return false;
        // The preset answers are registered before communication starts; each button goes as
        // 2-byte hex.
        for (const auto& [codigo, botao] : FOpcoes.Respostas)
            FTarvik.RespondeInfoAdicional(codigo, IntToHexa2(static_cast<quint16>(botao)));
        FTarvik.InicioComunicacao();
        QElapsedTimer relogio;
        relogio.start();
        QString erro;
        // Polls while the protocol is still protNone, for up to 10 s, and stops on a read error;
        // any state other than protAtivo afterwards counts as no answer.
        while (FTarvik.ProtocoloAtivo() == protNone && relogio.elapsed() < TempoLinkVeiculoMs &&
               erro.isEmpty())
            FTarvik.FazerLeitura(erro);
        if (FTarvik.ProtocoloAtivo() != protAtivo) {
            Falhou(QStringLiteral("the vehicle's control unit does not answer"));
            return false;
        }
        return true;
    }

    // Reads for the asked time, or until `fim` turns true.
    void Escuta(const bool& fim) {
        QElapsedTimer relogio;
        relogio.start();
        QString erro;
        // Segundos is scaled to milliseconds; fim is read by reference, so a callback that sets it
        // during FazerLeitura ends the loop.
        while (!fim && relogio.elapsed() < FOpcoes.Segundos * 1000LL) {
            FTarvik.FazerLeitura(erro);
            if (!erro.isEmpty())
                break;
        }
    }

    int Falhas() {
        if (!IniciaComunicacao())
            return SaidaFalhaComando;
        bool terminou = false;
        // Set after the link is up and before SolicitaFalhas, so the answer finds its handlers in
        // place.
        FTarvik.SetEvent_DadosFalhasRecebidos([this](quint8 codigo, const HexaString& dados) {
            EscreveDadosFalhas(FSaida, codigo, dados);
        });
        FTarvik.SetEvent_FalhaRecebida([&terminou] { terminou = true; });
        FTarvik.SolicitaFalhas();
        Escuta(terminou);
        // Success if the event fired during the wait or the device reports the fault answer.
        return terminou || FTarvik.FalhaRespondida()
                   ? SaidaOk
                   : Falhou(QStringLiteral("no fault answer from the device"));
    }

    int Parametros() {
        if (!IniciaComunicacao())
            return SaidaFalhaComando;
        if (!FTarvik.LimpaPIDS())
            return Falhou(QStringLiteral("the device did not clear its parameter selection"));
        // Each identifier is parsed with base 0, as in Carga.
        for (const QString& id : FOpcoes.Argumentos)
            FTarvik.ConfiguraPID(id.toInt(nullptr, 0));
        QElapsedTimer relogio;
        FSaida << "time_ms,id,format,raw,value\n";
        FTarvik.SetEvent_DadosPidsRecebidos([this, &relogio](const HexaString& dados) {
            EscreveRegistros(FSaida, relogio.elapsed(), dados);
        });
        // Started just before continuous reading, so time_ms counts from that request.
        relogio.start();
        FTarvik.ComandoIniciaContinuo();
        if (!FTarvik.EmContinuo())
            return Falhou(QStringLiteral("the device did not start continuous reading"));
        // A flag that never turns true, so Escuta runs the full time unless a read fails.
        const bool nunca = false;
        Escuta(nunca);
        FTarvik.ComandoFinalizaContinuo();
        FSaida.flush();
        return SaidaOk;
    }

    int Reset() {
        if (!FTarvik.Reset())
            return Falhou(QStringLiteral("the device did not answer the reset"));
        FSaida << "reset\n";
        return SaidaOk;
    }

    const TOpcoesCli& FOpcoes;
    TClass_Tarvik& FTarvik;
    QTextStream& FSaida;
    QTextStream& FErros;
};

} // namespace

int ExecutaCli(const TOpcoesCli& opcoes, std::unique_ptr<IConexaoTarvik> conexao,
               QTextStream& saida, QTextStream& erros) {
    TClass_Tarvik tarvik(QString(), std::move(conexao));
    if (!LocalizaDispositivoCli(tarvik, opcoes, erros))
        return SaidaSemDispositivo;
    int codigo = SaidaFalhaComando;
    try {
        // A Falha from any command leaves the failure status; both streams are flushed on either
        // path.
        codigo = TExecutorCli(opcoes, tarvik, saida, erros).Executa();
    } catch (const Falha& falha) {
        erros << "travenix-cli: " << falha.Texto() << '\n';
    }
    saida.flush();
    erros.flush();
    return codigo;
}

} // namespace travenix
