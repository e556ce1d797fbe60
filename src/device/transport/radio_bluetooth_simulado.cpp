/*
 * Simulates a Bluetooth radio and a backend over it. TRadioBluetoothSimulado holds the device
 * list, the failure switches and one byte pipe per device address, and reads and writes them under
 * its mutex. The backend answers pairing, service and discovery queries from copies of that state,
 * and builds sockets that take the radio's delay and connect-failure setting when they are
 * created. Discovery waits out its duration on a separate thread, which a new discovery or the
 * backend's destructor cancels and joins.
 */
#include "device/transport/radio_bluetooth_simulado.h"

#include "common/falha.h"

#include <QElapsedTimer>

namespace travenix {

namespace {

// A socket to a simulated service: connects after the radio's delay, then moves bytes
// through the device's pipe.
class TSocketBluetoothSimulado : public ISocketBluetooth {
public:
    // The radio's settings are copied here, so changing its delay or connect failure later does
    // not affect sockets already made.
    TSocketBluetoothSimulado(std::shared_ptr<TCanoBluetooth> cano, int atrasoMs, bool falhaConexao)
        : FCano(std::move(cano)), FAtrasoMs(atrasoMs), FFalhaConexao(falhaConexao) {}

    // With the failure set, Conecta throws before the timer starts, so this socket never reports
    // Conectado.
    void Conecta() override {
        if (FFalhaConexao)
            throw Falha(QStringLiteral("Conexão recusada"));
        FDesdeConecta.start();
    }
    // The timer must have been started and the delay passed; a negative delay never passes.
    // Example: with a 200 ms delay, Conectado is false for the first 200 ms after Conecta.
    bool Conectado() const override {
        // Like a real socket, it does not notice a dropped link until it is used.
        return FDesdeConecta.isValid() && FAtrasoMs >= 0 && FDesdeConecta.elapsed() >= FAtrasoMs;
    }
    // Envia throws both before the delay has passed and when the pipe refuses the bytes.
    void Envia(const QByteArray& bytes) override {
        if (!Conectado() || !FCano->EnviaAoDispositivo(bytes))
            throw Falha(QStringLiteral("Link Bluetooth interrompido"));
    }
    // A closed pipe throws; otherwise the result is whatever the pipe's RecebeDoDispositivo yields
    // within esperaMs.
    QByteArray Recebe(int esperaMs) override {
        if (!Conectado() || FCano->Fechado())
            throw Falha(QStringLiteral("Link Bluetooth interrompido"));
        return FCano->RecebeDoDispositivo(esperaMs);
    }

private:
    std::shared_ptr<TCanoBluetooth> FCano;
    int FAtrasoMs;
    bool FFalhaConexao;
    QElapsedTimer FDesdeConecta;
};

// Only the name and address leave the simulation; pairing state and services stay inside it.
TDispositivoBluetooth Publico(const TDispositivoSimulado& dispositivo) {
    return {dispositivo.Nome, dispositivo.Endereco};
}

} // namespace

// The default device is paired from the start; it is discoverable and accepts pairing by the
// struct's defaults.
TRadioBluetoothSimulado::TRadioBluetoothSimulado() {
    FDispositivos.append({QStringLiteral("BT-SIM-0001"),
                          QStringLiteral("00:11:22:33:44:55"),
                          true,
                          {QStringLiteral("SerialPort")}});
}

void TRadioBluetoothSimulado::SetLigado(bool ligado) {
    std::lock_guard trava(FTrava);
    FLigado = ligado;
}

bool TRadioBluetoothSimulado::Ligado() const {
    std::lock_guard trava(FTrava);
    return FLigado;
}

void TRadioBluetoothSimulado::Limpa() {
    std::lock_guard trava(FTrava);
    FDispositivos.clear();
    // Sockets already made hold their own shared_ptr and keep the old pipe; the next Cano call for
    // that address makes a new one.
    FCanos.clear();
}

void TRadioBluetoothSimulado::AdicionaDispositivo(const TDispositivoSimulado& dispositivo) {
    std::lock_guard trava(FTrava);
    FDispositivos.append(dispositivo);
}

QList<TDispositivoSimulado> TRadioBluetoothSimulado::Dispositivos() const {
    std::lock_guard trava(FTrava);
    // A copy is returned, so callers iterate without the lock while other threads may change the
    // list.
    return FDispositivos;
}

void TRadioBluetoothSimulado::MarcaPareado(const QString& endereco) {
    std::lock_guard trava(FTrava);
    // Every device with that address is marked; an unknown address changes nothing.
    for (TDispositivoSimulado& dispositivo : FDispositivos)
        if (dispositivo.Endereco == endereco)
            dispositivo.Pareado = true;
}

void TRadioBluetoothSimulado::SetDuracaoDescobertaMs(int ms) {
    std::lock_guard trava(FTrava);
    FDuracaoDescobertaMs = ms;
}

int TRadioBluetoothSimulado::DuracaoDescobertaMs() const {
    std::lock_guard trava(FTrava);
    return FDuracaoDescobertaMs;
}

void TRadioBluetoothSimulado::SetAtrasoConexaoMs(int ms) {
    std::lock_guard trava(FTrava);
    FAtrasoConexaoMs = ms;
}

int TRadioBluetoothSimulado::AtrasoConexaoMs() const {
    std::lock_guard trava(FTrava);
    return FAtrasoConexaoMs;
}

void TRadioBluetoothSimulado::SetFalhaServicos(bool falha) {
    std::lock_guard trava(FTrava);
    FFalhaServicos = falha;
}

bool TRadioBluetoothSimulado::FalhaServicos() const {
    std::lock_guard trava(FTrava);
    return FFalhaServicos;
}

void TRadioBluetoothSimulado::SetFalhaSocket(bool falha) {
    std::lock_guard trava(FTrava);
    FFalhaSocket = falha;
}

bool TRadioBluetoothSimulado::FalhaSocket() const {
    std::lock_guard trava(FTrava);
    return FFalhaSocket;
}

void TRadioBluetoothSimulado::SetFalhaConexao(bool falha) {
    std::lock_guard trava(FTrava);
    FFalhaConexao = falha;
}

bool TRadioBluetoothSimulado::FalhaConexao() const {
    std::lock_guard trava(FTrava);
    return FFalhaConexao;
}

std::shared_ptr<TCanoBluetooth> TRadioBluetoothSimulado::Cano(const QString& endereco) {
    std::lock_guard trava(FTrava);
    // operator[] inserts an empty pointer for a new address, which is filled below, so every
    // caller with the same address gets the same pipe until Limpa.
    auto& cano = FCanos[endereco];
    if (!cano)
        cano = std::make_shared<TCanoBluetooth>();
    return cano;
}

TRadioBluetoothSimulado& RadioBluetoothSimulado() {
    // Function-local static: built on first call, with initialization guarded by the language.
    static TRadioBluetoothSimulado radio;
    return radio;
}

TBackendBluetoothSimulado::TBackendBluetoothSimulado(TRadioBluetoothSimulado& radio)
    : FRadio(radio) {}

TBackendBluetoothSimulado::~TBackendBluetoothSimulado() {
    // Joining here keeps the discovery thread from touching this object after destruction; a
    // pending discovery is cancelled and its callback never runs.
    EncerraDescoberta();
}

void TBackendBluetoothSimulado::EncerraDescoberta() {
    {
        // The flag is set under the lock so the waiting thread cannot miss it between testing the
        // predicate and going to sleep.
        std::lock_guard trava(FTrava);
        FCancelada = true;
    }
    FCancela.notify_all();
    if (FDescoberta.joinable())
        FDescoberta.join();
    // Reset only after the join, when no discovery thread is running, so the next discovery starts
    // uncancelled.
    FCancelada = false;
}

bool TBackendBluetoothSimulado::RadioLigado() const {
    return FRadio.Ligado();
}

QList<TDispositivoBluetooth> TBackendBluetoothSimulado::Pareados() const {
    QList<TDispositivoBluetooth> pareados;
    for (const TDispositivoSimulado& dispositivo : FRadio.Dispositivos())
        if (dispositivo.Pareado)
            pareados.append(Publico(dispositivo));
    return pareados;
}

void TBackendBluetoothSimulado::IniciaDescoberta(int timeoutMs, TFimDescoberta fim) {
    EncerraDescoberta(); // a new search replaces one still running
    // Example: timeoutMs 6000 with the default 50 ms duration ends after 50 ms; timeoutMs 20 ends
    // after 20 ms.
    const int duracaoMs = std::min(timeoutMs, FRadio.DuracaoDescobertaMs());
    FDescoberta = std::thread([this, duracaoMs, fim = std::move(fim)] {
        {
            std::unique_lock trava(FTrava);
            // The predicate makes wait_for return true only when cancelled, and then the thread
            // ends without calling fim; on time-out it returns false and results are delivered.
            if (FCancela.wait_for(trava, std::chrono::milliseconds(duracaoMs),
                                  [this] { return FCancelada; }))
                return;
        }
        QList<TDispositivoBluetooth> encontrados;
        // The device list is read when the wait ends, so devices added during the wait are found.
        for (const TDispositivoSimulado& dispositivo : FRadio.Dispositivos())
            if (dispositivo.Descobrivel)
                encontrados.append(Publico(dispositivo));
        // fim runs on the discovery thread, not on the caller's thread.
        fim(encontrados);
    });
}

void TBackendBluetoothSimulado::SolicitaPareamento(const TDispositivoBluetooth& dispositivo) {
    // An unknown device, or one that refuses pairing, stays unpaired with no error; callers learn
    // the outcome from Pareado.
    for (const TDispositivoSimulado& simulado : FRadio.Dispositivos())
        if (simulado.Endereco == dispositivo.Endereco && simulado.AceitaPareamento)
            FRadio.MarcaPareado(dispositivo.Endereco);
}

bool TBackendBluetoothSimulado::Pareado(const TDispositivoBluetooth& dispositivo) const {
    for (const TDispositivoSimulado& simulado : FRadio.Dispositivos())
        if (simulado.Endereco == dispositivo.Endereco)
            return simulado.Pareado;
    return false;
}

QList<TServicoBluetooth>
TBackendBluetoothSimulado::Servicos(const TDispositivoBluetooth& dispositivo) {
    // The failure switch is checked first, so it throws even for an unknown device; an unknown
    // address otherwise yields an empty list.
    if (FRadio.FalhaServicos())
        throw Falha(QStringLiteral("Falha ao consultar serviços"));
    QList<TServicoBluetooth> servicos;
    for (const TDispositivoSimulado& simulado : FRadio.Dispositivos()) {
        if (simulado.Endereco != dispositivo.Endereco)
            continue;
        // Identifiers are numbered from 1 in service order; the default device's "SerialPort" gets
        // "sim-canal-1".
        for (qsizetype i = 0; i < simulado.Servicos.size(); ++i)
            servicos.append({simulado.Servicos[i],
                             QStringLiteral("sim-canal-%1").arg(i + 1),
                             simulado.Endereco,
                             {}});
    }
    return servicos;
}

std::unique_ptr<ISocketBluetooth>
TBackendBluetoothSimulado::CriaSocket(const TServicoBluetooth& servico) {
    if (FRadio.FalhaSocket())
        throw Falha(QStringLiteral("Sem recursos para o socket"));
    // The pipe is looked up by the service's device address, so all sockets to one device share
    // it.
    return std::make_unique<TSocketBluetoothSimulado>(
        FRadio.Cano(servico.EnderecoDispositivo), FRadio.AtrasoConexaoMs(), FRadio.FalhaConexao());
}

} // namespace travenix
