/*
 * Registers the login calls on the service root. Each call is a lambda that reads path segments,
 * queries the companies and operators tables through banco and answers in the envelope, mostly
 * with "S" or "N". The lambdas hold banco and caixa by reference, so both must outlive the routes.
 * Passwords are stored only as ResumoSenha digests; the clear password leaves only in the outbox
 * mail written by EnviaSenha.
 */
#include "login_nuvem.h"

#include "banco_nuvem.h"
#include "caixa_saida.h"
#include "cloud/raizes_servico.h"
#include "registro_nuvem.h"
#include "rotas_nuvem.h"
#include "senha_nuvem.h"

#include <QDate>
#include <algorithm>

namespace travenix {

namespace {

TRespostaNuvem SimNao(bool sim) {
    return Envelope(sim ? QStringLiteral("S") : QStringLiteral("N"));
}

// The operator's row (id, senha, login_ativo, ativo), none when the e-mail is unknown.
TResultadoSqlite Operador(TBancoNuvem& banco, const QString& email) {
    // Trimmed and lowercased here because CadastrarCliente stores e-mails lowercased, so a lookup
    // matches whatever case the client sends.
    return banco.Consulta(
        QStringLiteral("SELECT id, senha, login_ativo, ativo FROM operadores WHERE email = %1")
            .arg(Sql(email.trimmed().toLower())));
}

void EnviaSenha(TCaixaSaida& caixa, const QString& email, const QString& senha) {
    caixa.Envia(email, QStringLiteral("Sua senha Norvia"),
                QStringLiteral("Use esta senha para entrar no Norvia: ") + senha);
}

// A new workshop: an empty company under the e-mail, its administrator with a fresh password
// sent by e-mail, the login switched on at the first login.
void CadastraOficina(TBancoNuvem& banco, TCaixaSaida& caixa, const QString& email) {
    // One ISO date fills both data_cadastro and ult_alteracao, since %2 appears twice.
    const QString hoje = QDate::currentDate().toString(Qt::ISODate);
    banco.Consulta(QStringLiteral("INSERT INTO empresas (email, data_cadastro, ult_alteracao) "
                                  "VALUES (%1, %2, %2)")
                       .arg(Sql(email), Sql(hoje)));
    // Taken right after the company insert and before the operator insert, so it is the new
    // company's id.
    const qint64 empresa = banco.UltimoId();
    const QString senha = SenhaNova();
    banco.Consulta(QStringLiteral("INSERT INTO operadores (empresa_id, email, senha, admin, "
                                  "ult_alteracao) VALUES (%1, %2, %3, 'S', %4)")
                       .arg(Sql(empresa), Sql(email), Sql(ResumoSenha(senha)), Sql(hoje)));
    EnviaSenha(caixa, email, senha);
}

// An e-mail counts as taken when a company or any operator uses it; it is compared as given, so
// callers lowercase it first.
bool Cadastrado(TBancoNuvem& banco, const QString& email) {
    return !banco
                .Consulta(QStringLiteral("SELECT 1 FROM empresas WHERE email = %1 UNION "
                                         "SELECT 1 FROM operadores WHERE email = %1")
                              .arg(Sql(email)))
                .Linhas.empty();
}

} // namespace

void RegistraLogin(TRotasNuvem& rotas, TBancoNuvem& banco, TCaixaSaida& caixa) {
    // Answers segment 1 reversed, so "abc" gives "cba"; the same lambda serves both roots.
    const auto reverso = [](const TPedidoNuvem& pedido) {
        QString texto = pedido.Parte(1);
        std::reverse(texto.begin(), texto.end());
        return Envelope(texto);
    };
    rotas.Adiciona(PrefixoServico, "GET", QStringLiteral("ReverseString"), reverso);
    rotas.Adiciona(PrefixoPortalServico, "GET", QStringLiteral("ReverseString"), reverso);

    rotas.Adiciona(PrefixoServico, "GET", QStringLiteral("ClienteCadastrado"),
                   [&banco](const TPedidoNuvem& pedido) {
                       return SimNao(Cadastrado(banco, pedido.Parte(1).toLower()));
                   });
    rotas.Adiciona(PrefixoServico, "GET", QStringLiteral("CadastrarCliente"),
                   [&banco, &caixa](const TPedidoNuvem& pedido) {
                       const QString email = pedido.Parte(1).trimmed().toLower();
                       // Text without '@', or an e-mail already known, answers "N" and writes
                       // nothing.
                       if (!email.contains(QLatin1Char('@')) || Cadastrado(banco, email))
                           return SimNao(false);
                       CadastraOficina(banco, caixa, email);
                       return SimNao(true);
                   });
    rotas.Adiciona(PrefixoServico, "GET", QStringLiteral("LoginCliente"),
                   [&banco](const TPedidoNuvem& pedido) {
                       // Segment 2 carries the password in Base64 and is decoded before it is
                       // compared with the stored digest.
                       const TResultadoSqlite operador = Operador(banco, pedido.Parte(1));
                       const QByteArray senha = QByteArray::fromBase64(
                           pedido.Parte(2).toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
                       // An operator switched off cannot log in; a login not yet switched
                       // on can: the client switches it on right after (AtivarLogin).
                       return SimNao(!operador.Linhas.empty() &&
                                     Celula(operador, 0, 3).toString() == QLatin1String("S") &&
                                     SenhaConfere(QString::fromUtf8(senha),
                                                  Celula(operador, 0, 1).toString()));
                   });
    rotas.Adiciona(PrefixoServico, "GET", QStringLiteral("LoginAtivo"),
                   [&banco](const TPedidoNuvem& pedido) {
                       // For an unknown e-mail Celula gives an empty value, which is not "S", so
                       // the answer is "N".
                       return SimNao(Celula(Operador(banco, pedido.Parte(1)), 0, 2).toString() ==
                                     QLatin1String("S"));
                   });
    rotas.Adiciona(
        PrefixoServico, "GET", QStringLiteral("AtivarLogin"), [&banco](const TPedidoNuvem& pedido) {
            const TResultadoSqlite operador = Operador(banco, pedido.Parte(1));
            if (operador.Linhas.empty())
                return SimNao(false);
            // The operator is found by e-mail but updated by its id, column 0 of the row.
            banco.Consulta(QStringLiteral("UPDATE operadores SET login_ativo = 'S' WHERE id = %1")
                               .arg(Celula(operador).toLongLong()));
            return SimNao(true);
        });
    // Only digests are kept, so a forgotten password is replaced by a new one.
    rotas.Adiciona(PrefixoServico, "GET", QStringLiteral("getPassUsuario"),
                   [&banco, &caixa](const TPedidoNuvem& pedido) {
                       // Normalized here as well, because the same text becomes the mail's
                       // recipient.
                       const QString email = pedido.Parte(1).trimmed().toLower();
                       const TResultadoSqlite operador = Operador(banco, email);
                       if (operador.Linhas.empty())
                           return SimNao(false);
                       const QString senha = SenhaNova();
                       banco.Consulta(
                           QStringLiteral("UPDATE operadores SET senha = %1 WHERE id = %2")
                               .arg(Sql(ResumoSenha(senha)))
                               .arg(Celula(operador).toLongLong()));
                       EnviaSenha(caixa, email, senha);
                       // Success answers "OK" rather than "S"; an unknown e-mail still answers
                       // "N".
                       return Envelope(QStringLiteral("OK"));
                   });
}

} // namespace travenix
