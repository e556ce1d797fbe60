// Uploading a file to the device's storage and reading back the CRC it keeps of it.
#include "common/falha.h"
#include "device/protocol/codigos_tarvik.h"
#include "device/protocol/memory_stream_crc.h"
#include "device/protocol/tarvik.h"
#include "trace/debug.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QThread>

namespace travenix {

namespace {

// Packet size handed to GetPacotesHexaString: GravaArquivo uses 128 on Bluetooth and 512 on every
// other link.
constexpr quint32 TamanhoPacoteSerial = 512;
constexpr quint32 TamanhoPacoteBluetooth = 128;
// Milliseconds allowed for the acknowledgement of the upload's start command.
constexpr int TempoInicioEnvioMs = 5000;
// Milliseconds allowed for the acknowledgement that closes the upload, which comes only after the
// last packet.
constexpr int TempoFimEnvioMs = 20000;
constexpr int TempoReadCrcMs = 20000;
// Over serial the screen hears of every tenth packet only.
constexpr int PacotesPorProgressoSerial = 10;

// The device keeps 8.3 names; the reasons a name does not fit, empty when it does.
QString MotivosNomeInvalido(const QString& destino) {
    // completeBaseName stops at the last dot, so "ABCDEFGHI.BIN" gives 9 characters and fails the
    // 8 limit; suffix is what follows that dot.
    const QFileInfo info(destino);
    QString motivos;
    if (info.completeBaseName().size() > 8)
        motivos += QStringLiteral("Nome de arquivo acima de 8 caracteres.\r");
    // The extension is measured with its dot, so the limit of 4 means 3 letters: ".TXTX" has size
    // 5 and is refused.
    const QString extensao = info.suffix().isEmpty() ? QString() : u'.' + info.suffix();
    if (extensao.size() > 4)
        motivos += QStringLiteral("Extensão do arquivo acima de 3 caracteres.");
    return motivos;
}

// Pumps the event loop only when an application object exists, so the packet loop also runs where
// none was created.
void DeixaInterfaceRespirar() {
    if (QCoreApplication::instance())
        QCoreApplication::processEvents();
}

} // namespace

// Stops at the first packet the transport throws on, leaving the exception text in erro; an empty
// list sends nothing and returns true.
bool TClass_Tarvik::EnviaPacotes(const QStringList& pacotes, const QString& destino,
                                 QString& erro) {
    const bool bluetooth = TipoConexao() == tcBluetooth;
    const qint64 n = pacotes.size();
    // Counting from 1 makes the percentage reach 100 on the last packet: with n = 25 over serial
    // only i = 10 (40%) and i = 20 (80%) are reported, never 100%.
    for (qint64 i = 1; i <= n; ++i) {
        try {
            // Raw bytes: the device counts them against the announced size.
            FConexao->EnviaFrame(pacotes[i - 1]);
        } catch (const std::exception& e) {
            erro = QString::fromUtf8(e.what());
            return false;
        }
        // On Bluetooth each packet is followed by a 1 ms pause and a progress report.
        if (bluetooth)
            QThread::msleep(1);
        if ((bluetooth || i % PacotesPorProgressoSerial == 0) && FEvent_StatusTemp)
            FEvent_StatusTemp(QStringLiteral("Atualizando %1 %2%").arg(destino).arg(i * 100 / n),
                              0);
        DeixaInterfaceRespirar();
    }
    return true;
}

// Each step runs only if the one before succeeded: start command acknowledged, all packets sent,
// closing acknowledgement within 20 s, then the device's CRC compared with the local one.
bool TClass_Tarvik::GravaArquivo(const QString& AArquivoOrigem, const QString& AArquivoDestino) {
    const QString motivos = MotivosNomeInvalido(AArquivoDestino);
    // A name the device cannot keep throws, while a missing or unreadable source only returns
    // false.
    if (!motivos.isEmpty())
        throw Falha(QStringLiteral("Impossível gravar arquivo\r") + motivos);
    if (!QFileInfo::exists(AArquivoOrigem)) {
        DebugText(QStringLiteral("Arquivo de origem não existe\r") + AArquivoOrigem);
        return false;
    }
    TMemoryStreamCrc arquivo;
    if (!arquivo.LoadFromFile(AArquivoOrigem)) {
        DebugText(QStringLiteral("GravaArquivo: não foi possível ler ") + AArquivoOrigem);
        return false;
    }
    const quint64 crcLocal = arquivo.Crc64(); // an empty file ends the upload here
    const QStringList pacotes = arquivo.GetPacotesHexaString(
        TipoConexao() == tcBluetooth ? TamanhoPacoteBluetooth : TamanhoPacoteSerial);

    QString erro;
    HexaString inicio = QStringLiteral("00 00");
    // The start data are "00 00", then the file size written 8 digits wide and passed through
    // InverteHexa, then the destination name as text.
    AddHexa(inicio, InverteHexa(IntToHexa(static_cast<quint64>(arquivo.Size()), 8)));
    AddHexa(inicio, TextoToHexa(AArquivoDestino));
    bool gravou = false;
    if (!EnviaAguarda(CodigoHexa(ComandoTarvik::GravaArquivo), inicio,
                      AckHexa(ComandoTarvik::GravaArquivo), TempoInicioEnvioMs, erro)) {
        DebugText(QStringLiteral("Ack do início do envio não recebido"));
    } else if (EnviaPacotes(pacotes, AArquivoDestino, erro)) {
        if (FEvent_StatusTemp)
            FEvent_StatusTemp(QStringLiteral("Finalizando atualização"), 0);
        if (AguardaComando(AckHexa(ComandoTarvik::GravaArquivo), TempoFimEnvioMs, erro)) {
            const quint64 crcDispositivo = ReadCRC(AArquivoDestino);
            // ReadCRC returns 0 when unanswered, so a zero from the device counts as failure even
            // if the local CRC were zero too.
            gravou = crcDispositivo != 0 && crcDispositivo == crcLocal;
            if (!gravou)
                DebugText(QStringLiteral("GravaArquivo: CRC diferente - local %1 dispositivo %2")
                              .arg(crcLocal, 16, 16, QLatin1Char('0'))
                              .arg(crcDispositivo, 16, 16, QLatin1Char('0')));
        }
    }
    // erro holds the message of whichever wait or send failed; it is logged once here.
    if (!erro.isEmpty())
        DebugText(QStringLiteral("GravaArquivo: ") + erro);
    return gravou;
}

quint64 TClass_Tarvik::ReadCRC(const QString& AArquivo) {
    QString erro;
    // The request is "00 00", the file name as text and a closing 00 byte.
    HexaString dados = QStringLiteral("00 00");
    AddHexa(dados, TextoToHexa(AArquivo));
    AddHexa(dados, QStringLiteral("00"));
    // The answer awaited is the command's own code, not its acknowledgement.
    if (!EnviaAguarda(CodigoHexa(ComandoTarvik::ReadCRC), dados, CodigoHexa(ComandoTarvik::ReadCRC),
                      TempoReadCrcMs, erro)) {
        DebugText(QStringLiteral("ReadCRC: ") + erro);
        return 0;
    }
    // Reads the data of FFrameConfirmado, the frame that matched the wait, passed through
    // InverteHexa and then HexaToInt64LE.
    return HexaToInt64LE(InverteHexa(FrameDados(FFrameConfirmado)));
}

} // namespace travenix
