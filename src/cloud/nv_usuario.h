#pragma once

#include <QJsonObject>
#include <QString>

namespace travenix {

// An operator of a company. A new one has no service id (-1) and no address (-1); the
// password is kept Base64-encoded, flags are "S" or "N".
class TClassNVUsuario {
public:
    int ID() const { return FID; }
    void SetID(int v) { FID = v; }
    const QString& CPF() const { return FCPF; }
    void SetCPF(const QString& v) { FCPF = v; }
    const QString& Nome() const { return FNome; }
    void SetNome(const QString& v) { FNome = v; }
    const QString& Email() const { return FEmail; }
    void SetEmail(const QString& v) { FEmail = v; }
    int Endereco_ID() const { return FEnderecoID; }
    void SetEndereco_ID(int v) { FEnderecoID = v; }
    const QString& PW() const { return FPW; }
    void SetPW(const QString& v) { FPW = v; }
    const QString& Admin() const { return FAdmin; }
    void SetAdmin(const QString& v) { FAdmin = v; }
    const QString& Ativo() const { return FAtivo; }
    void SetAtivo(const QString& v) { FAtivo = v; }
    const QString& UltAlteracao() const { return FUltAlteracao; }
    void SetUltAlteracao(const QString& v) { FUltAlteracao = v; }
    // 000.000.000-00 for a CPF of exactly 11 characters, else empty.
    QString CPFFormatado() const;

    QJsonObject ParaJson() const;
    // Raises Falha when the value is not an object or a member has the wrong kind.
    static TClassNVUsuario DeJson(const QJsonValue& json);

private:
    int FID = -1;
    QString FCPF;
    QString FNome;
    QString FEmail;
    int FEnderecoID = -1;
    QString FPW;
    QString FAdmin;
    QString FAtivo;
    QString FUltAlteracao;
};

} // namespace travenix
