#pragma once

#include "device/protocol/hexa_string.h"

#include <QtGlobal>
#include <algorithm>
#include <array>

// Every code of the device protocol, in one place, for the program and the simulator alike:
// the two sides of the link cannot drift apart when they spell a code the same way.
namespace travenix {

// The acknowledgement, both ways: 55h followed by the code being acknowledged.
inline constexpr quint8 CodigoAck = 0x55;

// Commands, PC to device.
namespace ComandoTarvik {

// Device information and maintenance.
inline constexpr quint8 ConexaoAtiva = 0x80; // link check; also the probe of the port searches
inline constexpr quint8 Info72 = 0x72;       // the information block
inline constexpr quint8 NrSerie = 0x69;
inline constexpr quint8 QtdDiagnosticos = 0xBE;
inline constexpr quint8 GetVersaoFLX = 0x0F;
inline constexpr quint8 GetUCE = 0x14;
inline constexpr quint8 GravaDataHora = 0x77;
inline constexpr quint8 GravaDataHoraAtualizacao = 0x78;
// The start of an upload; the device answers it again at the end.
inline constexpr quint8 GravaArquivo = 0xB0;
inline constexpr quint8 ReadCRC = 0xB2;
inline constexpr quint8 Reset = 0x74;
inline constexpr quint8 HardReset = 0x76;
inline constexpr quint8 ProgramarAdaptador = 0x61;

// Diagnosis.
inline constexpr quint8 CarregarFLX = 0xB3;
inline constexpr quint8 ProgramarModeloFLX = 0x11;
inline constexpr quint8 InicioComunicacao = 0x12;
inline constexpr quint8 DiagnosticoAtivo = 0xDA;
inline constexpr quint8 SolicitaFalhas = 0x13;
inline constexpr quint8 ApagaFalhas = 0x15;
inline constexpr quint8 LimpaPIDS = 0x36;
inline constexpr quint8 ConfiguraPID = 0x30;
inline constexpr quint8 SelecionaTodosPids = 0x35;
inline constexpr quint8 ComandoIniciaContinuo = 0x31;
inline constexpr quint8 ComandoFinalizaContinuo = 0x32;

// Actuator tests.
inline constexpr quint8 ConfiguraAtuador = 0x20;
inline constexpr quint8 IniciaAtuador = 0x21;
inline constexpr quint8 IncAtuador = 0x22;
inline constexpr quint8 DecAtuador = 0x23;
inline constexpr quint8 FinalizaAtuador = 0x24;
inline constexpr quint8 PassoAtuador = 0x2D;

// Adjustments.
inline constexpr quint8 ConfiguraAjuste = 0x27;
inline constexpr quint8 IniciaAjuste = 0x28;
inline constexpr quint8 IncAjuste = 0x29;
inline constexpr quint8 DecAjuste = 0x2A;
inline constexpr quint8 FinalizaAjuste = 0x2B;
inline constexpr quint8 PassoAjuste = 0x2E;

// Answers to the device's questions.
inline constexpr quint8 RespondeEntradaDados = 0x56;
inline constexpr quint8 RespostaMensagem = 0x50; // the button chosen in a device message
// The commands that answer a system's extra-information questions, by question kind 1 to 8,
// then kind 99 (the model year).
inline constexpr std::array<quint8, 9> PerguntasInfoAdicional = {0x40, 0x41, 0x42, 0x44, 0x45,
                                                                 0x46, 0x47, 0x3E, 0x43};
constexpr bool EhPerguntaInfoAdicional(quint8 codigo) {
    return std::find(PerguntasInfoAdicional.begin(), PerguntasInfoAdicional.end(), codigo) !=
           PerguntasInfoAdicional.end();
}

} // namespace ComandoTarvik

// Frames the device sends, device to PC. Answers to commands carry the command's code (or
// the acknowledgement); these are the others.
namespace FrameTarvik {

inline constexpr quint8 FimCarga = 0x00; // a script finished loading
// The device is ready after the port opened or a hard reset.
inline constexpr quint8 Saudacao = 0xCC;
inline constexpr quint8 CodigoUCE = 0x14;
inline constexpr quint8 CodigoUCE2 = 0x15;

// Fault data; the session controller tells the layouts apart.
inline constexpr quint8 FalhasNovas = 0x16;
inline constexpr quint8 FalhasNovasExt = 0x17;
inline constexpr quint8 FalhasGenericas = 0x32;
inline constexpr quint8 FalhaReservada = 0x34;
inline constexpr quint8 FalhasConhecidas = 0x36;
constexpr bool EhFrameFalhas(quint8 codigo) {
    return codigo == FalhasNovas || codigo == FalhasNovasExt || codigo == FalhasGenericas ||
           codigo == FalhaReservada || codigo == FalhasConhecidas;
}
inline constexpr quint8 FalhaRecebida = 0x37;
inline constexpr quint8 FalhasApagadas = 0x38;

// Live parameters.
inline constexpr quint8 ParamDisp = 0x1E; // the parameters the vehicle offers
inline constexpr quint8 DadosPids = 0x35; // continuous-reading data
inline constexpr quint8 FimPids = 0x39;
inline constexpr quint8 PidsLimpos = 0xF8;

// The vehicle link.
inline constexpr quint8 ProtocoloAtivo = 0x40;
inline constexpr quint8 ProtocoloInativo = 0x41;
inline constexpr quint8 ProtocoloInativoGen = 0x3D;
inline constexpr quint8 FuncaoIndisp = 0x3E;

// Actuator tests and adjustments.
inline constexpr quint8 AtuadorFinalizado = 0x43;
inline constexpr quint8 AjusteFinalizado = 0x45;
// F4h to FCh refuse a test, except F8h (the parameters were cleared).
inline constexpr quint8 PrimeiraRecusaTeste = 0xF4;
inline constexpr quint8 UltimaRecusaTeste = 0xFC;
inline constexpr quint8 TesteIndisponivel = 0xF4; // the vehicle has no such test
inline constexpr quint8 TesteNaoIniciado = 0xF5;  // a step of a test that is not running
constexpr bool EhRecusaTeste(quint8 codigo) {
    return codigo >= PrimeiraRecusaTeste && codigo <= UltimaRecusaTeste && codigo != PidsLimpos;
}

// What the screens show.
inline constexpr quint8 StatusUsuario = 0x46;
inline constexpr quint8 StatusUsuario2 = 0x47;
inline constexpr quint8 StatusSinalizacao = 0x4F;
inline constexpr quint8 MsgUsuario = 0x52;
inline constexpr quint8 MsgTemporizada = 0x53;
inline constexpr quint8 FechaMsg = 0x54;
inline constexpr quint8 EntradaDados = 0x56;
inline constexpr quint8 MsgUsuarioTexto = 0x57; // a message with a text of its own
inline constexpr quint8 MsgUsuarioTexto2 = 0x58;
inline constexpr quint8 KeepAlive = 0x4A; // data KeepAliveParado or KeepAliveRetomado
inline constexpr quint8 Aviso = 0x50;     // acknowledged, nothing else
inline constexpr quint8 Aviso2 = 0x51;

// Failures.
inline constexpr quint8 FalhaCarga = 0x5A;      // a script load refused
inline constexpr quint8 ModeloDiferente = 0xFD; // the command's vehicle is not the one programmed
inline constexpr quint8 SemModelo = 0xFE;       // no vehicle programmed yet
inline constexpr quint8 NaoAck = 0xFF;          // the device did not take the command

// Frames that only leave the queue.
inline constexpr std::array<quint8, 9> SemEfeito = {FimCarga, 0x04,     0x42, 0x44,      CodigoAck,
                                                    0xBB,     Saudacao, 0xF3, PidsLimpos};
constexpr bool EhSemEfeito(quint8 codigo) {
    return std::find(SemEfeito.begin(), SemEfeito.end(), codigo) != SemEfeito.end();
}

} // namespace FrameTarvik

// Fixed bytes inside some answers and frames.
namespace DadoTarvik {

// The first data byte of the answers to ProgramarModeloFLX (before the model), ConfiguraAtuador
// and ConfiguraAjuste (before model and ID).
inline constexpr quint8 ModeloProgramado = 0x01;
inline constexpr quint8 AtuadorConfigurado = 0x02;
inline constexpr quint8 AjusteConfigurado = 0x06;
inline constexpr quint8 KeepAliveParado = 0x00;
inline constexpr quint8 KeepAliveRetomado = 0x01;
// The format byte of a continuous-reading record whose value is text.
inline constexpr quint8 FormatoTexto = 0x6F;

} // namespace DadoTarvik

// A code as the protocol text writes it: 0xB3 is "B3".
inline HexaString CodigoHexa(quint8 codigo) {
    return IntToHexa(codigo, 2);
}

// The acknowledgement of a code as it appears in a frame: 0xB3 gives "55 B3".
inline HexaString AckHexa(quint8 codigo) {
    return CodigoHexa(CodigoAck) + u' ' + CodigoHexa(codigo);
}

} // namespace travenix
