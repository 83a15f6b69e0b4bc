package outer_pkg is
  constant top : integer := 1;
  package inner_pkg is
    constant c : integer := 17;
    signal s : bit := '1';
    package deepest is
      constant depth : integer := 3;
    end package;
  end package;
end package;

entity tb is end entity;
architecture a of tb is
  alias inner_s is <<signal @work.outer_pkg.inner_pkg.s : bit>>;
begin
  process begin
    report integer'image(<<constant @work.outer_pkg.top : integer>>) & " "
      & integer'image(<<constant @work.outer_pkg.inner_pkg.c : integer>>) & " "
      & integer'image(<<constant @work.outer_pkg.inner_pkg.deeper.depth : integer>>) & " " & bit'image(inner_s);
    inner_s <= '0';
    wait for 1 ns;
    report "s " & bit'image(<<signal @work.outer_pkg.inner_pkg.s : bit>>);
    wait;
  end process;
end architecture;
