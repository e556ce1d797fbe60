/*
 * Hashes and checks passwords in a self-describing string, so SenhaConfere reads the rounds and
 * salt back from what ResumoSenha wrote.
 */
#include "senha_nuvem.h"

#include <QCryptographicHash>
#include <QPasswordDigestor>
#include <QRandomGenerator>
#include <QStringList>

namespace travenix {

namespace {

constexpr int Rodadas = 10000;
constexpr int TamanhoResumo = 32;

QByteArray Deriva(const QString& senha, const QByteArray& sal, int rodadas) {
    return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, senha.toUtf8(), sal,
                                              rodadas, TamanhoResumo);
}

QByteArray BytesAleatorios(int tamanho) {
    QByteArray bytes(tamanho, Qt::Uninitialized);
    // fillRange writes whole 32-bit words, so 16 bytes are filled as four words.
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(bytes.data()),
                                          static_cast<qsizetype>(tamanho / 4));
    return bytes;
}

} // namespace

QString ResumoSenha(const QString& senha) {
    const QByteArray sal = BytesAleatorios(16);
    return QStringLiteral("pbkdf2$%1$%2$%3")
        .arg(Rodadas)
        .arg(QString::fromLatin1(sal.toHex()),
             QString::fromLatin1(Deriva(senha, sal, Rodadas).toHex()));
}

bool SenhaConfere(const QString& senha, const QString& resumo) {
    const QStringList partes = resumo.split(QLatin1Char('$'));
    // Anything that is not four "$" parts headed "pbkdf2" is simply a mismatch.
    if (partes.size() != 4 || partes[0] != QLatin1String("pbkdf2"))
        return false;
    const int rodadas = partes[1].toInt();
    // Zero or a non-numeric rounds field (toInt gives 0) is refused before any derivation.
    if (rodadas <= 0)
        return false;
    // Both sides are lowercase hex from toHex, so the strings compare directly.
    return Deriva(senha, QByteArray::fromHex(partes[2].toLatin1()), rodadas).toHex() ==
           partes[3].toLatin1();
}

QString SenhaNova() {
    // 31 characters: the letters i, l and o and the digits 0 and 1 are left out.
    static const QString Letras = QStringLiteral("abcdefghjkmnpqrstuvwxyz23456789");
    QString senha;
    for (int i = 0; i < 8; ++i)
        senha += Letras.at(QRandomGenerator::system()->bounded(static_cast<int>(Letras.size())));
    return senha;
}

} // namespace travenix
