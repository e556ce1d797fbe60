/*
 * Implements the web service client. Every public call builds a TPedidoRest with Pedido, runs it
 * through Transfere and reads the TRespostaHttp it returns. Transfere blocks in a local event
 * loop. An inactivity timer aborts the reply when no progress arrives within the limit, and the
 * address as sent is replaced by its traced form in Qt's error text. GETs turn any failure into
 * "ERRO" or an empty text and pass the body through the plain, record or bare readings. POST and
 * PUT raise Falha when nothing arrived, and EnviaObjeto also raises when the body is not JSON.
 */
#include "cloud/rest/rest_lib.h"

#include "cloud/rest/respostas_rest.h"
#include "common/falha.h"
#include "trace/debug.h"

#include "json/json_form.h"
#include <QEventLoop>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

namespace travenix {

namespace {

// What came back from one request.
struct TRespostaHttp {
    bool Chegou = false; // the server answered with a status (not a transport failure)
    int Status = 0;
    QByteArray Corpo;
    QString Erro; // why it did not arrive or failed, without the secret parameters

    // Only a 2xx status that arrived counts, so a 302 is not success here; POSTNETObject reads
    // Status itself to accept it.
    bool Sucesso() const { return Chegou && Status >= 200 && Status < 300; }
};

// Everything Transfere needs for one request; Rastro is the form written to the trace and put in
// place of the address in error texts.
struct TPedidoRest {
    QByteArray Metodo;
    QString Endereco; // as sent
    QString Rastro;   // as traced
    int LimiteMs = 0;
    bool Valido = true;                // no parameter naming another resource
    const QByteArray* Corpo = nullptr; // POST and PUT only
};

// The error text of a reply without the address as sent: Qt's texts name it, and it may hold
// a password.
QString ErroSemSegredo(const QNetworkReply& resposta, const QUrl& endereco, const QString& rastro) {
    QString erro = resposta.errorString();
    // Both the display form and the fully encoded form are replaced, since Qt's message may name
    // either, for example a space shown as " " or as "%20".
    erro.replace(endereco.toString(), rastro);
    erro.replace(endereco.toString(QUrl::FullyEncoded), rastro);
    return erro;
}

TRespostaHttp Transfere(const TPedidoRest& pedido) {
    // A refused request never reaches the network and Chegou stays false, so a GET gives "ERRO"
    // and a send raises Falha with this text.
    if (!pedido.Valido) {
        TRespostaHttp recusada;
        recusada.Erro = QStringLiteral("Parâmetro inválido no endereço");
        DebugText(recusada.Erro + QStringLiteral(": ") + pedido.Rastro);
        return recusada;
    }
    // A manager per request: the program's client outlives the application object, and
    // nothing of Qt Network may be left for static destruction.
    QNetworkAccessManager rede;
    const QUrl endereco(pedido.Endereco);
    QNetworkRequest requisicao(endereco);
    // Redirects are followed, except from HTTPS to plain HTTP.
    requisicao.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                            QNetworkRequest::NoLessSafeRedirectPolicy);
    QNetworkReply* resposta = nullptr;
    // A body selects sendCustomRequest with the method name, so POST and PUT share this path;
    // without a body the request is always a GET, whatever Metodo says.
    if (pedido.Corpo) {
        requisicao.setRawHeader("Accept", "application/json, text/plain; q=0.9, text/html;q=0.8,");
        requisicao.setRawHeader("Accept-Charset", "UTF-8, *;q=0.8");
        requisicao.setHeader(QNetworkRequest::ContentTypeHeader,
                             QByteArrayLiteral("application/json"));
        resposta = rede.sendCustomRequest(requisicao, pedido.Metodo, *pedido.Corpo);
    } else {
        resposta = rede.get(requisicao);
    }

