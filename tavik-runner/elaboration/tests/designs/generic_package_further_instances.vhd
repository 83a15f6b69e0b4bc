package gp is
  generic (n : integer);
  constant twice : integer := 2 * n;
end package;
package gp3 is new work.gp generic map (n => 3);
package gp5 is new work.gp generic map (n => 5);

entity user is
  generic (package p is new work.gp generic map (<>));
end entity;
architecture a of user is
begin
  process begin
    report "twice " & integer'image(p.twice);
    wait;
  end process;
end architecture;

entity tb is end entity;
architecture a of tb is
  component user is
    generic (package p is new work.gp generic map (<>));
  end component;
begin
  u3 : entity work.user generic map (p => work.gp3);
  u5 : entity work.user generic map (p => work.gp5);
end architecture;
