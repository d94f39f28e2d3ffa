#pragma once

#include <QString>

/// A database named by a URL: `sqlite:///path/orders.db`, `postgresql://user:password@host:port/dbname`.
/// Query items pass to the driver, except `host`, which names the server as libpq does (a path is the
/// directory of its unix socket): `postgresql://postgres@/orders?host=/tmp/pg&port=5499`.
struct TSqlUrl {
    /// The Qt driver: QSQLITE, QPSQL, or another one named by its scheme ("qmysql://...").
    QString driver;
    /// The server's name or address, or the directory of its unix socket; empty for SQLite.
    QString host;
    /// -1 when the URL names none.
    int port = -1;
    /// The login, percent-decoded; empty when the URL names none.
    ///@{
    QString user;
    QString password;
    ///@}
    /// The file for SQLite, the database's name for a server.
    QString database;
    /// "key=value;key=value", as QSqlDatabase::setConnectOptions takes them.
    QString options;
};

/// True when `text` has the shape of a database URL (a scheme and "://" or "sqlite:").
bool IsDatabaseUrl(const QString& text);

/// Throws EReportError naming the URL (its password hidden) and what is wrong with it.
TSqlUrl ParseSqlUrl(const QString& url);

/// `url` with the password replaced by "***", for every message that shows it; works on text that
/// is not a valid URL too.
QString HideUrlPassword(const QString& url);
