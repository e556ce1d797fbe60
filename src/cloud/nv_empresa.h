#pragma once

#include <QDate>
#include <QJsonObject>
#include <QString>
#include <vector>

namespace travenix {

// One phone of a company; the number is kept as digits only.
class TClassNVTelefone {
public:
    int ID() const { return FID; }
    void SetID(int v) { FID = v; }
    const QString& DDI() const { return FDDI; }
    void SetDDI(const QString& v) { FDDI = v; }
    const QString& DDD() const { return FDDD; }
    void SetDDD(const QString& v) { FDDD = v; }
    const QString& Telefone() const { return FTelefone; }
    void SetTelefone(const QString& v) { FTelefone = v; }
    const QString& Ult_Alteracao() const { return FUlt_Alteracao; }
    void SetUlt_Alteracao(const QString& v) { FUlt_Alteracao = v; }
    int Num_Lig_OK() const { return FNum_Lig_OK; }
    void SetNum_Lig_OK(int v) { FNum_Lig_OK = v; }
    const QString& Info_Extra() const { return FInfo_Extra; }
    void SetInfo_Extra(const QString& v) { FInfo_Extra = v; }
    const QString& Origem() const { return FOrigem; }
    void SetOrigem(const QString& v) { FOrigem = v; }
    // 3333-4444 for 8 characters, 93333-4444 for 9, any other number unchanged.
    QString TelefoneFormatado() const;

    QJsonObject ParaJson() const;
    // Raises Falha when the value is not an object or a member has the wrong kind.
    static TClassNVTelefone DeJson(const QJsonValue& json);

private:
    int FID = 0;
    QString FDDI;
    QString FDDD;
    QString FTelefone;
    QString FUlt_Alteracao;
    int FNum_Lig_OK = 0;
    QString FInfo_Extra;
    QString FOrigem;
};

// The workshop company (ID 0: not registered). Data_Aceite is "1899-12-30" on the service
// while the terms of use are not accepted.
class TClassNVEmpresa {
public:
    int ID() const { return FID; }
    void SetID(int v) { FID = v; }
    int Cod_Quorvane() const { return FCod_Quorvane; }
    void SetCod_Quorvane(int v) { FCod_Quorvane = v; }
    const QString& CNPJ() const { return FCNPJ; }
    void SetCNPJ(const QString& v) { FCNPJ = v; }
    const QString& Insc_Estadual() const { return FInsc_Estadual; }
    void SetInsc_Estadual(const QString& v) { FInsc_Estadual = v; }
    const QString& Razao_Social() const { return FRazao_Social; }
    void SetRazao_Social(const QString& v) { FRazao_Social = v; }
    const QString& Razao_Social_Quorvane() const { return FRazao_Social_Quorvane; }
    void SetRazao_Social_Quorvane(const QString& v) { FRazao_Social_Quorvane = v; }
    const QString& Nome_Fantasia() const { return FNome_Fantasia; }
    void SetNome_Fantasia(const QString& v) { FNome_Fantasia = v; }
    const QString& Email() const { return FEmail; }
    void SetEmail(const QString& v) { FEmail = v; }
    const QString& Site() const { return FSite; }
    void SetSite(const QString& v) { FSite = v; }
    int Endereco_ID() const { return FEndereco_ID; }
    void SetEndereco_ID(int v) { FEndereco_ID = v; }
    const QString& Pais() const { return FPais; }
    void SetPais(const QString& v) { FPais = v; }
    const QString& Estado() const { return FEstado; }
    void SetEstado(const QString& v) { FEstado = v; }
    const QString& Cidade() const { return FCidade; }
    void SetCidade(const QString& v) { FCidade = v; }
    const QString& Endereco() const { return FEndereco; }
    void SetEndereco(const QString& v) { FEndereco = v; }
    const QString& Bairro() const { return FBairro; }
    void SetBairro(const QString& v) { FBairro = v; }
    const QString& Cep() const { return FCep; }
    void SetCep(const QString& v) { FCep = v; }
    const QString& Numero() const { return FNumero; }
    void SetNumero(const QString& v) { FNumero = v; }
    const QString& Complemento() const { return FComplemento; }
    void SetComplemento(const QString& v) { FComplemento = v; }
    const QString& Data_Cadastro() const { return FData_Cadastro; }
    void SetData_Cadastro(const QString& v) { FData_Cadastro = v; }
    const QString& Ult_Alteracao() const { return FUlt_Alteracao; }
    void SetUlt_Alteracao(const QString& v) { FUlt_Alteracao = v; }
    const QString& Data_Aceite() const { return FData_Aceite; }
    void SetData_Aceite(const QString& v) { FData_Aceite = v; }
    const QString& Ativo() const { return FAtivo; }
    void SetAtivo(const QString& v) { FAtivo = v; }
    const std::vector<TClassNVTelefone>& ListaTelefone() const { return FListaTelefone; }
    std::vector<TClassNVTelefone>& ListaTelefone() { return FListaTelefone; }
    // The CNPJ (or CPF) punctuated.
    QString CNPJFormatado() const;
    // Merges one phone typed by the user: the same area code and digits update the phone
    // (Ativo false removes it), an unknown one is added when Ativo; hoje is the change date.
    void AddOuAtualizaTel(const QString& DDI, const QString& DDD, const QString& Telefone,
                          bool Ativo, const QDate& hoje = QDate::currentDate());

    QJsonObject ParaJson() const;
    // Raises Falha when the value is not an object or a member has the wrong kind.
    static TClassNVEmpresa DeJson(const QJsonValue& json);

private:
    int FID = 0;
    int FCod_Quorvane = 0;
    QString FCNPJ;
    QString FInsc_Estadual;
    QString FRazao_Social;
    QString FRazao_Social_Quorvane;
    QString FNome_Fantasia;
    QString FEmail;
    QString FSite;
    int FEndereco_ID = 0;
    QString FPais;
    QString FEstado;
    QString FCidade;
    QString FEndereco;
    QString FBairro;
    QString FCep;
    QString FNumero;
    QString FComplemento;
    QString FData_Cadastro;
    QString FUlt_Alteracao;
    QString FData_Aceite;
    QString FAtivo;
    std::vector<TClassNVTelefone> FListaTelefone;
};

} // namespace travenix
