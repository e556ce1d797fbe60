/*
 * Puts a recording callback on each event setter of TClass_Tarvik called below, so a test can
 * compare the order of events with an expected list of strings. A plain notification appends only
 * its name, while an event with arguments appends the name and its arguments separated by blanks.
 * Upload progress lands in the separate progresso list as "status|time". Both lists are captured
 * by reference, so they must stay alive for as long as the object may fire these events.
 */
#pragma once

#include "device/protocol/tarvik.h"

#include <QStringList>

namespace travenix::teste {

// Records every callback of the protocol object as one line of text
// ("MostraMsgUsuario 7 1 2 "); upload progress goes to its own list ("status|time").
inline void GravaEventosTarvik(TClass_Tarvik& t, QStringList& eventos, QStringList& progresso) {
    // nota returns a fresh lambda for each name. The name is copied into it and eventos is
    // captured by reference, so each recorded line is the bare event name with no trailing blank.
    auto nota = [&eventos](const QString& nome) {
        return [&eventos, nome] {
            eventos.append(nome);
        };
    };
    t.SetEvent_Conectado(nota(QStringLiteral("Conectado")));
    t.SetEvent_Desconectado(nota(QStringLiteral("Desconectado")));
    t.SetEvent_PerdaComunicacao(nota(QStringLiteral("PerdaComunicacao")));
    t.SetEvent_StartLeitura(nota(QStringLiteral("StartLeitura")));
    t.SetEvent_EmContinuo(nota(QStringLiteral("EmContinuo")));
    t.SetEvent_ProtocoloAtivo(nota(QStringLiteral("ProtocoloAtivo")));
    t.SetEvent_ProtocoloInativo(nota(QStringLiteral("ProtocoloInativo")));
    t.SetEvent_ProtocoloInativoGen(nota(QStringLiteral("ProtocoloInativoGen")));
    t.SetEvent_FalhaCarga(nota(QStringLiteral("FalhaCarga")));
    t.SetEvent_FalhaRecebida(nota(QStringLiteral("FalhaRecebida")));
    t.SetEvent_FalhasApagadas(nota(QStringLiteral("FalhasApagadas")));
    t.SetEvent_FimPids(nota(QStringLiteral("FimPids")));
    t.SetEvent_AtuadorAjusteFinalizado(nota(QStringLiteral("AtuadorAjusteFinalizado")));
    t.SetEvent_AtuadorAjusteInvalido(nota(QStringLiteral("AtuadorAjusteInvalido")));
    t.SetEvent_FuncaoIndisp(nota(QStringLiteral("FuncaoIndisp")));
    t.SetEvent_FechaMsg(nota(QStringLiteral("FechaMsg")));
    t.SetEvent_StopKeepAlive(nota(QStringLiteral("StopKeepAlive")));
    t.SetEvent_StartKeepAlive(nota(QStringLiteral("StartKeepAlive")));
    t.SetEvent_CodigoUCELido(
        [&eventos](const QString& v) { eventos.append(QStringLiteral("CodigoUCELido ") + v); });
    t.SetEvent_DadosFalhasRecebidos([&eventos](quint8 c, const HexaString& v) {
        // The code is formatted in base 16 in a field two wide, padded with blanks, so code 7 is
        // recorded as " 7".
        eventos.append(QStringLiteral("DadosFalhasRecebidos %1 %2").arg(c, 2, 16).arg(v));
    });
    t.SetEvent_ParamDisp(
        [&eventos](const HexaString& v) { eventos.append(QStringLiteral("ParamDisp ") + v); });
    t.SetEvent_DadosPidsRecebidos([&eventos](const HexaString& v) {
        eventos.append(QStringLiteral("DadosPidsRecebidos ") + v);
    });
    t.SetEvent_MostraMsgUsuario([&eventos](int texto, int b1, int b2, const QString& extra) {
        // The extra text always follows a blank, so an empty extra leaves a trailing blank, as in
        // the example line above the function.
        eventos.append(
            QStringLiteral("MostraMsgUsuario %1 %2 %3 %4").arg(texto).arg(b1).arg(b2).arg(extra));
    });
    t.SetEvent_MostraStatusUsuario([&eventos](int texto) {
        eventos.append(QStringLiteral("MostraStatusUsuario %1").arg(texto));
    });
    t.SetEvent_MostraStatusSinalizacao([&eventos](int texto) {
        eventos.append(QStringLiteral("MostraStatusSinalizacao %1").arg(texto));
    });
    t.SetEvent_EntradaDados([&eventos](int texto, int qtd) {
        eventos.append(QStringLiteral("EntradaDados %1 %2").arg(texto).arg(qtd));
    });
    t.SetEvent_MostraMsgTemporizada([&eventos](int texto, int tempo) {
        eventos.append(QStringLiteral("MostraMsgTemporizada %1 %2").arg(texto).arg(tempo));
    });
    // Kept apart from eventos, so checks of event order see no progress lines; tempo is printed in
    // decimal.
    t.SetEvent_StatusTemp([&progresso](const QString& status, quint16 tempo) {
        progresso.append(QStringLiteral("%1|%2").arg(status).arg(tempo));
    });
}

} // namespace travenix::teste
