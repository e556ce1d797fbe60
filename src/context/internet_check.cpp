#include "context/internet_check.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

namespace travenix {

namespace {

const QString EnderecoPadrao = QStringLiteral("https://www.wikipedia.org/");

bool InternetJaConfirmada = false;

} // namespace

QString EnderecoVerificacaoInternet() {
    const QString override = qEnvironmentVariable("TRAVENIX_INTERNET_CHECK_URL").trimmed();
    return override.isEmpty() ? EnderecoPadrao : override;
}

bool VerificaInternet(const QString& endereco, int limiteMs) {
    QNetworkAccessManager rede;
    QNetworkRequest pedido{QUrl(endereco)};
    pedido.setRawHeader("Cache-Control", "no-cache");
    // The transfer limit restarts with every byte, so it bounds both the connect and each read.
    pedido.setTransferTimeout(limiteMs);
    pedido.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                        QNetworkRequest::ManualRedirectPolicy);

    QNetworkReply* resposta = rede.get(pedido);
    QEventLoop espera;
    QObject::connect(resposta, &QNetworkReply::finished, &espera, &QEventLoop::quit);
    // Connect and read limit together: never wait longer than both in a row.
    QTimer::singleShot(2 * limiteMs, &espera, [resposta] { resposta->abort(); });
    if (!resposta->isFinished())
        espera.exec();

    // Any HTTP status is an answer from the other side, even 404 or 500.
    const bool respondeu = resposta->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid();
    return respondeu; // the reply is a child of the manager and goes with it
}

bool TemInternet() {
    return VerificaInternet(EnderecoVerificacaoInternet());
}

bool TemInternetCache() {
    if (!InternetJaConfirmada)
        InternetJaConfirmada = TemInternet();
    return InternetJaConfirmada;
}

} // namespace travenix
