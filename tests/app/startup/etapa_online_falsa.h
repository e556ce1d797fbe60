#pragma once

#include "app/startup/etapa_online.h"

#include <QStringList>

namespace travenix::teste {

// An online stage that records the points it is called at and answers as told.
class TEtapaOnlineFalsa : public TEtapaOnline {
public:
    // Not owned: the list must outlive this object, since every override writes to it.
    QStringList* Chamadas;
    bool RespostaDebug = false;
    bool EncerraNosDownloads = false;

    explicit TEtapaOnlineFalsa(QStringList* chamadas) : Chamadas(chamadas) {}

    void AtualizaDicionarios() override { Chamadas->append("AtualizaDicionarios"); }
    bool DecideDebug(const QString& numeroSerie) override {
        Chamadas->append("DecideDebug " + numeroSerie);
        return RespostaDebug;
    }
    void VerificaVersao(TNotifyEvent continua, TNotifyEvent) override {
        Chamadas->append("VerificaVersao");
        continua();
    }
    void DownloadsEssenciais(TNotifyEvent continua, TNotifyEvent encerra) override {
        Chamadas->append("DownloadsEssenciais");
        EncerraNosDownloads ? encerra() : continua();
    }
};

} // namespace travenix::teste