    QEventLoop laco;
    QTimer limite;
    limite.setSingleShot(true);
    // Every sign of life restarts the limit, so a silent server and a stalled answer both end.
    QObject::connect(&limite, &QTimer::timeout, resposta, &QNetworkReply::abort);
    // Starting the running single-shot timer again counts the limit from zero.
    const auto vivo = [&limite, &pedido] {
        limite.start(pedido.LimiteMs);
    };
    // With limite as the context object, these connections end when the timer is destroyed at the
    // end of this function.
    QObject::connect(resposta, &QNetworkReply::requestSent, &limite, vivo);
    QObject::connect(resposta, &QNetworkReply::uploadProgress, &limite, vivo);
    QObject::connect(resposta, &QNetworkReply::metaDataChanged, &limite, vivo);
    QObject::connect(resposta, &QNetworkReply::readyRead, &limite, vivo);
    QObject::connect(resposta, &QNetworkReply::finished, &laco, &QEventLoop::quit);
    limite.start(pedido.LimiteMs);
    // The loop is entered only while the reply is still running, so a reply already finished
    // cannot leave it waiting for a quit that never comes.
    if (!resposta->isFinished())
        laco.exec();
    limite.stop();

    TRespostaHttp resultado;
    // Status is 0 when no HTTP status came. A reply aborted after its headers keeps, say, 200 but
    // carries OperationCanceledError, which is below ContentAccessDenied, so Chegou stays false.
    resultado.Status = resposta->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // Errors from 201 up are the server's own answers (404, 500, ...), which carry a status.
    resultado.Chegou =
        resultado.Status > 0 && (resposta->error() == QNetworkReply::NoError ||
                                 resposta->error() >= QNetworkReply::ContentAccessDenied);
    // An aborted reply is closed and has nothing to read.
    if (resposta->isOpen())
        resultado.Corpo = resposta->readAll();
    // The error text and trace are made for every non-2xx outcome, including answers that arrived
    // with 3xx, 4xx or 5xx.
    if (!resultado.Sucesso()) {
        resultado.Erro = ErroSemSegredo(*resposta, endereco, pedido.Rastro);
        DebugText(QStringLiteral("Falha HTTP ") + QString::fromLatin1(pedido.Metodo) + u' ' +
                  pedido.Rastro + QStringLiteral(" (") + QString::number(resultado.Status) +
                  QStringLiteral("): ") + resultado.Erro);
    }
    // The reply is deleted before the local manager goes out of scope; the result holds only its
    // status, body and error text.
    delete resposta;
    return resultado;
}

// recurso is taken by value, so appending the parameter leaves the caller's resource unchanged; an
// empty ParamValue appends nothing, and Valido is read after the parameter is added.
TPedidoRest Pedido(const QByteArray& metodo, const QString& Servidor, TRecursoRest recurso,
                   const QString& ParamValue, int limiteMs) {
    if (!ParamValue.isEmpty())
        recurso.Parametro(ParamValue);
    return TPedidoRest{metodo, JuntaRaiz(Servidor, recurso.Caminho()),
                       JuntaRaiz(Servidor, recurso.Rastro()), limiteMs, recurso.Valido()};
}

// The JSON text of a record or list.
QByteArray CorpoJson(const QJsonValue& Obj) {
    // An array is written as it is; any other value goes through ObjetoJson to an object.
    if (Obj.isArray())
        return QJsonDocument(Obj.toArray()).toJson(QJsonDocument::Compact);
    return QJsonDocument(ObjetoJson(Obj)).toJson(QJsonDocument::Compact);
}

} // namespace

TClass_RestLib& TClass_RestLib::GetInstance() {
    static TClass_RestLib instancia;
    return instancia;
}

QString TClass_RestLib::GetResponseAsString(const QString& Servidor, const TRecursoRest& Resource,
                                            const QString& ParamValue) const {
    const TRespostaHttp resposta =
        Transfere(Pedido("GET", Servidor, Resource, ParamValue, FLimites.Consulta));
    // Any non-2xx status collapses to "ERRO", and the body of a 404 or 500 is dropped.
    if (!resposta.Sucesso())
        return TextoErro;
    return LeituraSimples(QString::fromUtf8(resposta.Corpo));
}

