#pragma once
// Account rows: a user_info row together with its zero rows.

#include <QString>

namespace shell {

struct NewAccount {
    QString id;
    QString name;
    QString password; // plain; stored as its hash
    QString department;
    QString className;
    int level = 0; // 0 student, 1 administrator, 2 super administrator
};

enum class CreateAccountResult { Created, Exists, Failed };

// Inserts the account (State 0, password hashed) and a zero row into each of the 17
// analysis and experiment tables that has none for this id yet, all in one
// transaction: either everything is stored or nothing is.
CreateAccountResult CreateAccount(const NewAccount &account);

} // namespace shell
