#pragma once

class Database;
class Router;

// Mail under "/api/mail/". A mail is stored once and delivered to each receiver once: the download that answers
// it marks it in the same transaction. Only a white-listed player sends, each attachment of a known item type
// with a count of 1 or more; "sendAllMail" reaches every account there is when it is sent.
class MailRoutes {
public:
    static bool Prepare(Database& db);
    static void Register(Router& router);
};
