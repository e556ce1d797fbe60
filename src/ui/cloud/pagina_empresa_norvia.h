#pragma once

#include "cloud/norvia/consulta_cep.h"
#include "cloud/norvia/tela_empresa_norvia.h"

#include <QScrollArea>
#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

namespace travenix {

class TChaveLiga;
class TframeTelefone;

// The company page of the Norvia screen (`vertEmpresa` with `layEmpresa`): the company's
// edits, the state box, the phone frames in `layTelefones` and the sharing switch. It shows
// and reads texts; the screen's logic decides.
class TPaginaEmpresaNorvia : public QScrollArea {
    Q_OBJECT
public:
    explicit TPaginaEmpresaNorvia(QWidget* parent);

    void Mostra(const TTelaEmpresa& tela);
    TTelaEmpresa Le() const;
    void NovoTelefone();
    void MostraCEP(const QString& cep);
    void MostraEndereco(const TClassWSCEP& endereco);
    // Sets the switch without reporting it.
    void MostraCompartilhar(bool ligado);
    // The share area's height: 72 on a wide window, 144 on a tall one.
    void AjustaCompartilhar(bool paisagem);

    std::function<void(const QString&)> AoBuscarCEP;
    std::function<void()> AoAdicionarTelefone;
    std::function<void(bool)> AoCompartilhar;

private:
    QLineEdit* Campo(const QString& nome, const QString& rotulo, int limite, bool numerico);
    TframeTelefone* AdicionaTelefone(const TTelefoneTela& telefone);
    void MostraCampo(QLineEdit* edit, const TCampoNorvia& campo);

    QWidget* layEmpresa;
    QVBoxLayout* FItens;
    QLineEdit* edtCNPJ;
    QLineEdit* edtRazao;
    QLineEdit* edtCEP;
    QPushButton* spbBuscaCEP;
    QLineEdit* edtEndereco;
    QLineEdit* edtNumero;
    QLineEdit* edtComplemento;
    QLineEdit* edtBairro;
    QLineEdit* edtEmail;
    QLineEdit* edtSite;
    QLineEdit* edtCidade;
    QComboBox* cbxEstado;
    QWidget* layTelefones;
    QPushButton* imgAddTel;
    QWidget* layCompartilhar;
    TChaveLiga* swtCompartilhar;
    QLabel* lblCompartilhar;
};

} // namespace travenix
