entity e is generic (type ptr; P : ptr); end entity;
architecture a of e is begin end architecture;
entity tb is end entity;
architecture sim of tb is
  type ip is access integer;
begin
  u: entity work.e generic map (ptr => ip, P => null);
end architecture;
