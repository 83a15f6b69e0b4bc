entity e is generic (type t; type arr; P : arr); end entity;
architecture a of e is begin end architecture;
entity tb is end entity;
architecture sim of tb is
  type ip is access integer;
  type ips is array (0 to 1) of ip;
  type rec is record n : integer; p : ip; end record;
begin
  u: entity work.e generic map (t => integer, arr => ips, P => (null, null));
end architecture;
