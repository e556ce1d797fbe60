/*
 * Fetches the address of one postal code as JSON, with a REST client of its own and short time
 * limits. ConsultaCEP removes "-" and checks for eight characters before any request is made. A
 * reply holding "erro" means not found. An empty or unparseable reply is thrown as a Falha and
 * turned into the failure text.
 */
#include "cloud/norvia/consulta_cep.h"

#include "cloud/raizes_servico.h"
#include "cloud/rest/rest_lib.h"
#include "common/falha.h"
#include "context/program_context.h"
#include "settings/conf_locais.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace travenix {

namespace {

const QString ConsultaCEPPadrao = QStringLiteral("https://viacep.com.br/ws/");
constexpr int LimiteCEPMs = 3000;

QString ComBarra(QString endereco) {
    if (!endereco.endsWith(u'/'))
        endereco += u'/';
    return endereco;
}

} // namespace

QString EnderecoConsultaCEP() {
    const QString configurado =
        ReadString(QStringLiteral("NORVIA"), QStringLiteral("URL_CEP")).trimmed();
    if (!configurado.isEmpty())
        return ComBarra(configurado);
    // The setting comes first; the built-in address is used when the variable is unset or empty.
    if (qEnvironmentVariableIsEmpty("TRAVENIX_SERVICE_HOST"))
        return ConsultaCEPPadrao;
    return HostServidor("TRAVENIX_SERVICE_HOST", {}) + PrefixoCep + QStringLiteral("ws/");
}

bool ConsultaCEP(const QString& cep, TClassWSCEP& endereco, QString& mensagem) {
    if (cep.trimmed().isEmpty()) {
        mensagem = QStringLiteral("CEP em branco. Verifique!");
        return false;
    }
    // Only dashes are removed and the ends trimmed, so "12345-678" passes and "12345 678" stays
    // nine characters and fails; the characters are not checked to be digits.
    const QString digitos = QString(cep).remove(u'-').trimmed();
    if (digitos.size() != 8) {
        mensagem = QStringLiteral("CEP inválido, não possui 8 dígitos.");
        return false;
    }
    try {
        // A client of its own: the lookup waits less than the cloud's calls.
        TClass_RestLib cliente;
        // Each of the three limits is set to 3000 ms.
        cliente.SetLimites(TLimitesRest{LimiteCEPMs, LimiteCEPMs, LimiteCEPMs});
        const QString resposta = cliente.GetTextoBruto(
            EnderecoConsultaCEP(),
            TRecursoRest(QString()).Parametro(digitos).Fixo(QStringLiteral("/json/")));
        if (resposta.isEmpty())
            throw Falha(QStringLiteral("O serviço de CEP não respondeu."));
        // Checked on the raw text before parsing, because a not-found reply is valid JSON.
        if (resposta.contains(QStringLiteral("\"erro\""))) {
            mensagem = QStringLiteral("CEP não encontrado.");
            return false;
        }
        QJsonParseError erro{};
        const QJsonObject json = QJsonDocument::fromJson(resposta.toUtf8(), &erro).object();
        // Thrown into the same catch, so a bad reply reads "Falha ao consultar CEP." plus the
        // parser's error text.
        if (erro.error != QJsonParseError::NoError)
            throw Falha(erro.errorString());
        // The stored postal code is the dash-free string that was sent, not the one in the reply.
        endereco = TClassWSCEP{json.value(QStringLiteral("logradouro")).toString(),
                               json.value(QStringLiteral("bairro")).toString(), digitos,
                               json.value(QStringLiteral("localidade")).toString(),
                               json.value(QStringLiteral("uf")).toString()};
        return true;
    } catch (const Falha& falha) {
        mensagem = QStringLiteral("Falha ao consultar CEP.\r") + falha.Texto();
        return false;
    }
}

} // namespace travenix
