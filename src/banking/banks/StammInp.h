#pragma once

#include "banking/banks/stamm_editor.h"

// The three list editors of the paper transfer form.
namespace zv::banking
{

// "Empfänger- Stammdaten eingeben": payees with IBAN, BIC and bank. The BIC field takes a BIC or a
// German bank code, the IBAN field an IBAN or an account number: leaving them checks them, a bank
// code with an account number gives the IBAN (Berechne_IBAN), and Save turns a bank code the kit
// knows into the bank's BIC.
class Stamm1Inp : public StammEditor
{
  public:
    explicit Stamm1Inp(QWidget* parent = nullptr);

  protected:
    void copyFieldsToRow(db::Recordset& row) override;

  private:
    void bicVerlassen();
    void ibanVerlassen();
};

// "Vendrakgeber- Stammdaten eingeben   ": originators with their IBAN, both required; leaving the
// IBAN field checks it.
class Stamm2Inp : public StammEditor
{
  public:
    explicit Stamm2Inp(QWidget* parent = nullptr);
};

// "Bankverbindungen eingeben": banks, each a BIC (or bank code) and a name, both required. Check_BIC
// runs on every row shown and when the code field is left: a bank code the kit knows becomes the
// bank's BIC, and the bank field shows the kit's name of the bank.
class Stamm3Inp : public StammEditor
{
  public:
    explicit Stamm3Inp(QWidget* parent = nullptr);
    void Check_BIC();

  protected:
    void showRow(const db::Recordset& row) override;
};

} // namespace zv::banking
