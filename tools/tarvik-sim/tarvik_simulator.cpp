/*
 * Emulates the device's protocol on a simulated clock. Bytes go from Recebe to FLeitor, which
 * passes whole frames to TrataFrame and upload bytes to TrataBrutos, and answers frames that fail
 * the check with NaoAck. TrataFrame answers by command code through EnviaFrame into FSaida, whose
 * chunks the caller collects with RetiraBlocos or Retira. Nothing happens on its own: the caller
 * asks ProximoEventoMs when to wake and calls AvancaPara, which runs scheduled actions, the two
 * dialogues and continuous data in time order. A diagnosis goes load script, program model, start
 * communication, then faults, parameters and tests.
 */
#include "tarvik_simulator.h"

#include "common/falha.h"
#include "device/protocol/codigos_tarvik.h"
#include "device/protocol/frame.h"
#include "device/protocol/hexa_string.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>
#include <algorithm>

namespace travenix {

namespace {

constexpr qint64 AtrasoSaudacaoMs = 50;
constexpr qint64 DuracaoResetMs = 150;
constexpr qint64 DuracaoHardResetMs = 1000;
constexpr qint64 AtrasoCodigoUceMs = 100;
constexpr qint64 AtrasoApagaFalhasMs = 300;
constexpr qint64 AtrasoFimUploadMs = 50;
// Upload bytes must keep coming; with no byte for longer than this, AvancaPara abandons the
// upload.
constexpr qint64 LimiteUploadParadoMs = 5000;
// Continuous data lags the clock by at most this much; frames older than that are skipped.
constexpr qint64 AtrasoMaximoContinuoMs = 200;
constexpr qint64 TamanhoMaximoArquivo = 16 * 1024 * 1024;
// With no rate limit, data frames are made in batches of this size whenever the output runs dry.
constexpr int FramesPorLoteSemLimite = 16;
// Per-frame limits: parameter IDs in an available list, and faults per page frame.
constexpr int IdsPorFrameDisponiveis = 100;
constexpr int FalhasPorFrame = 80;

// Fixed-width big-endian encoders for frame fields; for example, Dois(0x1234) gives the bytes 12h
// 34h.
QByteArray Um(quint8 v) {
    return QByteArray(1, static_cast<char>(v));
}

QByteArray Dois(quint16 v) {
    QByteArray bytes(2, '\0');
    qToBigEndian(v, bytes.data());
    return bytes;
}

QByteArray Quatro(quint32 v) {
    QByteArray bytes(4, '\0');
    qToBigEndian(v, bytes.data());
    return bytes;
}

// Reads a big-endian 16-bit value at i; every caller checks the data size first.
quint16 LeDois(const QByteArray& dados, qsizetype i) {
    return static_cast<quint16>(static_cast<quint8>(dados.at(i)) << 8 |
                                static_cast<quint8>(dados.at(i + 1)));
}

// Packs two decimal digits into BCD, so 47 gives 47h; it holds for 0 to 99.
char Bcd(int v) {
    return static_cast<char>((v / 10) << 4 | (v % 10));
}
// The reverse of Bcd: 47h gives 47.
int DeBcd(char c) {
    const auto b = static_cast<quint8>(c);
    return (b >> 4) * 10 + (b & 0x0F);
}

// A name written as characters, up to a 00h byte or the end.
QString Nome(const QByteArray& bytes) {
    const qsizetype fim = bytes.indexOf('\0');
    return QString::fromLatin1(fim < 0 ? bytes : bytes.left(fim));
}

// True only for the six adjustment codes; the actuator codes give false and so pick the actuator
// side of a test.
bool ComandoDeAjuste(quint8 codigo) {
    namespace C = ComandoTarvik;
    for (quint8 ajuste : {C::ConfiguraAjuste, C::IniciaAjuste, C::IncAjuste, C::DecAjuste,
                          C::FinalizaAjuste, C::PassoAjuste})
        if (codigo == ajuste)
            return true;
    return false;
}

} // namespace

// Both dialogues send through EnviaFrame, so their frames pass the same port and silence checks.
// The device clock starts from Relogio, or from the PC's clock when Relogio is invalid.
TarvikSimulator::TarvikSimulator(TOpcoesSimulador opcoes)
    : FOpcoes(std::move(opcoes)), FArmazenamento(FOpcoes.PastaArmazenamento),
      FSaida(FOpcoes.Injecao, FOpcoes.Cadencia57600, FOpcoes.Semente),
      FDialogo([this](quint8 codigo, const QByteArray& dados) { EnviaFrame(codigo, dados); }),
      FDialogoSessao([this](quint8 codigo, const QByteArray& dados) { EnviaFrame(codigo, dados); }),
      FRelogioBase(FOpcoes.Relogio.isValid() ? FOpcoes.Relogio : QDateTime::currentDateTime()),
      FDataUltAtualizacao(FOpcoes.DataUltAtualizacao), FQtdDiagnosticos(FOpcoes.QtdDiagnosticos) {
    // Initial files go onto the card under their base name; a missing one stops construction with
    // Falha.
    for (const QString& caminho : FOpcoes.ArquivosIniciais) {
        QFile arquivo(caminho);
        if (!arquivo.open(QIODevice::ReadOnly))
            throw Falha(QStringLiteral("Arquivo inicial não encontrado: ") + caminho);
        FArmazenamento.Grava(QFileInfo(caminho).fileName(), arquivo.readAll());
    }
    FLeitor.SetEvent_Frame([this](const QByteArray& frame) { TrataFrame(frame); });
    FLeitor.SetEvent_Bruto(
        [this](const QByteArray& bytes, qint64 restantes) { TrataBrutos(bytes, restantes); });
    FLeitor.SetEvent_Invalido([this](const QByteArray& candidato) {
        Log(QStringLiteral("> "), candidato);
        EnviaFrame(FrameTarvik::NaoAck); // the frame did not check
    });
}

// ---- link and clock -------------------------------------------------------------------------

void TarvikSimulator::PortaAberta() {
    // Partial bytes from the previous session are thrown away, and the greeting goes out 50 ms
    // after the open.
    FPortaAberta = true;
    FLeitor.Limpa();
    Agenda(AtrasoSaudacaoMs, [this] { EnviaFrame(FrameTarvik::Saudacao); });
}

// Queued output and continuous mode end. Scheduled actions stay, but EnviaFrame drops their frames
// while the port is closed.
void TarvikSimulator::PortaFechada() {
    FPortaAberta = false;
    FSaida.Limpa();
    FLeitor.Limpa();
    FEmContinuo = false;
}

void TarvikSimulator::Recebe(const QByteArray& bytes) {
    if (!FPortaAberta || bytes.isEmpty())
        return;
    // The silence fault: from SilencioAposMs on, input is dropped, just as EnviaFrame drops
    // output.
    if (FOpcoes.Injecao.SilencioAposMs >= 0 && FAgora >= FOpcoes.Injecao.SilencioAposMs)
        return;
    FLeitor.Recebe(bytes, FAgora);
}

QList<QByteArray> TarvikSimulator::RetiraBlocos() {
    // With no rate limit, a batch of 16 data frames is made only when the output is empty and the
    // line is free, so production keeps pace with the reader instead of growing the queue.
    if (ProduzSemLimite() && FSaida.Vazia() && FSaida.LinhaLivre(FAgora))
        for (int i = 0; i < FramesPorLoteSemLimite; ++i)
            EnviaFrameContinuo();
    // In the log, a chunk is taken for data only by its second byte, so a piece cut from the
    // middle of a frame is logged in full unless that byte happens to match.
    const QList<QByteArray> blocos = FSaida.Retira(FAgora);
    if (FEvent_Log)
        for (const QByteArray& bloco : blocos) {
            // As the program's trace does, continuous data is cut to its first bytes.
            if (FEmContinuo && bloco.size() > 2 &&
                static_cast<quint8>(bloco[1]) == FrameTarvik::DadosPids)
                FEvent_Log(QStringLiteral("< ") + BytesToHexa(bloco).left(14));
            else
                Log(QStringLiteral("< "), bloco);
        }
    return blocos;
}

QByteArray TarvikSimulator::Retira() {
    QByteArray bytes;
    // The same chunks joined into one buffer.
    for (const QByteArray& bloco : RetiraBlocos())
        bytes += bloco;
    return bytes;
}

bool TarvikSimulator::ProduzSemLimite() const {
    // Unlimited production needs continuous mode on, a rate of 0, at least one configured
    // parameter and an open port.
    return FEmContinuo && FOpcoes.TaxaContinuo <= 0 && !FGeradores.empty() && FPortaAberta;
}

qint64 TarvikSimulator::ProximoEventoMs() const {
    qint64 proximo = -1;
    auto considera = [&proximo](qint64 t) {
        if (t >= 0 && (proximo < 0 || t < proximo))
            proximo = t;
    };
    if (!FAgenda.empty())
        considera(FAgenda.begin()->first);
    considera(FDialogo.ProximoMs());
    considera(FDialogoSessao.ProximoMs());
    considera(FSaida.ProximoMs());
    if (FEmContinuo && FOpcoes.TaxaContinuo > 0 && !FGeradores.empty())
        considera(static_cast<qint64>(FProximoContinuoMs));
    // Reader deadlines are reported one ms past their limit; for an upload this meets the strict >
    // test in AvancaPara, so that wake-up really abandons it.
    if (FLeitor.BrutosPendentes() > 0)
        considera(FLeitor.UltimoByteMs() + LimiteUploadParadoMs + 1);
    else if (FLeitor.TemResto())
        considera(FLeitor.UltimoByteMs() + TLeitorEntrada::LimiteEntreBytesMs + 1);
    return proximo;
}

void TarvikSimulator::AvancaPara(qint64 ms) {
    const bool continuoTemporizado = FOpcoes.TaxaContinuo > 0;
    // Example: at 50 frames a second, with the next frame due at 0 and the clock jumping to 1000,
    // the next time becomes 800, and the loop below sends the 11 frames due from 800 to 1000
    // instead of 51.
    if (FEmContinuo && continuoTemporizado &&
        FProximoContinuoMs < double(ms - AtrasoMaximoContinuoMs))
        FProximoContinuoMs = double(ms - AtrasoMaximoContinuoMs); // a late clock skips frames
    while (true) {
        const qint64 agenda = FAgenda.empty() ? -1 : FAgenda.begin()->first;
        const qint64 dialogo = FDialogo.ProximoMs();
        const qint64 sessao = FDialogoSessao.ProximoMs();
        const qint64 continuo = FEmContinuo && continuoTemporizado && !FGeradores.empty()
                                    ? static_cast<qint64>(FProximoContinuoMs)
                                    : -1;
        // Picks the earliest event not after ms. On a tie the scheduled action wins, then the test
        // dialogue, then the session dialogue, then continuous data.
        qint64 proximo = -1;
        for (qint64 t : {agenda, dialogo, sessao, continuo})
            if (t >= 0 && t <= ms && (proximo < 0 || t < proximo))
                proximo = t;
        if (proximo < 0)
            break;
        // FAgora only moves forward; each action sees the time of its own event, and anything it
        // schedules up to ms runs in this same call.
        FAgora = std::max(FAgora, proximo);
        if (proximo == agenda) {
            auto acao = std::move(FAgenda.begin()->second);
            FAgenda.erase(FAgenda.begin());
            acao();
        } else if (proximo == dialogo) {
            FDialogo.Executa(FAgora);
        } else if (proximo == sessao) {
            FDialogoSessao.Executa(FAgora);
        } else {
            EnviaFrameContinuo();
            // The period is fractional; at 30 frames a second the steps are 33.3 ms, so the rate
            // holds on average.
            FProximoContinuoMs += 1000.0 / FOpcoes.TaxaContinuo;
        }
    }
    FAgora = std::max(FAgora, ms);
    // An upload with no byte for more than 5 s is dropped along with its name and bytes, and the
    // reader stops expecting raw bytes.
    if (FLeitor.BrutosPendentes() > 0 && FAgora - FLeitor.UltimoByteMs() > LimiteUploadParadoMs) {
        if (FEvent_Log)
            FEvent_Log(QStringLiteral("# envio de arquivo abandonado: ") + FUploadNome);
        FLeitor.CancelaBrutos();
        FUploadNome.clear();
        FUploadDados.clear();
    }
    FLeitor.Expira(FAgora);
}

QDateTime TarvikSimulator::RelogioDispositivo() const {
    // Device time is the last time set plus the simulated ms since then, so it follows FAgora and
    // not the PC.
    return FRelogioBase.addMSecs(FAgora - FRelogioBaseMs);
}

// ---- frames out -----------------------------------------------------------------------------

void TarvikSimulator::EnviaFrame(quint8 codigo, const QByteArray& dados) {
    // Frames are dropped, not queued, while the port is closed or silenced.
    if (!FPortaAberta)
        return;
    if (FOpcoes.Injecao.SilencioAposMs >= 0 && FAgora >= FOpcoes.Injecao.SilencioAposMs)
        return;
    // MontaFrame builds the frame from hex text, which is then turned back into bytes for the
    // line.
    const HexaString frame =
        MontaFrame(BytesToHexa(QByteArray(1, static_cast<char>(codigo))), BytesToHexa(dados));
    FSaida.Envia(HexaToBytes(frame), FAgora);
}

void TarvikSimulator::Agenda(qint64 atrasoMs, std::function<void()> acao) {
    // Actions are keyed by the absolute time FAgora plus the delay. AvancaPara runs them; Reinicia
    // and CarregaScript clear them.
    FAgenda.emplace(FAgora + atrasoMs, std::move(acao));
}

void TarvikSimulator::Log(const QString& prefixo, const QByteArray& bytes) {
    if (FEvent_Log)
        FEvent_Log(prefixo + BytesToHexa(bytes));
}

// ---- frames in ------------------------------------------------------------------------------

void TarvikSimulator::TrataBrutos(const QByteArray& bytes, qint64 restantes) {
    // Each block of upload bytes is logged and gathered. When restantes reaches 0, the file is
    // stored under the name from IniciaUpload and acknowledged 50 ms later.
    Log(QStringLiteral("> "), bytes);
    FUploadDados += bytes;
    if (restantes > 0)
        return;
    const QString nome = FUploadNome;
    FArmazenamento.Grava(nome, FUploadDados);
    FUploadNome.clear();
    FUploadDados.clear();
    Agenda(AtrasoFimUploadMs, [this] { Responde(ComandoTarvik::GravaArquivo); });
}

bool TarvikSimulator::ModeloConfere(const QByteArray& dados) {
    // Commands that need a vehicle carry its two-byte model first, and it must equal the
    // programmed one.
    if (!FModelo.isEmpty() && dados.left(2) == FModelo)
        return true;
    // The vehicle is not the one programmed.
    EnviaFrame(FModelo.isEmpty() ? FrameTarvik::SemModelo : FrameTarvik::ModeloDiferente, FModelo);
    return false;
}

void TarvikSimulator::TrataFrame(const QByteArray& frame) {
    Log(QStringLiteral("> "), frame);
    const auto codigo = static_cast<quint8>(frame.at(1));
    // Byte 0 is the length of code plus data, so a length of 5 means the code and 4 data bytes.
    const QByteArray dados = frame.mid(2, static_cast<quint8>(frame.at(0)) - 1);
    // During a reset, until FOcupadoAte, every frame is dropped unanswered, acknowledgements
    // included.
    if (FAgora < FOcupadoAte) {
        if (FEvent_Log)
            FEvent_Log(QStringLiteral("# ignorado durante o reset"));
        return;
    }
    // The no-answer fault drops a listed command after it has been logged.
    if (FOpcoes.Injecao.ComandosSemResposta.contains(codigo))
        return;
    try {
        if (ComandoTarvik::EhPerguntaInfoAdicional(codigo)) {
            // The answer word at data bytes 2..3 is kept per question; IniciaComunicacao later
            // checks these against the script.
            if (dados.size() >= 4)
                FRespostasInfo[codigo] = LeDois(dados, 2);
            Responde(codigo);
            return;
        }
        namespace C = ComandoTarvik;
        switch (codigo) {
        case CodigoAck: // the PC acknowledges one of our frames
            return;
        case C::ConexaoAtiva:
        case C::DiagnosticoAtivo:
            Responde(codigo);
            return;
        case C::Info72:
            EnviaFrame(C::Info72, BlocoInformacao());
            return;
        case C::NrSerie:
            EnviaFrame(C::NrSerie, Quatro(FOpcoes.NrSerie));
            return;
        case C::QtdDiagnosticos:
            EnviaFrame(C::QtdDiagnosticos, Quatro(FQtdDiagnosticos));
            return;
        case C::GetVersaoFLX:
            EnviaFrame(C::GetVersaoFLX,
                       (FCenario ? FCenario->Versao.toLatin1() : QByteArray()) + '\0');
            return;
        case C::GetUCE:
            // The ECU code follows the acknowledgement 100 ms later, and only if communication is
            // still on at that moment.
            Responde(C::GetUCE);
            if (FComunicando && !FCenario->CodigoUCE.isEmpty())
                Agenda(AtrasoCodigoUceMs, [this] {
                    if (FComunicando)
                        EnviaFrame(FCenario->FrameCodigoUCE,
                                   FModelo + FCenario->CodigoUCE.toLatin1() + '\0');
                });
            return;
        case C::GravaDataHora:
            GravaRelogio(dados);
            Responde(C::GravaDataHora);
            return;
        case C::GravaDataHoraAtualizacao:
            // Three BCD bytes, YY MM DD, with the year taken as 2000 plus YY.
            if (dados.size() >= 3)
                FDataUltAtualizacao =
                    QDate(2000 + DeBcd(dados[0]), DeBcd(dados[1]), DeBcd(dados[2]));
            Responde(C::GravaDataHoraAtualizacao);
            return;
        case C::ProgramarAdaptador:
            FProgramacaoAdaptador = dados;
            Responde(C::ProgramarAdaptador);
            return;
        case C::Reset:
            // A reset is busy for 150 ms and then acknowledges; a hard reset is busy for 1 s and
            // greets instead of acknowledging.
            Reinicia(DuracaoResetMs, false);
            Agenda(DuracaoResetMs, [this] { Responde(ComandoTarvik::Reset); });
            return;
        case C::HardReset:
            Reinicia(DuracaoHardResetMs, true);
            return;
        case C::GravaArquivo:
            IniciaUpload(dados);
            return;
        case C::ReadCRC: {
            // The file name starts at data byte 2; the CRC goes back as 8 big-endian bytes.
            const quint64 crc = FArmazenamento.Crc(Nome(dados.mid(2)));
            QByteArray bytes(8, '\0');
            qToBigEndian(crc, bytes.data());
            EnviaFrame(C::ReadCRC, bytes);
            return;
        }
        case C::CarregarFLX:
            CarregaScript(dados);
            return;
        case C::ProgramarModeloFLX:
            ProgramaModelo(dados);
            return;
        case C::InicioComunicacao:
            IniciaComunicacao(dados);
            return;
        case C::SolicitaFalhas:
            SolicitaFalhas(dados);
            return;
        case C::ApagaFalhas:
            ApagaFalhas(dados);
            return;
        // Clearing parameters needs no model check, and it also resets the rotation of continuous
        // data.
        case C::LimpaPIDS:
            FGeradores.clear();
            FRotacao = 0;
            EnviaFrame(FrameTarvik::PidsLimpos, FModelo);
            return;
        case C::ConfiguraPID:
            ConfiguraParametro(dados);
            return;
        case C::SelecionaTodosPids:
            if (!ModeloConfere(dados))
                return;
            ConfiguraTodos();
            Responde(C::SelecionaTodosPids);
            return;
        case C::ComandoIniciaContinuo:
            if (!ModeloConfere(dados))
                return;
            Responde(C::ComandoIniciaContinuo);
            FEmContinuo = true;
            // The first data frame is due at once.
            FProximoContinuoMs = double(FAgora);
            return;
        case C::ComandoFinalizaContinuo:
            FEmContinuo = false;
            Responde(C::ComandoFinalizaContinuo);
            return;
        case C::ConfiguraAtuador:
        case C::IniciaAtuador:
        case C::IncAtuador:
        case C::DecAtuador:
        case C::FinalizaAtuador:
        case C::PassoAtuador:
        case C::ConfiguraAjuste:
        case C::IniciaAjuste:
        case C::IncAjuste:
        case C::DecAjuste:
        case C::FinalizaAjuste:
        case C::PassoAjuste:
            ComandoTeste(codigo, dados);
            return;
        case C::RespostaMensagem:
            Responde(C::RespostaMensagem);
            // The answer code is the word at data bytes 2..3, and it goes to whichever dialogue is
            // waiting.
            if (dados.size() >= 4)
                DialogoAguardando().RespostaMensagem(LeDois(dados, 2), FAgora);
            return;
        case C::RespondeEntradaDados: {
            Responde(C::RespondeEntradaDados);
            // Data byte 2 counts the bytes of the entry, which follow it.
            const int qtd = dados.size() >= 3 ? static_cast<quint8>(dados[2]) : 0;
            DialogoAguardando().RespostaEntrada(dados.mid(3, qtd), FAgora);
            return;
        }
        default:
            EnviaFrame(FrameTarvik::NaoAck); // unknown command
            return;
        }
    } catch (const std::exception& erro) {
        // A short frame must not bring the device down: it just does not answer.
        if (FEvent_Log)
            FEvent_Log(QStringLiteral("# comando malformado: ") + QString::fromUtf8(erro.what()));
    }
}

// ---- information and maintenance ------------------------------------------------------------

QByteArray TarvikSimulator::BlocoInformacao() const {
    // The 26-byte information block holds firmware, type, service pack (big-endian), language,
    // company, the UUID at 8..15, the last update at 16..18 and the clock at 20..25, all dates in
    // BCD; bytes 6 and 19 stay zero.
    QByteArray bloco(26, '\0');
    bloco[0] = static_cast<char>(FOpcoes.FirmwareMaior);
    bloco[1] = static_cast<char>(FOpcoes.FirmwareMenor);
    bloco[2] = static_cast<char>(FOpcoes.TipoEquipamento);
    qToBigEndian(FOpcoes.ServicePack, bloco.data() + 3);
    bloco[5] = static_cast<char>(FOpcoes.Idioma);
    bloco[7] = static_cast<char>(FOpcoes.EmpresaID);
    qToLittleEndian(FOpcoes.UUID, bloco.data() + 8); // read back in reverse order
    bloco[16] = Bcd(FDataUltAtualizacao.year() % 100);
    bloco[17] = Bcd(FDataUltAtualizacao.month());
    bloco[18] = Bcd(FDataUltAtualizacao.day());
    const QDateTime agora = RelogioDispositivo();
    bloco[20] = Bcd(agora.date().year() % 100);
    bloco[21] = Bcd(agora.date().month());
    bloco[22] = Bcd(agora.date().day());
    bloco[23] = Bcd(agora.time().hour());
    bloco[24] = Bcd(agora.time().minute());
    bloco[25] = Bcd(agora.time().second());
    return bloco;
}

void TarvikSimulator::GravaRelogio(const QByteArray& dados) {
    // Year, month, day, hour, minute, second, each in BCD (the order of the information block).
    if (dados.size() < 6)
        return;
    const QDateTime novo(QDate(2000 + DeBcd(dados[0]), DeBcd(dados[1]), DeBcd(dados[2])),
                         QTime(DeBcd(dados[3]), DeBcd(dados[4]), DeBcd(dados[5])));
    // An invalid date or time, such as one from bytes that are not BCD, leaves the clock
    // unchanged.
    if (!novo.isValid())
        return;
    FRelogioBase = novo;
    // The clock is rebased at the current simulated time and runs on from the new value.
    FRelogioBaseMs = FAgora;
}

void TarvikSimulator::Reinicia(qint64 ocupadoMs, bool saudacao) {
    // Everything scheduled ends, along with the diagnosis, the loaded script and any upload;
    // commands are then ignored until FOcupadoAte.
    FAgenda.clear();
    EncerraDiagnostico();
    FCenario.reset();
    FLeitor.CancelaBrutos();
    FUploadNome.clear();
    FUploadDados.clear();
    FOcupadoAte = FAgora + ocupadoMs;
    if (saudacao)
        Agenda(ocupadoMs, [this] { EnviaFrame(FrameTarvik::Saudacao); });
}

void TarvikSimulator::EncerraDiagnostico() {
    FModelo.clear();
    FComunicando = false;
    FEmContinuo = false;
    FGeradores.clear();
    FRotacao = 0;
    FRespostasInfo.clear();
    FDialogo.Encerra();
    FDialogoSessao.Encerra();
}

TDialogoTeste& TarvikSimulator::DialogoAguardando() {
    // The session dialogue is chosen only when it alone is waiting; otherwise, including when
    // neither is waiting, the test dialogue is.
    return FDialogoSessao.AguardandoResposta() && !FDialogo.AguardandoResposta() ? FDialogoSessao
                                                                                 : FDialogo;
}

void TarvikSimulator::IniciaUpload(const QByteArray& dados) {
    // The file size is little-endian at data bytes 2..5, and the name runs from byte 6 on.
    const QString nome = Nome(dados.mid(6));
    if (dados.size() < 7 || nome.size() > 12)
        return; // not a name the card takes: no acknowledgement
    const quint32 tamanho = qFromLittleEndian<quint32>(dados.constData() + 2);
    // Files larger than 16 MiB are not acknowledged either.
    if (tamanho > TamanhoMaximoArquivo)
        return;
    // An upload is acknowledged here and again 50 ms after its last byte, from TrataBrutos.
    Responde(ComandoTarvik::GravaArquivo);
    FUploadNome = nome;
    FUploadDados.clear();
    // An empty file is stored at once; otherwise the reader switches to raw bytes for tamanho
    // bytes.
    if (tamanho == 0)
        TrataBrutos({}, 0);
    else
        FLeitor.EsperaBrutos(tamanho);
}

// ---- diagnosis --------------------------------------------------------------------------------

// The program always names a system's script "NNNNN.flx" in the load command; a newer-generation
// system's script is kept as "NNNNN.v4", which the device loads in its place.
QString TarvikSimulator::NomeNoCartao(const QString& nome) const {
    // Example: with "01234.flx" absent and "01234.v4" present, the result is "01234.v4"; a name
    // that exists, or one not ending in .flx, is kept as it is.
    if (FArmazenamento.Existe(nome) || !nome.endsWith(QStringLiteral(".flx"), Qt::CaseInsensitive))
        return nome;
    const QString v4 = nome.chopped(4) + QStringLiteral(".v4");
    return FArmazenamento.Existe(v4) ? v4 : nome;
}

void TarvikSimulator::CarregaScript(const QByteArray& dados) {
    // Whatever the previous script still had scheduled (a load, a link report) is void now.
    FAgenda.clear();
    EncerraDiagnostico();
    FCenario.reset();
    const QByteArray sistema = dados.left(2);
    const QString nome = NomeNoCartao(Nome(dados.mid(2)));
    // A missing script is refused at once, with no acknowledgement.
    if (!FArmazenamento.Existe(nome)) {
        EnviaFrame(FrameTarvik::FalhaCarga, sistema);
        return;
    }
    Responde(ComandoTarvik::CarregarFLX);
    if (FOpcoes.Injecao.RecusasCarga > 0) {
        // Each refusal fault uses up one count: the load is acknowledged and then fails 100 ms
        // later.
        --FOpcoes.Injecao.RecusasCarga;
        Agenda(100, [this, sistema] { EnviaFrame(FrameTarvik::FalhaCarga, sistema); });
        return;
    }
    const QByteArray conteudo = FArmazenamento.Le(nome);
    try {
        TCenario cenario = LeCenario(conteudo);
        // Loading takes longer for bigger scripts, as on the device's card.
        Agenda(150 + conteudo.size() / 2000, [this, cenario = std::move(cenario)] {
            FCenario = cenario;
            // The faults are a working copy, so erasing them leaves the script's own list intact.
            FFalhas = cenario.Falhas;
            EnviaFrame(FrameTarvik::FimCarga);
        });
    } catch (const Falha& erro) {
        if (FEvent_Log)
            FEvent_Log(QStringLiteral("# ") + erro.Texto());
        Agenda(100, [this, sistema] { EnviaFrame(FrameTarvik::FalhaCarga, sistema); });
    }
}

void TarvikSimulator::ProgramaModelo(const QByteArray& dados) {
    if (dados.size() < 2)
        return;
    const QByteArray modelo = dados.left(2);
    if (!FCenario) {
        EnviaFrame(FrameTarvik::SemModelo, modelo);
        return;
    }
    // An empty model list accepts any model; otherwise the list holds models as big-endian words.
    if (!FCenario->Modelos.isEmpty() && !FCenario->Modelos.contains(LeDois(modelo, 0))) {
        EnviaFrame(FrameTarvik::ModeloDiferente, modelo);
        return;
    }
    FModelo = modelo;
    // Programming a model ends communication, so InicioComunicacao has to come again.
    FComunicando = false;
    EnviaFrame(CodigoAck,
               Um(ComandoTarvik::ProgramarModeloFLX) + Um(DadoTarvik::ModeloProgramado) + FModelo);
}

void TarvikSimulator::IniciaComunicacao(const QByteArray& dados) {
    if (!ModeloConfere(dados))
        return;
    // Passing ModeloConfere means a script is loaded, because a model is only programmed while one
    // is loaded and is cleared whenever the script is.
    Responde(ComandoTarvik::InicioComunicacao);
    ++FQtdDiagnosticos;
    // Whether the vehicle answers is decided now, from the answers gathered before this command:
    // the script's ECU must respond, and each of its information checks needs a stored answer that
    // it accepts.
    bool respondeu = FCenario->UceResponde;
    for (const TInfoCenario& info : FCenario->Informacoes)
        respondeu = respondeu && FRespostasInfo.contains(info.Comando) &&
                    info.Aceita(FRespostasInfo[info.Comando]);
    Agenda(FCenario->AtrasoComunicacaoMs, [this, respondeu] {
        // If the script or model has been cleared since the command, nothing is sent.
        if (!FCenario || FModelo.isEmpty())
            return;
        if (!respondeu) {
            EnviaFrame(FCenario->CodigoInativo, FModelo);
            return;
        }
        FComunicando = true;
        // FLigacao numbers each established link, so a loss timer or message left from an older
        // link does nothing after a new start.
        const quint64 ligacao = ++FLigacao;
        EnviaFrame(FrameTarvik::ProtocoloAtivo, FModelo);
        EnviaDisponiveis();
        IniciaMensagensSessao();
        if (FCenario->PerdeComunicacaoAposMs >= 0)
            Agenda(FCenario->PerdeComunicacaoAposMs, [this, ligacao] {
                if (!FComunicando || FLigacao != ligacao)
                    return;
                FComunicando = false;
                FEmContinuo = false;
                EnviaFrame(FrameTarvik::ProtocoloInativo, FModelo);
            });
    });
}

void TarvikSimulator::IniciaMensagensSessao() {
    if (FCenario->AoComunicar.isEmpty() && FCenario->Mensagens.isEmpty())
        return;
    // The session dialogue starts over, with the script's on-communicate steps queued at once.
    FDialogoSessao.Inicia(false, 0, FModelo);
    FDialogoSessao.Acrescenta(FCenario->AoComunicar, FAgora);
    // A message due while a question is open waits behind it, as on the device's screen.
    for (const TMensagemAgendada& mensagem : FCenario->Mensagens)
        Agenda(mensagem.AposMs, [this, ligacao = FLigacao, passos = mensagem.Passos] {
            if (FComunicando && FLigacao == ligacao)
                FDialogoSessao.Acrescenta(passos, FAgora);
        });
}

void TarvikSimulator::EnviaDisponiveis() {
    QList<quint16> ids;
    // The script's explicit list wins; without one, every script parameter is offered.
    if (FCenario->Disponiveis)
        ids = *FCenario->Disponiveis;
    else
        for (const TParametroCenario& parametro : FCenario->Parametros)
            ids.append(parametro.ID);
    if (ids.isEmpty())
        return;
    // Example: 250 IDs make 3 frames of 100, 100 and 50 IDs, numbered 1 to 3 out of 3.
    const auto total =
        static_cast<int>((ids.size() + IdsPorFrameDisponiveis - 1) / IdsPorFrameDisponiveis);
    for (int f = 0; f < total; ++f) {
        QByteArray dados;
        dados.append(static_cast<char>(total));
        dados.append(static_cast<char>(f + 1)); // 1 marks the first frame of a list
        for (quint16 id : ids.mid(f * IdsPorFrameDisponiveis, IdsPorFrameDisponiveis))
            dados += Dois(id);
        EnviaFrame(FrameTarvik::ParamDisp, dados);
    }
}

void TarvikSimulator::SolicitaFalhas(const QByteArray& dados) {
    if (!ModeloConfere(dados))
        return;
    Responde(ComandoTarvik::SolicitaFalhas);
    if (!FComunicando) {
        EnviaFrame(FrameTarvik::FuncaoIndisp, FModelo);
        return;
    }
    // Some scripts pause the keep-alive during the fault report; EnviaFalhas resumes it at the
    // end.
    if (FCenario->PausaKeepAliveFalhas)
        EnviaFrame(FrameTarvik::KeepAlive, Um(DadoTarvik::KeepAliveParado));
    Agenda(FCenario->AtrasoFalhasMs, [this] { EnviaFalhas(); });
}

void TarvikSimulator::EnviaFalhas() {
    if (!FComunicando)
        return;
    using T = TFalhaCenario::TTipo;
    // Generic and known faults travel grouped by page; the others one per frame.
    QMap<quint8, QList<TFalhaCenario>> genericas, conhecidas;
    QList<TFalhaCenario> novas;
    // Reserved faults go out at once, one frame each, before all the others.
    for (const TFalhaCenario& falha : FFalhas) {
        if (falha.Tipo == T::Generico)
            genericas[falha.Pagina].append(falha);
        else if (falha.Tipo == T::Conhecido)
            conhecidas[falha.Pagina].append(falha);
        else if (falha.Tipo == T::Reservado)
            EnviaFrame(FrameTarvik::FalhaReservada, FModelo + falha.Codigo);
        else
            novas.append(falha);
    }
    // Every other fault gets its own frame, coded by its type value: count, position from 1, code
    // length, code, status and message.
    for (qsizetype i = 0; i < novas.size(); ++i) {
        const TFalhaCenario& falha = novas[i];
        QByteArray dados;
        dados.append(static_cast<char>(novas.size()));
        dados.append(static_cast<char>(i + 1));
        dados.append(static_cast<char>(falha.Codigo.size()));
        dados += falha.Codigo;
        dados.append(static_cast<char>(falha.Status));
        dados += falha.Msg;
        EnviaFrame(static_cast<quint8>(falha.Tipo), dados);
    }
    auto enviaPorPagina = [this](const QMap<quint8, QList<TFalhaCenario>>& grupos, quint8 codigo) {
        for (auto it = grupos.begin(); it != grupos.end(); ++it)
            for (qsizetype inicio = 0; inicio < it->size(); inicio += FalhasPorFrame) {
                const QList<TFalhaCenario> lote = it->mid(inicio, FalhasPorFrame);
                QByteArray dados = FModelo + QByteArray(2, '\0');
                dados.append(static_cast<char>(it.key()));
                dados.append(static_cast<char>(lote.size()));
                for (const TFalhaCenario& falha : lote) {
                    dados += falha.Codigo;
                    if (codigo == FrameTarvik::FalhasGenericas) {
                        dados.append(static_cast<char>(falha.Status));
                        dados += falha.Msg;
                    }
                }
                EnviaFrame(codigo, dados);
            }
    };
    enviaPorPagina(genericas, FrameTarvik::FalhasGenericas);
    enviaPorPagina(conhecidas, FrameTarvik::FalhasConhecidas);
    // The closing frame reports the fault count, capped at 255.
    EnviaFrame(FrameTarvik::FalhaRecebida,
               FModelo + Um(static_cast<quint8>(std::min<qsizetype>(FFalhas.size(), 255))));
    if (FCenario->PausaKeepAliveFalhas)
        EnviaFrame(FrameTarvik::KeepAlive, Um(DadoTarvik::KeepAliveRetomado));
}

void TarvikSimulator::ApagaFalhas(const QByteArray& dados) {
    if (!ModeloConfere(dados))
        return;
    Responde(ComandoTarvik::ApagaFalhas);
    if (!FComunicando) {
        EnviaFrame(FrameTarvik::FuncaoIndisp, FModelo);
        return;
    }
    Agenda(AtrasoApagaFalhasMs, [this] {
        // Only permanent faults survive erasure, so they show up again on the next request.
        FFalhas.removeIf([](const TFalhaCenario& falha) { return !falha.Permanente; });
        EnviaFrame(FrameTarvik::FalhasApagadas, FModelo);
    });
}

void TarvikSimulator::AdicionaGerador(const TParametroCenario& parametro) {
    // There is one generator per parameter ID, and every generator is seeded with the same
    // Semente.
    for (const TGeradorParametro& gerador : FGeradores)
        if (gerador.ID() == parametro.ID)
            return;
    FGeradores.emplace_back(parametro, FOpcoes.Semente);
}

void TarvikSimulator::ConfiguraParametro(const QByteArray& dados) {
    if (!ModeloConfere(dados) || dados.size() < 4)
        return;
    const TParametroCenario* parametro = FCenario->Parametro(LeDois(dados, 2));
    // An unknown ID adds no generator, yet it is still acknowledged.
    if (parametro)
        AdicionaGerador(*parametro);
    // The last byte tells whether the vehicle offers the parameter.
    EnviaFrame(CodigoAck, Um(ComandoTarvik::ConfiguraPID) + dados.left(4) +
                              QByteArray(1, parametro ? '\x01' : '\x00'));
}

void TarvikSimulator::ConfiguraTodos() {
    // With no explicit list, every parameter of the script is configured.
    const QList<quint16> disponiveis = FCenario->Disponiveis.value_or(QList<quint16>{});
    for (const TParametroCenario& parametro : FCenario->Parametros)
        if (!FCenario->Disponiveis || disponiveis.contains(parametro.ID))
            AdicionaGerador(parametro);
}

void TarvikSimulator::EnviaFrameContinuo() {
    if (FGeradores.empty())
        return;
    // Records per frame are RegistrosPorFrame, at least 1 and at most the number of generators and
    // 36. Example: 3 generators with 4 asked gives 3, the rotation going on from where the last
    // frame stopped.
    const size_t registros =
        std::min<size_t>(std::max(FOpcoes.RegistrosPorFrame, 1), FGeradores.size());
    // A frame with no model carries two zero bytes in its place.
    QByteArray dados = FModelo.isEmpty() ? QByteArray(2, '\0') : FModelo;
    for (size_t r = 0; r < std::min<size_t>(registros, 36); ++r) {
        TGeradorParametro& gerador = FGeradores[FRotacao % FGeradores.size()];
        FRotacao = (FRotacao + 1) % FGeradores.size();
        // Each record is the ID in big-endian, a format byte, then the generator's value at
        // FAgora.
        dados += Dois(gerador.ID());
        dados.append(static_cast<char>(gerador.Formato()));
        dados += gerador.ProximoValor(FAgora);
    }
    EnviaFrame(FrameTarvik::DadosPids, dados);
    ++FFramesContinuo;
}

void TarvikSimulator::ComandoTeste(quint8 codigo, const QByteArray& dados) {
    namespace C = ComandoTarvik;
    if (!ModeloConfere(dados) || dados.size() < 4)
        return;
    const bool ajuste = ComandoDeAjuste(codigo);
    const quint16 id = LeDois(dados, 2);
    const QByteArray modeloId = dados.left(4);
    if (codigo == C::ConfiguraAtuador || codigo == C::ConfiguraAjuste) {
        // A test can only be configured while communicating, and only if the script has it under
        // this kind and ID.
        const TTesteCenario* teste = FComunicando ? FCenario->Teste(ajuste, id) : nullptr;
        if (!teste) {
            EnviaFrame(FrameTarvik::TesteIndisponivel, modeloId);
            return;
        }
        // Configuring replaces any running test in FDialogo and adds the parameters it watches to
        // continuous data.
        FDialogo.Inicia(ajuste, id, FModelo);
        for (quint16 idParametro : teste->Parametros)
            if (const TParametroCenario* parametro = FCenario->Parametro(idParametro))
                AdicionaGerador(*parametro);
        EnviaFrame(CodigoAck,
                   Um(codigo) +
                       Um(ajuste ? DadoTarvik::AjusteConfigurado : DadoTarvik::AtuadorConfigurado) +
                       modeloId);
        FDialogo.Acrescenta(teste->Fases.value(QStringLiteral("configura")), FAgora);
        return;
    }
    static const QMap<quint8, QString> Fases = {{C::IniciaAtuador, QStringLiteral("inicia")},
                                                {C::IniciaAjuste, QStringLiteral("inicia")},
                                                {C::IncAtuador, QStringLiteral("incrementa")},
                                                {C::IncAjuste, QStringLiteral("incrementa")},
                                                {C::DecAtuador, QStringLiteral("decrementa")},
                                                {C::DecAjuste, QStringLiteral("decrementa")},
                                                {C::PassoAtuador, QStringLiteral("passo")},
                                                {C::PassoAjuste, QStringLiteral("passo")},
                                                {C::FinalizaAtuador, QStringLiteral("finaliza")},
                                                {C::FinalizaAjuste, QStringLiteral("finaliza")}};
    const QString fase = Fases.value(codigo);
    const bool finaliza = fase == QStringLiteral("finaliza");
    // Phase commands count only for the test configured last, matched by kind and ID.
    const bool esteTeste = FDialogo.Ativo() && FDialogo.Ajuste() == ajuste && FDialogo.ID() == id;
    if (!esteTeste) {
        // Finishing a test the device already ended is harmless; anything else is refused.
        if (finaliza)
            Responde(codigo);
        else
            EnviaFrame(FrameTarvik::TesteNaoIniciado, modeloId);
        return;
    }
    Responde(codigo);
    const QList<TPassoDialogo> passos = FCenario->Teste(ajuste, id)->Fases.value(fase);
    // Finishing drops the steps still pending and runs the finish steps; the other phases queue
    // behind the pending steps.
    if (finaliza)
        FDialogo.Substitui(passos, FAgora);
    else
        FDialogo.Acrescenta(passos, FAgora);
}

} // namespace travenix
