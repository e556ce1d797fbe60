/*
 * Serves one HTTP request per connection. Le gathers bytes up to the blank line that ends the head
 * and checks the request line. Responde then picks an empty answer, a HEAD carrying the file
 * length, or a body. IniciaCorpo sets the body limit and the faults. After that, EnviaMais refills
 * the socket on each bytesWritten, or the slow timer drives EnviaPassoLento instead. Both send
 * through Envia, which counts bytes and flips the corrupted range.
 */
#include "conexao_http.h"

#include <QFileInfo>
#include <algorithm>

namespace travenix {

namespace {

// A request head larger than this is refused: the server only needs the request line.
constexpr qsizetype LimiteCabecalho = 16 * 1024;
constexpr qint64 TamanhoPedaco = 64 * 1024;
// More is read from disk only once the socket's own buffer has drained below this.
constexpr qint64 LimiteBufferEnvio = 256 * 1024;
// Count of bytes inverted in a corrupted zip body, starting a third of the way in.
constexpr qint64 BytesAlterados = 16;

QByteArray Cabecalho(int status, const QByteArray& motivo, qint64 tamanho,
                     const QByteArray& extras = {}) {
    QByteArray texto = "HTTP/1.1 " + QByteArray::number(status) + ' ' + motivo + "\r\n";
    if (tamanho >= 0)
        texto += "Content-Length: " + QByteArray::number(tamanho) + "\r\n";
    return texto + extras + "Connection: close\r\n\r\n";
}

} // namespace

TConexaoHttp::TConexaoHttp(QTcpSocket* socket, const TRaizServida& raiz,
                           const TFalhasServidor& falhas)
    : QObject(socket), FSocket(socket), FRaiz(raiz), FFalhas(falhas) {
    connect(FSocket, &QTcpSocket::readyRead, this, &TConexaoHttp::Le);
    connect(FSocket, &QTcpSocket::bytesWritten, this, &TConexaoHttp::EnviaMais);
    connect(FSocket, &QTcpSocket::disconnected, FSocket, &QObject::deleteLater);
    connect(&FPassoLento, &QTimer::timeout, this, &TConexaoHttp::EnviaPassoLento);
}

void TConexaoHttp::Le() {
    const QByteArray recebido = FSocket->readAll();
    if (FRespondendo)
        return; // one request per connection: anything after it is ignored
    FPedido += recebido;
    const qsizetype fimCabecalho = FPedido.indexOf("\r\n\r\n");
    if (fimCabecalho < 0) {
        if (FPedido.size() > LimiteCabecalho)
            RespondeSemCorpo(431, "Request Header Fields Too Large");
        return;
    }
    // Set before answering, so data arriving during the answer is dropped by the check above.
    FRespondendo = true;
    // Only the first line is parsed, split on single spaces, so "GET  /a HTTP/1.1" with two spaces
    // gives four parts and a Bad Request.
    const QList<QByteArray> linha = FPedido.left(FPedido.indexOf("\r\n")).split(' ');
    if (linha.size() != 3 || !linha[2].startsWith("HTTP/1.")) {
        RespondeSemCorpo(400, "Bad Request");
        return;
    }
    Responde(linha[0], linha[1]);
}

void TConexaoHttp::Responde(const QByteArray& metodo, const QByteArray& alvo) {
    const bool head = metodo == "HEAD";
    if (!head && metodo != "GET") {
        RespondeSemCorpo(405, "Method Not Allowed", "Allow: GET, HEAD\r\n");
        return;
    }
    const QString nome = TRaizServida::NomePedido(alvo);
    const QString caminho = FRaiz.Arquivo(alvo);
    if (caminho.isEmpty() || FFalhas.Atinge(TTipoFalha::NaoEncontrado, nome)) {
        RespondeSemCorpo(404, "Not Found");
        return;
    }
    if (head) {
        if (FFalhas.Atinge(TTipoFalha::SemHead, nome)) {
            RespondeSemCorpo(405, "Method Not Allowed", "Allow: GET\r\n");
            return;
        }
        // HEAD announces the real size and sends no body; the faults that change size or bytes act
        // only on GET.
        FSocket->write(Cabecalho(200, "OK", QFileInfo(caminho).size()));
        Termina();
        return;
    }
    IniciaCorpo(caminho, nome);
}

void TConexaoHttp::RespondeSemCorpo(int status, const QByteArray& motivo,
                                    const QByteArray& extras) {
    FRespondendo = true;
    FSocket->write(Cabecalho(status, motivo, 0, extras));
    Termina();
}

void TConexaoHttp::IniciaCorpo(const QString& caminho, const QString& nome) {
    FArquivo.setFileName(caminho);
    if (!FArquivo.open(QIODevice::ReadOnly)) {
        RespondeSemCorpo(404, "Not Found");
        return;
    }
    const qint64 tamanho = FArquivo.size();
    qint64 anunciado = tamanho;
    if (FFalhas.Atinge(TTipoFalha::TamanhoErrado, nome))
        anunciado = tamanho > 0 ? tamanho / 2 : 1;
    // With Corta a 1000-byte file stops after 500 bytes and the connection closes.
    FLimiteCorpo = FFalhas.Atinge(TTipoFalha::Corta, nome) ? tamanho / 2 : tamanho;
    if (FFalhas.Atinge(TTipoFalha::ZipCorrompido, nome) &&
        nome.endsWith(QLatin1String(".zip"), Qt::CaseInsensitive))
        FInicioAlterado = tamanho / 3;
    FSocket->write(Cabecalho(200, "OK", anunciado, "Content-Type: application/octet-stream\r\n"));
    // A slow body runs only on the timer; EnviaMais returns while the timer is active, so
    // bytesWritten cannot speed it up.
    if (FFalhas.Atinge(TTipoFalha::Lento, nome))
        FPassoLento.start(FFalhas.IntervaloLentoMs());
    else
        EnviaMais();
}

void TConexaoHttp::EnviaMais() {
    if (!FArquivo.isOpen() || FPassoLento.isActive())
        return;
    // Stops at the body limit or once 256 KiB is queued; the next bytesWritten resumes.
    while (FEnviados < FLimiteCorpo && FSocket->bytesToWrite() < LimiteBufferEnvio) {
        const QByteArray pedaco = FArquivo.read(std::min(TamanhoPedaco, FLimiteCorpo - FEnviados));
        if (pedaco.isEmpty())
            break; // the file shrank under us: the client sees a short body
        Envia(pedaco);
    }
    if (FEnviados >= FLimiteCorpo || FArquivo.atEnd())
        Termina();
}

void TConexaoHttp::EnviaPassoLento() {
    const QByteArray pedaco = FArquivo.read(
        std::min<qint64>(TFalhasServidor::BytesPorPassoLento, FLimiteCorpo - FEnviados));
    if (!pedaco.isEmpty())
        Envia(pedaco);
    // An empty read means the file ended early; either way the connection closes.
    if (pedaco.isEmpty() || FEnviados >= FLimiteCorpo) {
        FPassoLento.stop();
        Termina();
    }
}

void TConexaoHttp::Envia(QByteArray pedaco) {
    if (FInicioAlterado >= 0) {
        for (qint64 i = 0; i < pedaco.size(); ++i) {
            // posicao is the offset in the whole body, so the same bytes are altered however the
            // body is split into pieces.
            const qint64 posicao = FEnviados + i;
            if (posicao >= FInicioAlterado && posicao < FInicioAlterado + BytesAlterados)
                pedaco[i] = static_cast<char>(pedaco[i] ^ 0xFF);
        }
    }
    FEnviados += pedaco.size();
    FSocket->write(pedaco);
}

void TConexaoHttp::Termina() {
    FArquivo.close();
    // Closes once everything written has gone out.
    FSocket->disconnectFromHost();
}

} // namespace travenix
