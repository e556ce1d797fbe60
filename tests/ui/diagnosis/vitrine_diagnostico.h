#pragma once

// What the picture programs over the diagnosis screen share: the screen on the device
// simulator at the asked size with the program's dialog colours, and each picture's file
// told on the output.
#include "support/vitrine.h"
#include "tela_diagnostico.h"
#include "ui/toolkit/controller_mensagens.h"
#include "ui/toolkit/tema.h"

#include <QTextStream>

namespace travenix::teste {

class TVitrineDiagnostico {
public:
    // The pictures are named PREFIXO_NAME_WIDTHxHEIGHT.png.
    TVitrineDiagnostico(const TPedidoVitrine& pedido, QString prefixo, int atrasoUceMs,
                        int sistema = 1000)
        : Tela(pedido.Largura, pedido.Altura, atrasoUceMs, sistema), FPedido(pedido),
          FPrefixo(std::move(prefixo)) {
        CalculaEscala(Contexto(), pedido.Largura, pedido.Altura);
        const float escala = Contexto().FatorEscala;
        ControllerConfiguraMensagens(Tema::CorPrimariaEscura, Tema::CorPrimaria, escala, 100);
        ControllerConfiguraStatus(Tema::CorStatusInicio, Tema::CorStatusFim, escala, 100);
    }

    void Foto(const QString& nome) {
        const QString arquivo = FPedido.Arquivo(FPrefixo + u'_' + nome);
        FotoVitrine(Tela.Host, arquivo, 400);
        QTextStream(stdout) << arquivo << "\n";
    }

    TelaDiagnostico Tela;

private:
    TPedidoVitrine FPedido;
    QString FPrefixo;
};

} // namespace travenix::teste
