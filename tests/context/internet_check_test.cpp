/*
 * Checks the internet probe against loopback HTTP listeners. VerificaInternet should report true
 * for any HTTP answer whatever its status, false for a refused connection, and false for a
 * listener that stays silent past the given limit. EnderecoVerificacaoInternet and TemInternet
 * take the probe address from TRAVENIX_INTERNET_CHECK_URL. TemInternetCache should keep asking
 * until one check succeeds and then stop asking. Tests that set the variable unset it at the end.
 */
#include "context/internet_check.h"
#include "support/qt_gtest.h"

#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <gtest/gtest.h>

using namespace travenix;

namespace {

// A loopback listener that answers every request with a fixed status, or keeps silent.
class OuvinteHttp : public QObject {
public:
    // The listener binds to a loopback port the system picks, so tests never clash on a fixed
    // port.
    explicit OuvinteHttp(int status) : FStatus(status) {
        FServidor.listen(QHostAddress::LocalHost);
        connect(&FServidor, &QTcpServer::newConnection, this, [this] {
            // The loop drains every pending connection, since one newConnection signal can stand
            // for more than one.
            while (QTcpSocket* socket = FServidor.nextPendingConnection())
                connect(socket, &QTcpSocket::readyRead, this, [this, socket] { Le(socket); });
        });
    }

    QString Endereco() const {
        return QStringLiteral("http://127.0.0.1:%1/").arg(FServidor.serverPort());
    }
    int Pedidos() const { return FPedidos; }
    QByteArray UltimoPedido() const { return FUltimoPedido; }

private:
    // Bytes are appended across readyRead calls because a request may arrive in pieces. A request
    // is counted only once the blank line that ends its headers has arrived.
    void Le(QTcpSocket* socket) {
        FUltimoPedido += socket->readAll();
        if (!FUltimoPedido.contains("\r\n\r\n"))
            return;
        ++FPedidos;
        if (FStatus == 0)
            return; // never answers
        // The reply declares a two-byte body and Connection: close, so the client can finish
        // reading once the socket closes.
        socket->write("HTTP/1.1 " + QByteArray::number(FStatus) +
                      " X\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok");
        socket->disconnectFromHost();
    }

    QTcpServer FServidor;
    int FStatus;
    int FPedidos = 0;
    QByteArray FUltimoPedido;
};

// A port on loopback where nobody listens.
QString EnderecoRecusado() {
    // Listening and then closing at once yields a loopback port where nothing accepts, so a
    // connection there is refused.
    QTcpServer reserva;
    reserva.listen(QHostAddress::LocalHost);
    const quint16 porta = reserva.serverPort();
    reserva.close();
    return QStringLiteral("http://127.0.0.1:%1/").arg(porta);
}

class InternetCheckStatus : public ::testing::TestWithParam<int> {};

// The parameter is the status the listener returns. The probe must send exactly one GET for the
// root path carrying a no-cache header, which is matched in lowercase.
TEST_P(InternetCheckStatus, AnyHttpAnswerMeansAvailable) {
    OuvinteHttp ouvinte(GetParam());
    EXPECT_TRUE(VerificaInternet(ouvinte.Endereco()));
    EXPECT_EQ(ouvinte.Pedidos(), 1);
    EXPECT_TRUE(ouvinte.UltimoPedido().startsWith("GET / "));
    EXPECT_TRUE(ouvinte.UltimoPedido().toLower().contains("cache-control: no-cache"));
}

// Covers success, redirect, client error and server error answers.
INSTANTIATE_TEST_SUITE_P(Status, InternetCheckStatus, ::testing::Values(200, 301, 404, 500));

TEST(InternetCheck, RefusedConnectionMeansUnavailable) {
    EXPECT_FALSE(VerificaInternet(EnderecoRecusado()));
}

// With a 300 ms limit the call must last at least 250 ms and less than 1600 ms (twice the limit
// plus one second). The listener must see exactly one request, so there is no retry.
TEST(InternetCheck, SilentServerMeansUnavailableWithinTheLimits) {
    OuvinteHttp ouvinte(0);
    QElapsedTimer relogio;
    relogio.start();
    EXPECT_FALSE(VerificaInternet(ouvinte.Endereco(), 300));
    EXPECT_GE(relogio.elapsed(), 250);
    EXPECT_LT(relogio.elapsed(), 2 * 300 + 1000);
    EXPECT_EQ(ouvinte.Pedidos(), 1);
}

TEST(InternetCheck, DefaultLimitIsTenSeconds) {
    EXPECT_EQ(LimiteVerificacaoInternetMs, 10000);
}

TEST(InternetCheck, AddressComesFromTheEnvironment) {
    OuvinteHttp ouvinte(200);
    qputenv("TRAVENIX_INTERNET_CHECK_URL", ouvinte.Endereco().toUtf8());
    EXPECT_EQ(EnderecoVerificacaoInternet(), ouvinte.Endereco());
    // TemInternet takes no address, so it can reach the listener only through the variable.
    EXPECT_TRUE(TemInternet());
    qunsetenv("TRAVENIX_INTERNET_CHECK_URL");
}

TEST(InternetCheck, CachedCheckAsksAgainUntilOneSucceedsThenNeverAgain) {
    qputenv("TRAVENIX_INTERNET_CHECK_URL", EnderecoRecusado().toUtf8());
    // The refused check must not be cached, or the next call could not succeed.
    EXPECT_FALSE(TemInternetCache());

    {
        OuvinteHttp ouvinte(200);
        qputenv("TRAVENIX_INTERNET_CHECK_URL", ouvinte.Endereco().toUtf8());
        // After the address points to a live listener, the next call checks again and succeeds.
        // The repeat call must send no further request.
        EXPECT_TRUE(TemInternetCache());
        EXPECT_EQ(ouvinte.Pedidos(), 1);
        EXPECT_TRUE(TemInternetCache());
        EXPECT_EQ(ouvinte.Pedidos(), 1);
    }
    qputenv("TRAVENIX_INTERNET_CHECK_URL", EnderecoRecusado().toUtf8());
    // The listener is gone and the address refuses connections, yet the cached success is still
    // returned.
    EXPECT_TRUE(TemInternetCache());
    qunsetenv("TRAVENIX_INTERNET_CHECK_URL");
}

} // namespace
