/*
 * Bridges a TCanoBluetooth to a Unix-domain stream socket. Bytes the PC sends reach
 * EnviaAoSimulador through the pipe's handler and are written to the socket, while a reader thread
 * copies what the socket yields back into the pipe with EnviaAoPc. The socket opens on the first
 * send, and a failed send closes it and opens it once more. FTrava serialises opening, sending and
 * closing. Fecha stops the reader through its flag and a shutdown, joins it, then closes the
 * descriptor.
 */
#include "device/transport/ligacao_socket_simulador.h"

#include "device/transport/radio_bluetooth_simulado.h"
#include "trace/debug.h"

#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace travenix {

namespace {

// Partial sends are looped until every byte is written. MSG_NOSIGNAL makes a closed peer return an
// error instead of raising SIGPIPE, and a result of zero or less aborts.
bool EnviaTudo(int socket, const QByteArray& bytes) {
    qsizetype enviados = 0;
    while (enviados < bytes.size()) {
        const ssize_t n = ::send(socket, bytes.constData() + enviados,
                                 static_cast<size_t>(bytes.size() - enviados), MSG_NOSIGNAL);
        if (n <= 0)
            return false;
        enviados += n;
    }
    return true;
}

} // namespace

TLigacaoSocketSimulador::TLigacaoSocketSimulador(std::shared_ptr<TCanoBluetooth> cano,
                                                 QString caminho)
    : FCano(std::move(cano)), FCaminho(std::move(caminho)) {
    FCano->SetAoReceberDoPc([this](const QByteArray& bytes) { EnviaAoSimulador(bytes); });
}

// The handler is cleared first, so no new sends start while the socket is closed under the lock.
TLigacaoSocketSimulador::~TLigacaoSocketSimulador() {
    FCano->SetAoReceberDoPc({});
    std::lock_guard trava(FTrava);
    Fecha();
}

void TLigacaoSocketSimulador::EnviaAoSimulador(const QByteArray& bytes) {
    std::lock_guard trava(FTrava);
    // A second try reopens a link the simulator dropped (it was restarted).
    for (int tentativa = 0; tentativa < 2; ++tentativa) {
        if (FSocket < 0 && !Abre())
            return; // the device is switched off: the PC hears nothing, as over the air
        if (EnviaTudo(FSocket, bytes))
            return;
        Fecha();
    }
}

bool TLigacaoSocketSimulador::Abre() {
    sockaddr_un endereco{};
    endereco.sun_family = AF_UNIX;
    const QByteArray caminho = FCaminho.toLocal8Bit();
    // The zeroed address supplies the terminating zero, so the path must be shorter than sun_path;
    // with Linux's 108 bytes that means at most 107.
    if (caminho.size() >= static_cast<qsizetype>(sizeof(endereco.sun_path)))
        return false;
    std::memcpy(endereco.sun_path, caminho.constData(), static_cast<size_t>(caminho.size()));
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket < 0)
        return false;
    if (::connect(socket, reinterpret_cast<const sockaddr*>(&endereco), sizeof(endereco)) != 0) {
        ::close(socket);
        DebugText(QStringLiteral("Simulador Bluetooth indisponível em ") + FCaminho);
        return false;
    }
    // A previous reader ends on its own once its socket was closed; wait for it.
    if (FLeitor.joinable())
        FLeitor.join();
    FSocket = socket;
    FParar = false;
    // The reader receives the descriptor by value and keeps reading the socket it was started
    // with.
    FLeitor = std::thread([this, socket] { Le(socket); });
    return true;
}

// The shutdown wakes a reader blocked in poll or recv. The close comes after the join, so the
// descriptor number cannot be reused while the reader still holds it.
void TLigacaoSocketSimulador::Fecha() {
    FParar = true;
    if (FSocket >= 0)
        ::shutdown(FSocket, SHUT_RDWR);
    if (FLeitor.joinable())
        FLeitor.join();
    if (FSocket >= 0)
        ::close(FSocket);
    FSocket = -1;
}

void TLigacaoSocketSimulador::Le(int socket) {
    char bloco[4096];
    while (!FParar) {
        pollfd espera{socket, POLLIN, 0};
        // The 100 ms poll limit bounds how long the reader can take to notice FParar.
        const int prontos = ::poll(&espera, 1, 100);
        if (prontos < 0)
            return;
        if (prontos == 0)
            continue;
        const ssize_t n = ::recv(socket, bloco, sizeof(bloco), 0);
        if (n <= 0)
            return; // the simulator went away; the next bytes from the PC reopen the link
        FCano->EnviaAoPc(QByteArray(bloco, static_cast<qsizetype>(n)));
    }
}

// The static keeps the link for the rest of the run and joins only the first device. With no
// variable or no devices, nothing is made, and a later call tries again.
void LigaRadioSimuladoAoSimulador() {
    static std::unique_ptr<TLigacaoSocketSimulador> ligacao;
    const QString caminho = qEnvironmentVariable("TRAVENIX_BLUETOOTH_SIM_SOCKET").trimmed();
    if (ligacao || caminho.isEmpty())
        return;
    const QList<TDispositivoSimulado> dispositivos = RadioBluetoothSimulado().Dispositivos();
    if (dispositivos.isEmpty())
        return;
    ligacao = std::make_unique<TLigacaoSocketSimulador>(
        RadioBluetoothSimulado().Cano(dispositivos.first().Endereco), caminho);
}

} // namespace travenix
