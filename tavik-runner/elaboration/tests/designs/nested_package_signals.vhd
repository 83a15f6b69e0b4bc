package outer_pkg is
  package inner_pkg is
    signal s : bit := '1';
  end package;
end package;
entity tb is end entity;
architecture a of tb is
begin
  process begin
    report "s " & bit'image(work.outer_pkg.inner_pkg.s);
    work.outer_pkg.inner_pkg.s <= '0';
    wait for 1 ns;
    report "s " & bit'image(work.outer_pkg.inner_pkg.s);
    wait;
  end process;
end architecture;
