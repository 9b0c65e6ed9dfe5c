-- The database roles of a Kestrum lab on PostgreSQL. Run once by a superuser, before
-- `kestrum-admin init`, with real passwords in place of '...':
--   psql -h db.lab.example -U postgres -v ON_ERROR_STOP=1 -f lab-roles.sql
CREATE ROLE kestrum_owner LOGIN PASSWORD '...';
CREATE ROLE kestrum_client LOGIN PASSWORD '...';
CREATE DATABASE "exam_AdvancedAlgebra" OWNER kestrum_owner;
REVOKE ALL ON DATABASE "exam_AdvancedAlgebra" FROM PUBLIC;
GRANT CONNECT ON DATABASE "exam_AdvancedAlgebra" TO kestrum_client;
\connect "exam_AdvancedAlgebra"
-- Only the owner creates tables.
REVOKE CREATE ON SCHEMA public FROM PUBLIC;
GRANT USAGE, CREATE ON SCHEMA public TO kestrum_owner;
GRANT USAGE ON SCHEMA public TO kestrum_client;
-- The client reads and writes the rows of every table the owner has made, and of
-- every table it makes later (kestrum-admin init after an upgrade).
GRANT SELECT, INSERT, UPDATE, DELETE ON ALL TABLES IN SCHEMA public TO kestrum_client;
ALTER DEFAULT PRIVILEGES FOR ROLE kestrum_owner IN SCHEMA public
    GRANT SELECT, INSERT, UPDATE, DELETE ON TABLES TO kestrum_client;