QString TClass_RestLib::GetResponseAsObjStr(const QString& Servidor, const TRecursoRest& Resource,
                                            const QString& ParamValue) const {
    return LeituraRegistro(GetResponseAsString(Servidor, Resource, ParamValue));
}

QString TClass_RestLib::GetNETResponseAsObjStr(const QString& Servidor,
                                               const TRecursoRest& Resource,
                                               const QString& ParamValue) const {
    return LeituraNet(GetResponseAsString(Servidor, Resource, ParamValue));
}

QString TClass_RestLib::GetTextoBruto(const QString& Servidor, const TRecursoRest& Resource) const {
    const TRespostaHttp resposta = Transfere(Pedido("GET", Servidor, Resource, {}, FLimites.Bruto));
    // A failure and a successful empty body both give an empty text.
    return resposta.Sucesso() ? QString::fromUtf8(resposta.Corpo) : QString();
}

QString TClass_RestLib::EnviaObjeto(const QByteArray& metodo, const QString& Servidor,
                                    const QJsonValue& Obj, const TRecursoRest& Resource) const {
    const QByteArray corpo = CorpoJson(Obj);
    TPedidoRest pedido = Pedido(metodo, Servidor, Resource, {}, FLimites.Envio);
    pedido.Corpo = &corpo;
    const TRespostaHttp resposta = Transfere(pedido);
    // Only a request that got no status raises here; a 404 or 500 with a JSON body returns that
    // JSON as the answer.
    if (!resposta.Chegou)
        throw Falha(resposta.Erro);
    QJsonParseError erro;
    const QJsonDocument documento = QJsonDocument::fromJson(resposta.Corpo, &erro);
    // The message carries at most the first 200 bytes of the body.
    if (erro.error != QJsonParseError::NoError)
        throw Falha(TextoRespostaInvalida + QString::fromUtf8(resposta.Corpo.left(200)));
    // The answer is written again in compact form, so the server's whitespace is not kept, and the
    // "OK" test works on this text.
    const QString texto = QString::fromUtf8(documento.toJson(QJsonDocument::Compact));
    return LeituraSimples(texto) == TextoOk ? TextoOk : texto;
}

QString TClass_RestLib::POSTObject(const QString& Servidor, const QJsonValue& Obj,
                                   const TRecursoRest& Resource) const {
    return EnviaObjeto("POST", Servidor, Obj, Resource);
}

QString TClass_RestLib::PUTObject(const QString& Servidor, const QJsonValue& Obj,
                                  const TRecursoRest& Resource) const {
    return EnviaObjeto("PUT", Servidor, Obj, Resource);
}

QString TClass_RestLib::POSTNETObject(const QString& Servidor, const QJsonValue& Obj,
                                      const TRecursoRest& Resource) const {
    // The service core reads a list as the bare array of its items.
    const bool lista = Obj.isObject() && Obj.toObject().contains(QStringLiteral("ownsObjects"));
    // The owning-list form is recognised by its "ownsObjects" key; any other value is sent whole.
    const QByteArray corpo = CorpoJson(lista ? Obj.toObject().value(QStringLiteral("items")) : Obj);
    TPedidoRest pedido = Pedido("POST", Servidor, Resource, {}, FLimites.Envio);
    pedido.Corpo = &corpo;
    const TRespostaHttp resposta = Transfere(pedido);
    if (!resposta.Chegou)
        throw Falha(resposta.Erro);
    // Unlike EnviaObjeto the body is not parsed, and any other arrived status gives an empty text
    // rather than raising.
    switch (resposta.Status) {
    case 200:
    case 201:
    case 202:
    case 302:
        return QString::fromUtf8(resposta.Corpo);
    default:
        return {};
    }
}

} // namespace travenix
