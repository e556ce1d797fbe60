/*
 * Settles how to enter Norvia in a fixed order. The servers must answer first. An open session
 * goes straight in. A zero serial number asks for the device. A serial with a registered e-mail
 * opens login with that e-mail. Otherwise the user is asked whether they have an account, which
 * leads to login or to the terms of use.
 */
#include "ui/cloud/entrada_norvia.h"

#include "cloud/rest/chamadas_login.h"

#include <QPointer>

namespace travenix {

namespace {

void AbreLogin(QWidget* tela, const TAmbienteLoginNorvia& ambiente, TVistaNorvia& vista,
               const QString& email, const TPassosEntradaNorvia& passos) {
    AbreLoginNorvia(tela, ambiente, email,
                    [&vista, abre = passos.AbreNorvia](int resultado) {
                        if (resultado == ResultadoLoginFeito)
                            abre();
                        else
                            vista.Mensagem(QStringLiteral("Informacao"),
                                           QStringLiteral("LoginCancelado"));
                    },
                    {});
}

} // namespace

void EntraNorvia(QWidget* tela, const TAmbienteLoginNorvia& ambiente, TVistaNorvia& vista,
                 int nrSerie, const TPassosEntradaNorvia& passos) {
    bool online = false;
    {
        // The block confines the status object to the network check, ending it before any message
        // is shown.
        TStatusNorvia status(vista, QStringLiteral("VerificandoInternet"));
        online = ServidoresNorviaOnline(*ambiente.Rest);
    }
    if (!online) {
        vista.Mensagem(QStringLiteral("Atencao"), QStringLiteral("ServidorOffline"));
        return;
    }
    if (LoginNorviaAtual().Logado()) {
        passos.AbreNorvia();
        return;
    }
    // Zero means no device is known, so nothing can be looked up by serial.
    if (nrSerie == 0) {
        passos.ConectaEquipamento();
        return;
    }
    QString email;
    {
        TStatusNorvia status(vista, QStringLiteral("VerificandoCadastroScanner"));
        email = GETEmailPorNrSerie(*ambiente.Rest, QString::number(nrSerie));
    }
    if (!email.isEmpty()) {
        AbreLogin(tela, ambiente, vista, email, passos);
        return;
    }
    // The answer comes later, so the screen is held in a guarded pointer. Both callbacks do
    // nothing once it has been freed.
    QPointer<QWidget> alvo(tela);
    vista.Pergunta(
        QStringLiteral("Atencao"), QStringLiteral("PossuiCadastroNorvia"), {},
        [alvo, ambiente, &vista, passos] {
            if (alvo)
                AbreLogin(alvo, ambiente, vista, {}, passos);
        },
        [alvo, ambiente] {
            if (alvo)
                AbreTermoDeUsoNorvia(alvo, ambiente, {});
        });
}

} // namespace travenix
