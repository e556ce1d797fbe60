/*
 * Brings up the live-parameter path over a pty and measures on it. Inicia must succeed first: it
 * writes the scenario into the temporary folder, starts tarvik-sim, optionally puts a relay in
 * front, connects the session and waits for the vehicle link, and every other method then uses the
 * FDiag it built. CalibraRelogio fills FDesvioMs, which EnvioMs needs to turn a stamp into our
 * time. Grava hooks the session's received-bytes event to Registra, which writes changed values to
 * the CSV in the same folder until the destructor unhooks it.
 */
#include "continuo_pty.h"

#include "device/protocol/tarvik.h"
#include "diagnosis/display/parametros_teste.h"
#include "diagnosis/model/valor_parametro.h"
#include "launch/temporizador.h"

#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QThread>
#include <QTimer>
#include <limits>

namespace travenix::bench {

namespace {

// Sistema also names the scenario file: five digits, zero-padded, so 900 gives "00900.flx", the
// file the device loads with CarregarFLX.
constexpr int Sistema = 900;
constexpr int Modelo = 258;
// The device clock as the value: a ramp from 0 that climbs one per millisecond for hours. A
// single holds every whole millisecond of such a run exactly.
constexpr double PeriodoRampaMs = 1e7;
// Bounds the polling in Inicia while it waits for the protocol to become active.
constexpr int LimiteLinkMs = 5000;
constexpr int CalibracaoMs = 1000;
// After the stop, what the device still had on its way is read and let go.
constexpr int DrenagemMs = 500;

// Each parameter, with ids 1 to qtdParametros, ramps from 0 to PeriodoRampaMs over PeriodoRampaMs
// ms. The members of `extras` are inserted after the base keys, so an extras key named like a base
// key ("parametros", say) replaces it.
QByteArray Cenario(int qtdParametros, const QJsonObject& extras) {
    QJsonArray parametros;
    for (int id = 1; id <= qtdParametros; ++id)
        parametros.append(
            QJsonObject{{QStringLiteral("id"), id},
                        {QStringLiteral("formato"), QStringLiteral("82")},
                        {QStringLiteral("sinal"),
                         QJsonObject{{QStringLiteral("tipo"), QStringLiteral("rampa")},
                                     {QStringLiteral("de"), 0},
                                     {QStringLiteral("ate"), PeriodoRampaMs},
                                     {QStringLiteral("periodo_ms"), PeriodoRampaMs}}}});
    QJsonObject cenario{
        {QStringLiteral("formato"), QStringLiteral("tarvik-sim/1")},
        {QStringLiteral("versao"), QStringLiteral("BENCH 1.0")},
        {QStringLiteral("sistema"), Sistema},
        {QStringLiteral("uce"), QJsonObject{{QStringLiteral("codigo"), QStringLiteral("UCE-B")},
                                            {QStringLiteral("atraso_ms"), 50}}},
        {QStringLiteral("parametros"), parametros}};
    for (auto membro = extras.begin(); membro != extras.end(); ++membro)
        cenario.insert(membro.key(), membro.value());
    return QJsonDocument(cenario).toJson(QJsonDocument::Compact);
}

} // namespace

TContinuoPty::TContinuoPty() = default;

// The recorder goes before the callback is cleared, and the callback captures this, so no chunk
// can reach Registra once the object is being torn down.
TContinuoPty::~TContinuoPty() {
    FGravador.reset();
    if (FDiag)
        FDiag->Tarvik().SetEvent_BytesRecebidos({});
}

// The clock is built once, on the first call, and is then shared by every instance.
qint64 TContinuoPty::Agora() {
    static const TRelogioMs relogio = RelogioMonotonico();
    return relogio();
}

// Any failure returns its reason at once and leaves the members already built in place; Ambiente()
// is only valid after a success.
std::optional<QString> TContinuoPty::Inicia(int qtdParametros, int taxa, const QJsonObject& extras,
                                            TRelePty* rele) {
    if (!FPasta.isValid())
        return QStringLiteral("no temporary folder");
    const QString script =
        FPasta.filePath(QStringLiteral("%1.flx").arg(Sistema, 5, 10, QChar(u'0')));
    QFile arquivo(script);
    if (!arquivo.open(QIODevice::WriteOnly) || arquivo.write(Cenario(qtdParametros, extras)) < 0)
        return QStringLiteral("cannot write ") + script;
    arquivo.close();

    FSim = std::make_unique<TProcessoTarvikSim>(QStringLiteral(TARVIK_SIM_EXE));
    const QString link = FPasta.filePath(QStringLiteral("tarvik"));
    // Success is taken to be the simulator's Inicia returning the link path itself; any other
    // return value counts as not started.
    if (FSim->Inicia(link, {QStringLiteral("--arquivo"), script, QStringLiteral("--taxa-continuo"),
                            QString::number(taxa)}) != link)
        return QStringLiteral("tarvik-sim did not start");
    QString porta = link;
    // With a relay, the session opens the relay's own "rele" path, and the relay connects to the
    // simulator's link.
    if (rele) {
        porta = FPasta.filePath(QStringLiteral("rele"));
        if (auto erro = rele->Inicia(link, porta))
            return erro;
    }

    FDiag = std::make_unique<TClassDiagTarvik>(FPasta.path() + u'/');
    TClass_Tarvik& tarvik = FDiag->Tarvik();
    if (!tarvik.LocalizarTarvikNaUSB(porta))
        return QStringLiteral("no device on ") + porta;
    if (!tarvik.Reset() || !tarvik.CarregarFLX(Sistema))
        return QStringLiteral("the device did not load the scenario");
    tarvik.ProgramarModeloFLX(Modelo);
    tarvik.InicioComunicacao();
    // The wait ends on an active protocol, on the 5000 ms limit, or on the first read error. The
    // check after it reads ProtocoloAtivo again, so a timeout gives the reason with an empty erro.
    const qint64 limite = Agora() + LimiteLinkMs;
    QString erro;
    while (tarvik.ProtocoloAtivo() != protAtivo && Agora() < limite && erro.isEmpty())
        tarvik.FazerLeitura(erro);
    if (tarvik.ProtocoloAtivo() != protAtivo)
        return QStringLiteral("no vehicle link ") + erro;

    // Limits 0 to PeriodoRampaMs and format 0x82 match each ramp that Cenario put into the
    // scenario.
    for (quint32 id = 1; id <= static_cast<quint32>(qtdParametros); ++id)
        teste::AddParametroVG(FDiag->ParametrosCVG(), id, QStringLiteral("PARAMETRO %1").arg(id),
                              0x82, 0, PeriodoRampaMs);
    FAmbiente = std::make_unique<TAmbienteDiagnostico>(TAmbienteDiagnostico{
        *FDiag, FDm, TOpcoesCatalogo{}, FSelecao, FHistorico, FabricaTemporizadorQt(),
        [](int ms) { QThread::msleep(static_cast<unsigned long>(ms)); }, RelogioMonotonico()});
    return std::nullopt;
}

// Every id must already be in the session; the parameters' visibility is forced on and then
// restored on every path after IniciarContinuoVisible.
std::optional<QString> TContinuoPty::CalibraRelogio(const TArrayInteiro& ids) {
    TClass_Tarvik& tarvik = FDiag->Tarvik();
    // The session takes values only for parameters on show; what a screen showed stays so.
    QList<bool> visiveis;
    for (int id : ids) {
        TClassParametro* param = FDiag->GetParam(static_cast<quint32>(id));
        visiveis.append(param->Visible());
        param->SetVisible(true);
    }
    if (!FDiag->IniciarContinuoVisible(ids))
        return QStringLiteral("continuous reading did not start");
    // The smallest gap between a value's stamp and its reading: the transit itself is well
    // under a millisecond when nothing but the reading runs.
    double desvio = std::numeric_limits<double>::max();
    quint64 lidos = ValoresRecebidos();
    QString erro;
    // Only a reading that raised the received count is used. The newest stamp is the largest value
    // among ids, with a missing number counted as 0. Example: stamp 1200 read at Agora 51250 gives
    // 50050, and the minimum over the second is kept.
    for (const qint64 fim = Agora() + CalibracaoMs; Agora() < fim && erro.isEmpty();) {
        tarvik.FazerLeitura(erro);
        if (ValoresRecebidos() == lidos)
            continue;
        lidos = ValoresRecebidos();
        double carimbo = 0;
        for (int id : ids)
            carimbo = std::max(
                carimbo,
                NumeroDoValor(FDiag->GetParam(static_cast<quint32>(id))->Value()).value_or(0));
        desvio = std::min(desvio, static_cast<double>(Agora()) - carimbo);
    }
    // The drain also stops on the first read error, so erro can come from here as well.
    FDiag->FinalizaContinuo();
    for (const qint64 fim = Agora() + DrenagemMs; Agora() < fim && erro.isEmpty();)
        tarvik.FazerLeitura(erro);
    for (qsizetype i = 0; i < ids.size(); ++i)
        FDiag->GetParam(static_cast<quint32>(ids[i]))->SetVisible(visiveis[i]);
    // A read error is reported ahead of a missing sample.
    if (!erro.isEmpty())
        return erro;
    // Still at max: no reading during the second raised the received count.
    if (desvio == std::numeric_limits<double>::max())
        return QStringLiteral("no value during the calibration");
    FDesvioMs = desvio;
    return std::nullopt;
}

// Any previous recorder is replaced. Taking the current values as a baseline means a value that is
// already present is written only once it changes.
void TContinuoPty::Grava(const TArrayInteiro& ids) {
    FGravador = std::make_unique<TGravadorAmostras>(FPasta.filePath(QStringLiteral("amostras.csv")),
                                                    RelogioMonotonico(), FabricaTemporizadorQt());
    FGravados.clear();
    FUltimosGravados.clear();
    for (int id : ids) {
        FGravados.append(FDiag->GetParam(static_cast<quint32>(id)));
        FUltimosGravados.append(FGravados.back()->Value());
    }
    // A chunk from the port comes before it is decoded: what moved since the last chunk came
    // with that one. Values overwritten within one reading never reached a screen either.
    FDiag->Tarvik().SetEvent_BytesRecebidos([this](const HexaString&) { Registra(); });
}

// Size as the file system reports it for the recorder's file.
qint64 TContinuoPty::BytesGravados() const {
    return FGravador ? QFileInfo(FGravador->Arquivo()).size() : 0;
}

// Each received chunk compares every recorded parameter with the value last written for it, so a
// value held across chunks gives one record.
void TContinuoPty::Registra() {
    for (qsizetype i = 0; i < FGravados.size(); ++i) {
        const HexaString& valor = FGravados[i]->Value();
        if (valor == FUltimosGravados[i])
            continue;
        FUltimosGravados[i] = valor;
        FGravador->Registra(*FGravados[i]);
    }
}

// When pronto already holds, this returns without running the loop at all. Otherwise pronto is
// polled every 10 ms, so readiness is seen up to 10 ms late; with no pronto the loop always runs
// for the full ms and returns true.
bool TContinuoPty::Roda(int ms, const std::function<bool()>& pronto) {
    if (pronto && pronto())
        return true;
    QEventLoop laco;
    QTimer limite;
    limite.setSingleShot(true);
    QObject::connect(&limite, &QTimer::timeout, &laco, &QEventLoop::quit);
    limite.start(ms);
    QTimer vigia;
    if (pronto) {
        QObject::connect(&vigia, &QTimer::timeout, &laco, [&] {
            if (pronto())
                laco.quit();
        });
        vigia.start(10);
    }
    laco.exec();
    return !pronto || pronto();
}

} // namespace travenix::bench
